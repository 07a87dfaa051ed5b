#pragma once

class QWidget;

// Switches a control's hint (its tool tip) on or off without losing its
// text, as the design's "show hint" setting does.
void SetShowHint(QWidget* widget, bool show);
bool ShowHint(const QWidget* widget);
