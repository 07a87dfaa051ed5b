#pragma once

#include <QtGlobal>

// The frames of a film of time: from a start date to an end date in equal
// steps, both ends included, shown at a fixed rate.
inline constexpr int FilmFramesPerSecond = 25;

struct FilmPlan {
    double startDate = 0;
    double endDate = 0;
    int frameCount = 2;
    int framesPerSecond = FilmFramesPerSecond;
};

// The date of frame `index` (0 .. frameCount - 1). A film of one frame
// shows the end date.
double FilmFrameDate(const FilmPlan& plan, int index);
// The frames that last `seconds` at the plan's rate, at least two.
int FrameCountForDuration(double seconds, int framesPerSecond = FilmFramesPerSecond);
// How long the frames last, in seconds.
double FilmDuration(int frameCount, int framesPerSecond = FilmFramesPerSecond);
