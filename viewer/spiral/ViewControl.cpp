/*
 * Maps wheel, drag and scroll-bar input onto the spiral view's zoom, angles and position, and puts
 * that view back to its start.
 */
#include "viewer/spiral/ViewControl.h"

#include "viewer/spiral/SpiralScene.h"

#include <cfenv>
#include <cmath>

int RoundHalfEven(double x)
{
    // The default rounding mode rounds halves to even.
    return int(std::nearbyint(x));
}

int WheelZoomChange(int wheelDelta)
{
    return -RoundHalfEven(wheelDelta / 50.0);
}

void LeftDragStep(TSceneObject& base, int lastX, int lastY, int x, int y)
{
    base.setPitchAngle(float(base.pitchAngle() - (lastX - x) / 3.0));
    base.setTurnAngle(float(base.turnAngle() - (lastY - y) / 3.0));
}

int RightDragScroll(int last, int now)
{
    // Dragging 3 pixels left gives 3 × 50 / 120 = 1.25, which rounds to 1, so the bar moves back
    // one step.
    return -RoundHalfEven((last - now) * 50.0 / 120.0);
}

float ScrollToPosition(int position)
{
    // Position 0 gives 1.0 and 100 gives -1.0, so a higher bar value moves the other way.
    return float((50 - position) / 50.0);
}

void ResetView(TSpiralScene& scene)
{
    scene.BaseSpirale->setTurnAngle(0);
    scene.BaseSpirale->setPitchAngle(0);
    scene.BaseSpirale->setRollAngle(0);
    scene.ResetBaseFrame();
    scene.GLCamera1->setFocalLength(ZoomDefault);
}
