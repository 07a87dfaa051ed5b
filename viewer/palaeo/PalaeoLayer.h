#pragma once

class QPainter;
struct PalaeoFrame;

// Something drawn on the palaeogeographic picture over the continents and
// the graticule, through the frame's projection: finds, places, events. A
// layer draws what belongs to the frame's date (the frame says whether the
// continents are drawn, and gives the model that carries a place back to
// that date); it may keep what it worked out for the next frame.
class PalaeoLayer {
public:
    virtual ~PalaeoLayer() = default;
    virtual void paint(QPainter& painter, const PalaeoFrame& frame) = 0;
};
