#pragma once

#include <QString>
#include <functional>

// The application's standard error box, where an error that escapes a
// window's creation is shown with its own text before start-up goes on.
void ShowException(const QString& message);

// Tests collect the messages through this instead of a modal box.
extern std::function<void(const QString&)> ShowExceptionHook;
