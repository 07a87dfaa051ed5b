#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Crafted files that cost a careless decoder seconds and hundreds of
// megabytes: huge declared sizes, thousands of progressive scans, tiny
// compressed data that expand to whole pictures. Each must be refused, or
// shown within the bounds, under any picture extension it is named with.
struct PictureBomb {
    QString name; // file name, with the extension of the format it is made as
    QByteArray bytes;
};

QList<PictureBomb> PictureBombs();
