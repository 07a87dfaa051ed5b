#include "editor/FileKind.h"

#include "common/DataKeys.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <functional>

namespace {

// Narrows the widest of `columns` to one width until they take no more than
// `budget` together; none goes below LeastSharedColumnWidth.
void narrowWidestWithin(std::array<int, GridColumnCount>& w, const QList<int>& columns, int budget)
{
    QList<int> widths;
    int total = 0;
    for (int c : columns) {
        widths.append(w[size_t(c)]);
        total += w[size_t(c)];
    }
    if (total <= budget)
        return;
    std::sort(widths.begin(), widths.end(), std::greater<int>());
    // The k widest at one width `cap`, the others as they are: the first k
    // for which that cap is no narrower than the next width is the one.
    int rest = total;
    int cap = LeastSharedColumnWidth;
    for (qsizetype k = 1; k <= widths.size(); ++k) {
        rest -= widths[k - 1];
        cap = int((budget - rest) / k);
        if (k == widths.size() || cap >= widths[k])
            break;
    }
    cap = std::max(cap, LeastSharedColumnWidth);
    for (int c : columns)
        w[size_t(c)] = std::min(w[size_t(c)], cap);
}

} // namespace

QStringList KindHeaders(TFileKind kind)
{
    QStringList headers;
    switch (kind) {
    case TFileKind::Scale:
        headers = {QCoreApplication::translate("FileKind", "Début"), QCoreApplication::translate("FileKind", "Eon"), QCoreApplication::translate("FileKind", "Ere"), QCoreApplication::translate("FileKind", "Systeme"), QCoreApplication::translate("FileKind", "série"), QCoreApplication::translate("FileKind", "Etage"),
                   QCoreApplication::translate("FileKind", "Couleur"), QCoreApplication::translate("FileKind", "Label Bio."), QCoreApplication::translate("FileKind", "Image Bio."), QCoreApplication::translate("FileKind", "Lien Bio."),
                   QCoreApplication::translate("FileKind", "Label Paléo."), QCoreApplication::translate("FileKind", "Image Paléo."), QCoreApplication::translate("FileKind", "Lien Paléo.")};
        break;
    case TFileKind::Event:
        headers = {QCoreApplication::translate("FileKind", "Début"), QCoreApplication::translate("FileKind", "Evenement"),
                   QCoreApplication::translate("FileKind", "Latitude"), QCoreApplication::translate("FileKind", "Longitude")};
        break;
    case TFileKind::Catalogue:
        headers = {QCoreApplication::translate("FileKind", "Item du menu"), QCoreApplication::translate("FileKind", "Fichier Echelle"), QCoreApplication::translate("FileKind", "Fichier Evenement")};
        break;
    }
    while (headers.size() < GridColumnCount)
        headers.append(QString());
    return headers;
}

QStringList KindKeys(TFileKind kind)
{
    QStringList keys;
    switch (kind) {
    case TFileKind::Scale:
        for (const char* key : ScaleKeys)
            keys.append(QString::fromLatin1(key));
        break;
    case TFileKind::Event:
        // The event key is written in lower case, as the data sets have
        // always been written; names are compared without regard to case.
        keys = {QStringLiteral("evenement"), QString::fromLatin1(PlaceLatitudeKey), QString::fromLatin1(PlaceLongitudeKey)};
        break;
    case TFileKind::Catalogue:
        keys = {QString::fromLatin1(CatalogueScaleKey), QString::fromLatin1(CatalogueEventKey)};
        break;
    }
    return keys;
}

bool KeyWrittenWhenEmpty(TFileKind kind, int column)
{
    return !(kind == TFileKind::Event && (column == ColEventLatitude || column == ColEventLongitude));
}

std::array<int, GridColumnCount> ColumnWidths(TFileKind kind, int gridWidth, const ColumnContent& content)
{
    // The columns that share the room left never get narrower than the
    // narrowest fixed column: beyond that the grid scrolls sideways.
    const auto share = [](int width) { return std::max(width, LeastSharedColumnWidth); };
    std::array<int, GridColumnCount> w{};
    // The columns sized by their content, with the width each has always
    // had, which a column not measured keeps.
    QList<int> sized;
    int always = 0;
    const auto bySize = [&](int column, int width) {
        sized.append(column);
        always += width;
        const int measured = content[size_t(column)];
        w[size_t(column)] = measured > 0 ? std::max(measured, LeastSharedColumnWidth) : width;
    };
    const auto sizedTotal = [&] {
        narrowWidestWithin(w, sized, std::max(always, gridWidth / 2));
        int total = 0;
        for (int c : sized)
            total += w[size_t(c)];
        return total;
    };
    switch (kind) {
    case TFileKind::Scale: {
        // Dates, names, colour and captions; the four path columns share
        // what is left.
        bySize(ColDate, 40);
        for (int c = ColEon; c <= ColEtage; ++c)
            bySize(c, 80);
        bySize(ColCouleur, 40);
        bySize(ColLabelBio, 80);
        bySize(ColLabelPaleo, 80);
        const int path = share((gridWidth - sizedTotal()) / 4 - 10);
        w[ColImageBio] = w[ColLienBio] = w[ColImagePaleo] = w[ColLienPaleo] = path;
        break;
    }
    case TFileKind::Event:
        bySize(ColEventDate, 60);
        bySize(ColEventLatitude, 60);
        bySize(ColEventLongitude, 60);
        w[ColEventText] = share(gridWidth - sizedTotal() - 6);
        break;
    case TFileKind::Catalogue:
        bySize(ColDataSetName, 100);
        w[ColCatalogueScale] = share((gridWidth - sizedTotal() - 6) / 2);
        w[ColCatalogueEvent] = w[ColCatalogueScale];
        break;
    }
    return w;
}
