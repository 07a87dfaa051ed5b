/*
 * Streams an animated GIF through giflib into a FilmFile. open checks the size and rate, then
 * writes the screen descriptor and the looping extension. addFrame reduces each frame to its own
 * palette and writes it with the frame delay, and finish closes the GIF and commits the file.
 * giflib passes its bytes to the static writeBytes, which finds the GifFilm through UserData.
 * Every failure goes through failWith, which cancels the film, so later calls return false until
 * the next open.
 */
#include "platform/film/GifFilm.h"

#include "platform/picture/GifPalette.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

extern "C" {
#include <gif_lib.h>
}

namespace {

// libimagequant's speed for film frames: a notch faster than for a single
// picture, which costs little in quality and a great deal of time over
// hundreds of frames.
constexpr int FrameQuantizeSpeed = 6;

// The browsers' rule: a delay under two hundredths of a second is shown as
// a tenth.
constexpr int ShortestDelay = 2;

} // namespace

GifFilm::~GifFilm()
{
    cancel();
}

int GifFilm::writeBytes(GifFileType* gif, const unsigned char* data, int length)
{
    // Returning zero on a failed write makes giflib report a write error.
    auto* film = static_cast<GifFilm*>(gif->UserData);
    return film->m_file.write(data, length) ? length : 0;
}

bool GifFilm::failWith(const QString& text)
{
    // When the disk itself failed, FilmFile's reason wins over the GIF text; an empty text is
    // passed where only the file can fail.
    m_error = m_file.failed() ? m_file.errorText() : text;
    cancel();
    return false;
}

bool GifFilm::open(const QString& fileName, QSize frameSize, int framesPerSecond)
{
    cancel();
    m_error.clear();
    m_size = frameSize;
    // GIF sides are stored in 16-bit fields, hence the 65535 limit.
    if (frameSize.isEmpty() || frameSize.width() > 65535 || frameSize.height() > 65535 || framesPerSecond <= 0) {
        m_error = QCoreApplication::translate("GifFilm", "Taille ou cadence d'images impossible pour un GIF.");
        return false;
    }
    // Delay in hundredths of a second: 25 fps gives 4, 60 fps gives 2 (1.67 rounded), and 100 fps
    // gives 1, which is raised to 2.
    m_delay = std::max(ShortestDelay, int(std::lround(100.0 / framesPerSecond)));
    if (!m_file.open(fileName))
        return failWith({});
    int error = 0;
    // `this` becomes UserData, which writeBytes reads back.
    m_gif = EGifOpen(this, writeBytes, &error);
    if (!m_gif)
        return failWith(QCoreApplication::translate("GifFilm", "Le GIF n'a pas pu être commencé."));
    // Selects GIF89a, the version whose extensions are written below.
    EGifSetGifVersion(m_gif, true);
    // No global palette: each frame brings its own. Then the extension that
    // makes the players loop the film for ever.
    static const char Loop[] = "NETSCAPE2.0";
    const unsigned char forever[3] = {1, 0, 0};
    // Colour resolution 8, background 0 and no global colour map. The application extension
    // follows, with its 11-byte identifier and then the 3-byte block named `forever`.
    const bool ok = EGifPutScreenDesc(m_gif, frameSize.width(), frameSize.height(), 8, 0, nullptr) == GIF_OK
        && EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
        && EGifPutExtensionBlock(m_gif, 11, Loop) == GIF_OK
        && EGifPutExtensionBlock(m_gif, 3, forever) == GIF_OK
        && EGifPutExtensionTrailer(m_gif) == GIF_OK;
    return ok || failWith(QCoreApplication::translate("GifFilm", "Le GIF n'a pas pu être commencé."));
}

bool GifFilm::addFrame(const QImage& frame)
{
    if (!m_gif)
        return false;
    // A frame of another size is stretched to the film's size, ignoring its aspect ratio.
    const QImage sized = frame.size() == m_size ? frame : frame.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    IndexedPicture indexed;
    if (!QuantizeToPalette(sized, indexed, FrameQuantizeSpeed))
        return failWith(QCoreApplication::translate("GifFilm", "Une image du film n'a pas pu être réduite à 256 couleurs."));

    GraphicsControlBlock control{};
    // Each frame is placed at (0,0) at full size and left in place, so it covers the one before.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = m_delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);

    // The map may be larger than the palette, and the entries beyond the palette stay black.
    std::vector<GifColorType> colours(size_t(GifColourMapSize(indexed)), GifColorType{0, 0, 0});
    for (size_t i = 0; i < indexed.palette.size(); ++i)
        colours[i] = {GifByteType(qRed(indexed.palette[i])), GifByteType(qGreen(indexed.palette[i])),
                      GifByteType(qBlue(indexed.palette[i]))};
    ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
    bool ok = map && EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK
        && EGifPutImageDesc(m_gif, 0, 0, indexed.width, indexed.height, false, map) == GIF_OK;
    // Writes the rows top to bottom from the packed pixels, `width` bytes each, stopping at the
    // first failure.
    for (int y = 0; ok && y < indexed.height; ++y)
        ok = EGifPutLine(m_gif, indexed.pixels.data() + size_t(y) * size_t(indexed.width), indexed.width) == GIF_OK;
    // The map is freed whether or not the frame was written.
    if (map)
        GifFreeMapObject(map);
    return ok || failWith(QCoreApplication::translate("GifFilm", "Une image du film n'a pas pu être écrite."));
}

bool GifFilm::finish()
{
    if (!m_gif)
        return false;
    int error = 0;
    const bool closed = EGifCloseFile(m_gif, &error) == GIF_OK; // frees it in every case
    // Nulled so that cancel, including the one in failWith, does not close the GIF a second time.
    m_gif = nullptr;
    if (!closed)
        return failWith(QCoreApplication::translate("GifFilm", "La fin du GIF n'a pas pu être écrite."));
    // failWith({}) passes on the commit error kept by FilmFile.
    return m_file.commit() || failWith({});
}

void GifFilm::cancel()
{
    if (m_gif) {
        int error = 0;
        // The result is not checked, since the file is abandoned next anyway.
        EGifCloseFile(m_gif, &error);
        m_gif = nullptr;
    }
    m_file.abandon();
}
