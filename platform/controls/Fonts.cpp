/*
 * Maps the design's font family names to an installed family once, then builds pixel-sized fonts
 * from them and shrinks a font to fit a number of lines.
 */
#include "platform/controls/Fonts.h"

#include <QFontMetrics>

void InstallFontSubstitutes()
{
    // A static initialiser, so the substitutions are registered once however often this is called.
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    Q_UNUSED(done);
}

QFont DesignFont(const QString& family, int pixelSize, bool bold)
{
    InstallFontSubstitutes();
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont FontForLines(QFont font, int lines, int height)
{
    // Below 8 pixels nothing is readable any more: the box is too small.
    while (font.pixelSize() > 8 && QFontMetrics(font).lineSpacing() * lines > height)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QFont WindowFont()
{
    return DesignFont(QStringLiteral("MS Sans Serif"), 11);
}
