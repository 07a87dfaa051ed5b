/*
 * Extends Qt's non-native file dialog with a column that holds the picture's natural size and a
 * square preview. Both are refreshed each time the current file changes. The name filters come
 * from PictureExtensions and are rebuilt on a language change, since the first filter carries
 * translated text.
 */
#include "platform/dialogs/OpenPictureDialog.h"

#include "platform/dialogs/FileDialogLanguage.h"

#include "platform/picture/PictureLoader.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Side in pixels of the square preview label; the picture is loaded to fit a square four pixels
// smaller.
constexpr int PreviewSide = 180;

} // namespace

TOpenPictureDialog::TOpenPictureDialog(QWidget* parent)
    : QFileDialog(parent), m_size(new QLabel(this)), m_preview(new QLabel(this))
{
    // Our own dialog, so that the preview can sit beside the file list.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters(pictureFilters());
    MakeFileDialogSpeakOurLanguage(*this);

    m_size->setAlignment(Qt::AlignCenter);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFixedSize(PreviewSide, PreviewSide);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setFrameShadow(QFrame::Sunken);
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_size);
    column->addWidget(m_preview);
    column->addStretch();
    // When the layout is not a grid, the size and preview widget are left unplaced. Otherwise they
    // go into a new column at the right that spans every row.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(box, 0, grid->columnCount(), grid->rowCount(), 1);

    connect(this, &QFileDialog::currentChanged, this, &TOpenPictureDialog::showPreview);
    resize(760, 460);
}

void TOpenPictureDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setNameFilters(pictureFilters());
    QFileDialog::changeEvent(event);
}

QStringList TOpenPictureDialog::pictureFilters()
{
    const QStringList extensions = PictureExtensions();
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns.append(QStringLiteral("*.") + extension);
    // For the extensions png and jpg, this gives "Toutes les images (*.png *.jpg)", then "PNG
    // (*.png)" and "JPG (*.jpg)".
    QStringList filters{QCoreApplication::translate("OpenPictureDialog", "Toutes les images (%1)").arg(patterns.join(u' '))};
    for (const QString& extension : extensions)
        filters.append(QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension));
    return filters;
}

void TOpenPictureDialog::showPreview(const QString& path)
{
    m_size->clear();
    m_preview->clear();
    // Folders and paths that no longer exist leave both labels empty, as does a file that fails to
    // load.
    if (!QFileInfo(path).isFile())
        return;
    const Picture picture = LoadPicture(path, QSize(PreviewSide - 4, PreviewSide - 4));
    if (picture.Image.isNull())
        return;
    // Shows the file's natural size, not the preview's, for example "(1920 x 1080)".
    m_size->setText(QStringLiteral("(%1 x %2)").arg(picture.NaturalSize.width()).arg(picture.NaturalSize.height()));
    m_preview->setPixmap(QPixmap::fromImage(picture.Image));
}
