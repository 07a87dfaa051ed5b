#pragma once

#include <QImage>
#include <QJsonObject>

// The illustrations of the bundled data set, drawn from one entry of the
// drawing plan (tools/pictures.json): a life scene, a schematic map, or the
// young Earth and its Moon, with the period's name and a short note.
QImage DrawPicture(const QJsonObject& plan);
