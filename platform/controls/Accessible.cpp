/*
 * Makes the painted controls readable to a screen reader. A factory, registered once, wraps each
 * widget that implements TAccessibleControl in a TAccessibleWidget with the control's role. That
 * wrapper's text() answers value and name queries from the control, and NotifyAccessibleValue
 * reports later changes.
 */
#include "platform/controls/Accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

class TAccessibleWidget : public QAccessibleWidget {
public:
    TAccessibleWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* control = dynamic_cast<const TAccessibleControl*>(widget());
        if (!control)
            return QAccessibleWidget::text(t);
        if (t == QAccessible::Value)
            return control->AccessibleValue();
        if (t == QAccessible::Name) {
            // The name comes from the widget's own accessible name, then the control's default,
            // then the first line of its tool tip: "Volume\nDrag to set" gives "Volume".
            QString name = QAccessibleWidget::text(t);
            if (name.isEmpty())
                name = control->AccessibleDefaultName();
            if (name.isEmpty())
                name = widget()->toolTip().section(u'\n', 0, 0);
            return name;
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ownControls(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (const auto* control = dynamic_cast<const TAccessibleControl*>(widget))
        return new TAccessibleWidget(widget, control->AccessibleRole());
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    // A function-local static runs its initialiser once, so every control's constructor may call
    // this.
    static const bool installed = [] {
        QAccessible::installFactory(ownControls);
        return true;
    }();
    Q_UNUSED(installed);
}

void NotifyAccessibleValue(QWidget* control)
{
    if (!QAccessible::isActive())
        return;
    const auto* own = dynamic_cast<const TAccessibleControl*>(control);
    // Widgets that are not own controls are announced with an empty value.
    QAccessibleValueChangeEvent event(control, own ? own->AccessibleValue() : QString());
    QAccessible::updateAccessibility(&event);
}
