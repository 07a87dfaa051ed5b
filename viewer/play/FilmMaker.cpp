/*
 * Drives a FilmWriter through one film. It opens the writer, then adds one frame per frame of the
 * plan, each painted at the date FilmFrameDate gives, then finishes. It stops at the first step
 * that fails, or when frameStarting answers false.
 */
#include "viewer/play/FilmMaker.h"

#include "platform/film/FilmWriter.h"

#include <QCoreApplication>

FilmResult MakeFilm(FilmWriter& writer, const QString& fileName, QSize frameSize, const FilmPlan& plan,
                    const std::function<QImage(double date, QSize size)>& paintFrame,
                    const std::function<bool(int index, double date)>& frameStarting)
{
    // Each failure takes its message from the writer's errorText at the moment it failed.
    const auto failed = [&writer] { return FilmResult{FilmResult::Failed, writer.errorText()}; };
    if (!writer.open(fileName, frameSize, plan.framesPerSecond))
        return failed();
    for (int index = 0; index < plan.frameCount; ++index) {
        const double date = FilmFrameDate(plan, index);
        if (frameStarting && !frameStarting(index, date)) {
            writer.cancel();
            return {FilmResult::Cancelled, QCoreApplication::translate("FilmMaker", "Export annulé : aucun fichier n'a été écrit.")};
        }
        // The frame is painted at the writer's frameSize after open, not at the frameSize asked.
        if (!writer.addFrame(paintFrame(date, writer.frameSize())))
            return failed();
    }
    if (!writer.finish())
        return failed();
    return {FilmResult::Written, {}};
}
