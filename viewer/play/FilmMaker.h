#pragma once

#include "viewer/play/FilmPlan.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class FilmWriter;

// How the making of a film ended, and what to tell the user (French).
struct FilmResult {
    enum Outcome { Written, Cancelled, Failed };
    Outcome outcome = Failed;
    QString message;
};

// Makes the film frame by frame: each frame is painted at its date and at
// the film's size, encoded and let go before the next, so memory does not
// grow with the number of frames. `frameStarting(index, date)` is told
// before each frame is painted and answers false to cancel. A cancel or a
// failure leaves nothing under `fileName`.
FilmResult MakeFilm(FilmWriter& writer, const QString& fileName, QSize frameSize, const FilmPlan& plan,
                    const std::function<QImage(double date, QSize size)>& paintFrame,
                    const std::function<bool(int index, double date)>& frameStarting);
