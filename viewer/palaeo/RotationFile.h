#pragma once

#include <QByteArray>
#include <QString>

class RotationModel;

// Reads a rotation file into the model, after what it already holds (several
// files make one model). Each line reads
//     moving-plate  age  pole-latitude  pole-longitude  angle  fixed-plate  ! comment
// with numbers in the plain decimal form whatever the user's locale; lines of
// moving plate 999 are comments, blank lines are skipped. Raises PalaeoError,
// naming the file and the line, for a file that cannot be read or a line that
// does not read; the model is then left part-filled and should be dropped.
void ReadRotationFile(const QString& path, RotationModel& model);

// The same for a file's content; `displayName` names it in error texts.
void ReadRotationText(const QByteArray& text, const QString& displayName, RotationModel& model);
