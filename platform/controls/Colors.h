#pragma once

#include <QColor>

// The named colours the windows were designed with.
inline const QColor clTeal{0x00, 0x80, 0x80};
inline const QColor clAqua{0x00, 0xFF, 0xFF};
inline const QColor clRed{0xFF, 0x00, 0x00};
inline const QColor clBtnFace{0xF0, 0xF0, 0xF0};
inline const QColor clBtnShadow{0xA0, 0xA0, 0xA0};
