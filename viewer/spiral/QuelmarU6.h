#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollBar;
class TBtnRot;
class TPointSlider;
class TSpiralScene;

// The tool window "Vue spirale": turns, moves and zooms the spiral. It acts
// on the scene of the main window; the main window's drags and wheel reach
// its controls through FollowView, ScrollBy and FormMouseWheel.
class TPilotageSpirale : public QWidget {
    Q_OBJECT
public:
    explicit TPilotageSpirale(TSpiralScene& scene, QWidget* mainWindow = nullptr);

    TBtnRot* BtnRot1;
    TBtnRot* BtnRot2;
    TPointSlider* JvxSlider1;
    QLabel* Label1;
    QScrollBar* ScrollBar1;
    QScrollBar* ScrollBar2;
    QPushButton* BitBtn1;

    void FormMouseWheel(int wheelDelta);
    // The spiral was turned from elsewhere (a drag in the 3D view): the axis
    // knobs show its pitch and turn, in degrees, without turning it again.
    void FollowView(float pitchDegrees, float turnDegrees);
    // Moves the scroll bars by steps, which move the spiral.
    void ScrollBy(int dx, int dy);
    void JvxSlider1Change();
    void BtnRot1AngleChange();
    void BtnRot2AngleChange();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void BitBtn1Click();

Q_SIGNALS:
    // The window was closed by its own close button (FormClose).
    void FormClose();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The texts in the language in use, written at the making of the window
    // and at every change of language.
    void retranslate();
    TSpiralScene& m_scene;
    QWidget* m_mainWindow;
    bool m_placed = false;
};
