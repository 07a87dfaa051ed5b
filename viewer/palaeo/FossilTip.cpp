/*
 * Builds a find's tooltip as lines joined by newlines. The lines give its name, its family and
 * order (or its class when both are missing), its named intervals, its age range, its place today
 * and how many finds its mark gathers. Missing names fall back to translated phrases.
 */
#include "viewer/palaeo/FossilTip.h"

#include "viewer/palaeo/LayerTexts.h"

#include <QCoreApplication>
#include <QStringList>

QString FossilTipText(const FossilFinds& finds, int find, int markCount)
{
    const FossilFinds::Texts t = finds.texts(find);
    QStringList lines;
    // The species as the database writes it (genus and species); the genus
    // alone where the find is not named to the species.
    if (!t.species.isEmpty())
        lines << t.species;
    else if (!t.genus.isEmpty())
        lines << t.genus + QCoreApplication::translate("LayerTexts", " (espèce indéterminée)");
    else
        lines << QCoreApplication::translate("LayerTexts", "Genre indéterminé");

    QStringList kin;
    if (!t.family.isEmpty())
        kin << QCoreApplication::translate("LayerTexts", "famille ") + t.family;
    if (!t.order.isEmpty())
        kin << QCoreApplication::translate("LayerTexts", "ordre ") + t.order;
    if (kin.isEmpty() && !t.className.isEmpty())
        kin << QCoreApplication::translate("LayerTexts", "classe ") + t.className;
    if (!kin.isEmpty()) {
        QString text = kin.join(QStringLiteral(", "));
        // Each entry is a prefix followed by a non-empty name, so the text has a first character.
        // For example "famille X, ordre Y" becomes "Famille X, ordre Y".
        text[0] = text[0].toUpper();
        lines << text;
    }

    if (!t.earlyInterval.isEmpty())
        lines << (t.lateInterval.isEmpty() ? t.earlyInterval : t.earlyInterval + QStringLiteral(" – ") + t.lateInterval);
    const double older = finds.maxMa(find), younger = finds.minMa(find);
    // Equal bounds give a single age: a range of 66 to 66 Ma is shown once, not as "from 66 to
    // 66".
    lines << (older == younger ? QCoreApplication::translate("LayerTexts", "Il y a %1 Ma").arg(MaText(older))
                               : QCoreApplication::translate("LayerTexts", "De %1 à %2 Ma").arg(MaText(older), MaText(younger)));
    lines << QCoreApplication::translate("LayerTexts", "Lieu actuel : ") + PlaceText(finds.latitude(find), finds.longitude(find));
    // markCount is the whole mark's count, which can include finds other than the one described
    // above.
    lines << (markCount > 1 ? QCoreApplication::translate("LayerTexts", "Cette marque réunit %1.").arg(FindCountText(markCount))
                            : QCoreApplication::translate("LayerTexts", "Une seule trouvaille ici."));
    return lines.join(u'\n');
}
