#pragma once

#include <QDialog>

// The personal event edit dialog, made hidden at start-up. It edits one
// event at a time: the main window gives it the event's date and text and
// changes the event table by the answer.
class TEditionEven : public QDialog {
    Q_OBJECT
public:
    explicit TEditionEven(QWidget* parent = nullptr);
};
