#include "platform/controls/Fonts.h"

void InstallFontSubstitutes()
{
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

QFont WindowFont()
{
    return DesignFont(QStringLiteral("MS Sans Serif"), 11);
}
