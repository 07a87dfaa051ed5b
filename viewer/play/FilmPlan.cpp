#include "viewer/play/FilmPlan.h"

#include <algorithm>
#include <cmath>

double FilmFrameDate(const FilmPlan& plan, int index)
{
    if (plan.frameCount <= 1)
        return plan.endDate;
    // The last frame is the end date itself, not the sum of the steps.
    if (index >= plan.frameCount - 1)
        return plan.endDate;
    return plan.startDate + (plan.endDate - plan.startDate) * index / (plan.frameCount - 1);
}

int FrameCountForDuration(double seconds, int framesPerSecond)
{
    if (!(seconds > 0) || framesPerSecond <= 0)
        return 2;
    return std::max(2, int(std::lround(std::min(seconds * framesPerSecond, 1e6))));
}

double FilmDuration(int frameCount, int framesPerSecond)
{
    return framesPerSecond > 0 ? double(frameCount) / framesPerSecond : 0;
}
