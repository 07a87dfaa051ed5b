#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The catalogue of data sets ("Donnees.ini"): one section per data set, named
// as the menu shows it, with the stored names of its scale and event files.

// The data-set names in file order; none when the file is missing or refused
// for what it is, which `refusal` then says in French.
QStringList CatalogueNames(const QString& catalogueFileName, QString* refusal = nullptr);

// The stored file names of one data set, as written in the catalogue (empty
// when a key is absent).
struct DataSetFiles {
    QString Echelle;
    QString Evenement;
};
DataSetFiles ReadDataSetFiles(const QString& catalogueFileName, const QString& section);

// The object name of the menu item of data set i: "D" and i in decimal.
QString DataSetItemName(int index);
// The number after the "D" of a menu item's name; none for another name.
std::optional<int> DataSetNumber(const QString& itemName);
