#pragma once

#include <QWidget>
#include <functional>

struct ScaleTable;

// The stratigraphic scale window, made hidden at start-up. It lists the
// periods of the scale table in use and sends the main window to the start
// of the chosen one.
class TEchelleStrati : public QWidget {
    Q_OBJECT
public:
    // `scale` is the main window's table, read at each showing; `goToDate`
    // moves the main window to a date in Ma.
    TEchelleStrati(const ScaleTable& scale, std::function<void(double date)> goToDate, QWidget* parent = nullptr);

private:
    const ScaleTable& m_scale;
    std::function<void(double)> m_goToDate;
};
