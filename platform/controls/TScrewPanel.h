#pragma once

#include "platform/controls/Accessible.h"

#include <QWidget>

// The decorative panel of the main window's bands: a raised plate with a
// screw head in each corner.
class TScrewPanel : public QWidget, public TAccessibleControl {
    Q_OBJECT
public:
    struct Look {
        bool showScrews = true;
        int screwSize = 4;   // radius of a screw head, in pixels
        int margin = 3;      // from the panel's edge to the screw head
        int bevelWidth = 1;
        QColor color;
    };

    explicit TScrewPanel(QWidget* parent = nullptr);

    const Look& look() const { return m_look; }
    void setScrewSize(int size);
    void setMargin(int margin);
    void setShowScrews(bool show);

    // The centres of the four screws of a panel of this size.
    static QList<QPointF> screwCentres(const QRect& rect, const Look& look);
    static void paint(QPainter& painter, const QRect& rect, const Look& look);

    // A plate that holds controls shows nothing of its own.
    QAccessible::Role AccessibleRole() const override { return QAccessible::Grouping; }
    QString AccessibleValue() const override { return QString(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
};
