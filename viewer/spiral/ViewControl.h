#pragma once

class TSceneObject;
class TSpiralScene;

// Zoom slider of the view control: focal lengths 35 .. 125, points every 25.
constexpr int ZoomMin = 35;
constexpr int ZoomMax = 125;
constexpr int ZoomStep = 25;
constexpr int ZoomDefault = 80;

// Nearest integer, halves to the even one.
int RoundHalfEven(double x);

// Slider change of one wheel turn: the value goes down by the rounded delta / 50.
int WheelZoomChange(int wheelDelta);

// A left drag step: 3 pixels right make 1 degree more pitch, 3 pixels down
// 1 degree more turn, each about the frame's current axes.
void LeftDragStep(TSceneObject& base, int lastX, int lastY, int x, int y);

// A right drag step: how far a scroll bar moves, 120 pixels being 50 steps;
// each step is rounded on its own.
int RightDragScroll(int last, int now);

// Position along a world axis for a scroll bar position (50 is the middle).
float ScrollToPosition(int position);

// "Origine": turn, pitch and roll back to 0 (in that order), then the
// initial frame and focal length.
void ResetView(TSpiralScene& scene);
