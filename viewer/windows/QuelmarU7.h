#pragma once

#include <QDialog>
#include <QStyle>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QPainter;
class QTableWidget;
class TScrewPanel;
struct ScaleTable;

// The stratigraphic scale window "Echelle stratigraphique": the scale table
// in use as a grid of coloured rows, the most recent period at the top, from
// which the user jumps to the start of a period. Made hidden at start-up and
// shown modally from the period panel; its grid is rebuilt at each showing,
// so it follows a change of data set.
class TEchelleStrati : public QDialog {
    Q_OBJECT
public:
    // `scale` is the main window's table, read at each showing; `goToDate`
    // moves the main window to a date in Ma, as a turn and release of its
    // middle knob would.
    TEchelleStrati(const ScaleTable& scale, std::function<void(double date)> goToDate, QWidget* parent = nullptr);

    // The date of the knobs, handed over as the window is opened: the next
    // showing selects the period of that date and brings it into view.
    void SetCurrentDate(double date) { m_date = date; }

    TScrewPanel* ScrewPanel1 = nullptr;
    // Row 0 of the grid is its header; the periods are rows 1 and on.
    QTableWidget* StringGrid1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Fichier1 = nullptr;
    QAction* Atteindrelapriode1 = nullptr;
    QAction* Quitter1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Atteindrelapriode2 = nullptr;
    QAction* Quitter2 = nullptr;

    // The grid row the user selected last, or the row of the current period
    // as the window was shown; 0 (the header) when there is none.
    int SelectedRow = 0;

    void FormShow();
    void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);
    void StringGrid1DrawCell(QPainter& painter, int ACol, int ARow, const QRect& Rect, QStyle::State State);
    void Atteindrelapriode1Click(QObject* Sender);
    void Quitter1Click(QObject* Sender);

    // The text of a cell, row 0 being the header.
    QString Cells(int ACol, int ARow) const;
    int RowCount() const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The texts in the language in use, written at the making of the window
    // and at every change of language.
    void retranslate();
    void buildMenus();

    const ScaleTable& m_scale;
    std::function<void(double)> m_goToDate;
    std::optional<double> m_date;
};
