#pragma once

#include "viewer/interface/InterfaceSwitches.h"

#include <QWidget>

// The interface setup window, made hidden at start-up. It shows which parts
// of the main window the switches hide.
class TParamInterface : public QWidget {
    Q_OBJECT
public:
    explicit TParamInterface(const InterfaceSwitches& switches = {}, QWidget* parent = nullptr);

    const InterfaceSwitches& Switches() const { return m_switches; }

private:
    InterfaceSwitches m_switches;
};
