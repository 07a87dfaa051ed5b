#include "viewer/palaeo/TPaleogeographie.h"

#include "platform/controls/TPaintBox.h"
#include "platform/controls/TScrewPanel.h"
#include "platform/dialogs/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TPaleogeographie::TPaleogeographie(const QString& programFolder, const QString& documentsFolder, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool)
    , m_programFolder(programFolder)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Paleogeographie"));
    setWindowTitle(QStringLiteral("Paléogéographie"));
    resize(600, 644);
    setMinimumSize(280, 320);

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->OnPaint = [this](QPainter& painter) { PaintBox1Paint(painter); };

    Panel1 = new TScrewPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(44);
    CheckBox1 = new QCheckBox(QStringLiteral("Carte à plat"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Le monde entier sur une carte (projection de Mollweide)"));
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Origine"), Panel1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Remet le globe dans sa position de départ"));
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Exporter..."), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Enregistre la vue en image PNG ou en dessin SVG"));

    auto* band = new QHBoxLayout(Panel1);
    band->setContentsMargins(18, 6, 18, 6);
    band->addWidget(CheckBox1);
    band->addStretch();
    band->addWidget(BitBtn2);
    band->addWidget(BitBtn1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(PaintBox1, 1);
    column->addWidget(Panel1);

    SaveDialog1.Title = QStringLiteral("Exporter la vue");
    SaveDialog1.Filter = PalaeoExportFilter();
    SaveDialog1.InitialDir = documentsFolder;
    SaveDialog1.OverwritePrompt = true;

    connect(PaintBox1, &TPaintBox::MouseDown, this, &TPaleogeographie::PaintBox1MouseDown);
    connect(PaintBox1, &TPaintBox::MouseMove, this, &TPaleogeographie::PaintBox1MouseMove);
    connect(PaintBox1, &TPaintBox::MouseUp, this, &TPaleogeographie::PaintBox1MouseUp);
    connect(CheckBox1, &QCheckBox::clicked, this, &TPaleogeographie::CheckBox1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TPaleogeographie::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TPaleogeographie::BitBtn1Click);
    updateCursor();
}

TPaleogeographie::~TPaleogeographie() = default;

void TPaleogeographie::FollowDate(double date)
{
    m_picture.setDate(date);
    if (isVisible())
        PaintBox1->update(); // painted once for however many dates come before it
}

void TPaleogeographie::FormShow()
{
    if (m_modelRead)
        return;
    m_modelRead = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString error = m_picture.loadModel(m_programFolder);
    QApplication::restoreOverrideCursor();
    // Said once; the globe then stays plain, with the reason written on it.
    if (!error.isEmpty())
        ShowErrorMessage(error, this);
}

void TPaleogeographie::PaintBox1Paint(QPainter& painter)
{
    m_picture.paint(painter, QRectF(PaintBox1->rect()));
}

void TPaleogeographie::PaintBox1MouseDown(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_picture.flat())
        return;
    m_dragging = true;
    m_lastMouse = event->position().toPoint();
    updateCursor();
}

void TPaleogeographie::PaintBox1MouseMove(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPoint at = event->position().toPoint();
    m_picture.dragGlobe(QRectF(PaintBox1->rect()), m_lastMouse, at);
    m_lastMouse = at;
    PaintBox1->update();
}

void TPaleogeographie::PaintBox1MouseUp(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    updateCursor();
}

void TPaleogeographie::CheckBox1Click()
{
    m_picture.setFlat(CheckBox1->isChecked());
    m_dragging = false;
    updateCursor();
    PaintBox1->update();
}

void TPaleogeographie::BitBtn2Click()
{
    m_picture.setGlobeView(PalaeoPicture::initialView());
    PaintBox1->update();
}

void TPaleogeographie::BitBtn1Click()
{
    SaveDialog1.FileName = QStringLiteral("Paléogéographie %1").arg(m_picture.dateText());
    if (!SaveDialog1.Execute(this))
        return;
    QString fileName = SaveDialog1.FileName;
    const PalaeoFileFormat format = ChooseExportFormat(fileName, SaveDialog1.FilterIndex);
    SaveView(fileName, format);
}

bool TPaleogeographie::SaveView(const QString& fileName, PalaeoFileFormat format)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = SavePalaeoPicture(m_picture, PaintBox1->size(), format, fileName);
    QApplication::restoreOverrideCursor();
    if (!saved)
        ShowErrorMessage(QStringLiteral("Impossible d'écrire dans %1").arg(fileName), this);
    return saved;
}

void TPaleogeographie::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_placed && m_mainWindow) {
        move(m_mainWindow->frameGeometry().center() - rect().center());
        m_placed = true;
    }
    FormShow();
}

void TPaleogeographie::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    Q_EMIT FormClose();
}

void TPaleogeographie::updateCursor()
{
    if (m_picture.flat())
        PaintBox1->unsetCursor();
    else
        PaintBox1->setCursor(m_dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}
