#pragma once

#include "viewer/palaeo/FossilGroups.h"

#include <QString>
#include <memory>

// The fossil finds of every group, read from the program folder the first
// time a layer asks for them (never at start-up), then kept. A failure is
// kept too, with its French text, and not tried again.
class FossilStore {
public:
    explicit FossilStore(QString programFolder);
    ~FossilStore();

    // The finds of a group in the order of FossilGroups; null when the files
    // could not be read.
    const FossilFinds* group(size_t g);
    bool loaded() const { return m_groups != nullptr; }
    const QString& error() const { return m_error; }

private:
    QString m_programFolder;
    bool m_tried = false;
    std::unique_ptr<std::array<FossilFinds, FossilGroups.size()>> m_groups;
    QString m_error;
};
