#include "platform/controls/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void CentreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QRect BesideMainWindow(const QRect& frame, int minimumWidth, const QRect& main, const QRect& available)
{
    constexpr int Gap = 4;
    const int roomRight = available.right() - main.right() - Gap;
    const int roomLeft = main.left() - available.left() - Gap;
    int width = frame.width();
    int x;
    if (width <= roomRight) {
        x = main.right() + 1 + Gap;
    } else if (width <= roomLeft) {
        x = main.left() - Gap - width;
    } else {
        // No room beside: against the roomier edge, narrowed as far as the
        // window allows so that the main window's left half stays in sight
        // (on the right), or the main window stays wholly in sight (on the
        // left, where its left half is what would be covered).
        const bool right = roomRight >= roomLeft;
        const int allowed = right ? available.right() + 1 - (main.left() + main.width() / 2) : roomLeft;
        if (width > allowed)
            width = std::max(allowed, std::min(minimumWidth, width));
        x = right ? available.right() + 1 - width : available.left();
    }
    // Inside the screen; a window wider or taller than it keeps its top left
    // corner on the screen.
    x = std::max(std::min(x, available.right() + 1 - width), available.left());
    const int y = std::max(std::min(main.top(), available.bottom() + 1 - frame.height()), available.top());
    return {x, y, width, frame.height()};
}

void PlaceBesideMainWindow(QWidget* window, const QWidget* mainWindow)
{
    QScreen* screen = mainWindow ? mainWindow->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen || !mainWindow)
        return;
    // Before its first showing a window knows nothing of its frame: the main
    // window's frame stands for it.
    QRect frame = window->frameGeometry();
    if (frame.size() == window->size())
        frame.setSize(window->size() + mainWindow->frameGeometry().size() - mainWindow->size());
    const int border = frame.width() - window->width();
    const QRect placed = BesideMainWindow(frame, window->minimumWidth() + border, mainWindow->frameGeometry(),
                                          screen->availableGeometry());
    if (placed.width() != frame.width())
        window->resize(placed.width() - border, window->height());
    window->move(placed.topLeft());
}
