#include "platform/dialogs/DialogsAboveToolWindows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Looks at every window about to be shown: a dialog takes the stay-on-top
// flag on its native window, so that the widget's own flags stay as made.
class DialogStacking : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || (dialog->windowFlags() & Qt::WindowStaysOnTopHint))
            return false;
        // The native window exists when the widget is shown, and is not yet
        // on screen: the flag is in place for its mapping.
        if (QWindow* native = dialog->windowHandle())
            native->setFlag(Qt::WindowStaysOnTopHint, AToolWindowStaysOnTop(dialog));
        return false;
    }
};

} // namespace

bool AToolWindowStaysOnTop(const QWidget* except)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows)
        if (window != except && window->isVisible() && (window->windowFlags() & Qt::WindowStaysOnTopHint))
            return true;
    return false;
}

void KeepDialogsAboveToolWindows()
{
    static QObject* installed = nullptr;
    if (installed || !qApp)
        return;
    installed = new DialogStacking(qApp);
    qApp->installEventFilter(installed);
}
