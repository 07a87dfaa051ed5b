#include "editor/FileKind.h"

#include "common/DataKeys.h"

#include <QCoreApplication>

#include <algorithm>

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
        headers = {QCoreApplication::translate("FileKind", "Début"), QCoreApplication::translate("FileKind", "Evenement")};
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
        keys = {QStringLiteral("evenement")};
        break;
    case TFileKind::Catalogue:
        keys = {QString::fromLatin1(CatalogueScaleKey), QString::fromLatin1(CatalogueEventKey)};
        break;
    }
    return keys;
}

std::array<int, GridColumnCount> ColumnWidths(TFileKind kind, int gridWidth)
{
    // The columns that share the room left never get narrower than the
    // narrowest fixed column: beyond that the grid scrolls sideways.
    const auto share = [](int width) { return std::max(width, LeastSharedColumnWidth); };
    std::array<int, GridColumnCount> w{};
    switch (kind) {
    case TFileKind::Scale: {
        // Dates, names, colour and captions keep fixed widths (640 pixels in
        // all); the four path columns share what is left.
        w[ColDate] = 40;
        for (int c = ColEon; c <= ColEtage; ++c)
            w[c] = 80;
        w[ColCouleur] = 40;
        w[ColLabelBio] = 80;
        w[ColLabelPaleo] = 80;
        const int path = share((gridWidth - 640) / 4 - 10);
        w[ColImageBio] = w[ColLienBio] = w[ColImagePaleo] = w[ColLienPaleo] = path;
        break;
    }
    case TFileKind::Event:
        w[ColEventDate] = 60;
        w[ColEventText] = share(gridWidth - 60 - 6);
        break;
    case TFileKind::Catalogue:
        w[ColDataSetName] = 100;
        w[ColCatalogueScale] = share((gridWidth - 100 - 6) / 2);
        w[ColCatalogueEvent] = w[ColCatalogueScale];
        break;
    }
    return w;
}
