#include "viewer/interface/QuelmarU9.h"

TPasswordDlg::TPasswordDlg(TQuelmarF1* QuelmarF1, QWidget* parent) : QDialog(parent), m_main(QuelmarF1)
{
    setObjectName(QStringLiteral("PasswordDlg"));
}
