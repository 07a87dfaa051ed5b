#include "viewer/mainwindow/CommandLine.h"

CommandLine ParseCommandLine(const QStringList& arguments, const QString& programFolder)
{
    CommandLine cl;
    if (arguments.isEmpty())
        return cl;
    const QString& arg = arguments.constFirst();
    cl.hasArgument = true;
    if (!arg.isEmpty())
        cl.viewMode = arg.front();
    // The name is always taken as relative to the program folder, even when
    // it is written as a full path.
    if (arg.contains(QStringLiteral(".CFG"), Qt::CaseInsensitive))
        cl.configFileName = programFolder + arg;
    cl.debugMode = arg.compare(QStringLiteral("DEBUG"), Qt::CaseInsensitive) == 0;
    return cl;
}

int BitsPerPixel(int depth)
{
    return depth == 24 ? 32 : depth;
}

bool NeedsPlainRendering(int bitsPerPixel)
{
    return bitsPerPixel != 32;
}
