#pragma once

#include <QDialog>

class TQuelmarF1;

// The unlock password dialog, made hidden at start-up.
class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(TQuelmarF1* QuelmarF1, QWidget* parent = nullptr);

private:
    TQuelmarF1* m_main;
};
