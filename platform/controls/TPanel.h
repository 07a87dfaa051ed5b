#pragma once

#include "platform/controls/Accessible.h"
#include "platform/controls/Bevel.h"

#include <QWidget>

// A plain panel: a filled rectangle with an outer and an inner bevel and an
// optional caption centred on it, which shows wherever children leave it
// uncovered. Children are placed at fixed positions.
class TPanel : public QWidget, public TAccessibleControl {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    QColor Color() const { return m_color; }
    void setColor(const QColor& color);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setBevels(BevelKind outer, BevelKind inner, int width = 1);
    BevelKind BevelOuter() const { return m_outer; }
    BevelKind BevelInner() const { return m_inner; }
    int BevelWidth() const { return m_bevelWidth; }

    // The rectangle inside the bevels, where aligned children go.
    QRect innerRect() const;

    QAccessible::Role AccessibleRole() const override { return QAccessible::Pane; }
    QString AccessibleValue() const override { return m_accessibleValue; }
    QString AccessibleDefaultName() const override { return m_caption; }
    // What the panel stands for as a whole (the date of the date panel),
    // for a screen reader.
    void setAccessibleValue(const QString& value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    QString m_caption;
    QString m_accessibleValue;
    BevelKind m_outer = BevelKind::Raised;
    BevelKind m_inner = BevelKind::None;
    int m_bevelWidth = 1;
};
