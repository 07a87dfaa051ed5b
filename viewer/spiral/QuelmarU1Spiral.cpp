// The main window's spiral: the 3D view, its rendering mode, the event
// spheres, the marker and the view commands.
#include "viewer/startup/QuelmarU1.h"

#include <QMenu>

void TQuelmarF1::SetViewMode(QChar mode)
{
    // "0": no 3D view at all, and nothing to do in the "Spirale" menu.
    if (mode == u'0') {
        GLSceneViewer1->setVisible(false);
        GLSceneViewer1->setEnabled(false);
        SpiraleMenu->menuAction()->setEnabled(false);
    }
}

void TQuelmarF1::CreateEventSpheres()
{
}

void TQuelmarF1::BuildSpiralPipes(int, double, double)
{
}

void TQuelmarF1::PlaceSphereOnSpiral(int, double, double, double)
{
}

void TQuelmarF1::CheckCollisions()
{
}

void TQuelmarF1::FormMouseWheel(int)
{
}

void TQuelmarF1::Pointdevue1Click(QObject*)
{
}

void TQuelmarF1::Exporterimage1Click(QObject*)
{
}
