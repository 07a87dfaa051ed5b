// Draws the icons of Quelmar and Tessaron in the layout of the hicolor icon
// theme, a vector file and pictures of the usual sizes:
//
//     DrawIcons packaging/icons
//
// writes packaging/icons/hicolor/scalable/apps/<id>.svg and
// packaging/icons/hicolor/<n>x<n>/apps/<id>.png.
#include "IconShapes.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

namespace {

// Each size becomes its own "<n>x<n>" folder of PNGs; the SVG is written once, apart from these
// sizes.
constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// id names the files, title goes into the SVG's title element, and icon builds the shapes for a
// given picture size in pixels.
struct Program {
    const char* id;
    const char* title;
    std::function<Icon(int)> icon;
};

// Parent folders are made first; a failed open or a short write is reported on stderr and returns
// false.
bool write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is chosen before QGuiApplication exists, so the tool runs without a
    // display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: DrawIcons ICON_FOLDER\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
    const Program programs[] = {
        {"fr.quelmar.Quelmar", "Quelmar", QuelmarIcon},
        {"fr.quelmar.Tessaron", "Tessaron", TessaronIcon},
    };
    // Failures are gathered with &= so that one bad file does not stop the others; any failure
    // makes the exit code 1.
    bool ok = true;
    for (const Program& program : programs) {
        const QString id = QString::fromLatin1(program.id);
        // The SVG is built from icon(256), so it gets the variant meant for the largest pictures.
        ok &= write(root + QStringLiteral("scalable/apps/") + id + QStringLiteral(".svg"),
                    IconSvg(program.icon(int(IconCanvas)), QString::fromLatin1(program.title)).toUtf8());
        for (const int size : Sizes) {
            // The transparent fill keeps the corners outside the rounded background clear.
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            PaintIcon(painter, program.icon(size), size);
            // The painter is ended before the image is saved, so saving happens only after drawing
            // is finished.
            painter.end();
            // arg(size) fills both %1, so 48 gives "48x48/apps/".
            const QString path = root + QStringLiteral("%1x%1/apps/").arg(size) + id + QStringLiteral(".png");
            QDir().mkpath(QFileInfo(path).path());
            if (!image.save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                ok = false;
            }
        }
    }
    return ok ? 0 : 1;
}
