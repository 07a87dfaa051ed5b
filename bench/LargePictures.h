#pragma once

#include <QString>
#include <QStringList>

// Large pictures written at bench time, a row at a time, for the picture and
// start-up benchmarks (none is committed): a photograph-like content (smooth
// colour gradients under a fine grain), so that their compression costs what
// a photograph's does.

// Writes the picture of `kind` ("jpg", "progressive.jpg", "png", "gif", "tif",
// "bmp", "ppm", "rla", "cel" (the original Animator), "pro.pic" (Animator
// Pro), "pro.cel" (an FLC cel), "psp", "emf", "tga", "pcx", "sgi", "psd") of the given size into
// `path`; false when it cannot be written. `scans` repeats the last scan of a
// progressive JPEG so that the file holds that many.
bool WriteLargePicture(const QString& kind, int width, int height, const QString& path, int scans = 0);

// The kinds WriteLargePicture writes.
QStringList LargePictureKinds();
