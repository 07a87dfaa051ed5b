#pragma once

#include <QString>
#include <stdexcept>

// Raised when a plate model cannot be read; message() is a French text that
// names the file and, where it can, the line or record at fault, ready to show.
class PalaeoError : public std::runtime_error {
public:
    explicit PalaeoError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromStdString(what()); }
};
