#pragma once

#include <QDialog>

// The unlock password dialog, made hidden at start-up.
class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget* parent = nullptr);
};
