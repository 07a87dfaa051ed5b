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

QPoint BesideMainWindow(const QRect& frame, const QRect& main, const QRect& available)
{
    constexpr int Gap = 4;
    const int roomRight = available.right() - main.right() - Gap;
    const int roomLeft = main.left() - available.left() - Gap;
    int x;
    if (frame.width() <= roomRight)
        x = main.right() + 1 + Gap;
    else if (frame.width() <= roomLeft)
        x = main.left() - Gap - frame.width();
    else if (roomRight >= roomLeft)
        x = available.right() + 1 - frame.width();
    else
        x = available.left();
    // Inside the screen; a window wider or taller than it keeps its top left
    // corner on the screen.
    x = std::max(std::min(x, available.right() + 1 - frame.width()), available.left());
    const int y = std::max(std::min(main.top(), available.bottom() + 1 - frame.height()), available.top());
    return {x, y};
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
    window->move(BesideMainWindow(frame, mainWindow->frameGeometry(), screen->availableGeometry()));
}
