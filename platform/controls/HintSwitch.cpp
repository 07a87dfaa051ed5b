/*
 * Hides tool tips per widget with one shared event filter, leaving each widget's tool tip text
 * untouched.
 */
#include "platform/controls/HintSwitch.h"

#include <QEvent>
#include <QObject>
#include <QVariant>
#include <QWidget>

namespace {

const char* const HintOff = "quelmarHintOff";

// Swallows the tool tip requests of the controls whose hint is off.
class HintFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true consumes the ToolTip event, so no tip appears while the flag is set.
        return event->type() == QEvent::ToolTip && watched->property(HintOff).toBool();
    }
};

HintFilter* filter()
{
    static HintFilter* instance = new HintFilter;
    return instance;
}

} // namespace

void SetShowHint(QWidget* widget, bool show)
{
    // The marker property keeps the filter from being installed twice on the same widget.
    if (!widget->property("quelmarHintFilter").toBool()) {
        widget->installEventFilter(filter());
        widget->setProperty("quelmarHintFilter", true);
    }
    widget->setProperty(HintOff, !show);
}

bool ShowHint(const QWidget* widget)
{
    return !widget->property(HintOff).toBool();
}
