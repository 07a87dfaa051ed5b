/*
 * Builds the palaeogeography tool window and routes user input to one PalaeoPicture, which paints
 * the globe or map in PaintBox1, and to TLayerPanel, which says what lies under the pointer. The
 * plate model list is read on the first show. After that, each model is read in the background
 * through a single QFutureWatcher. Results are cached by id in m_loaded or m_failed, and
 * modelLoaded calls showModel again for whichever model is chosen by then. Mouse handling tells a
 * drag that turns the globe from a click, which keeps a tip or, once the Mon lieu dialog asks for
 * it, sets the place under the pointer.
 */
#include "viewer/palaeo/TPaleogeographie.h"

#include "platform/controls/TPaintBox.h"
#include "platform/controls/TScrewPanel.h"
#include "platform/controls/WindowPlacement.h"
#include "platform/dialogs/MessageBoxes.h"
#include "viewer/palaeo/ModelChoice.h"
#include "viewer/palaeo/PalaeoError.h"
#include "viewer/palaeo/TLayerPanel.h"
#include "viewer/palaeo/TMonLieu.h"
#include "viewer/play/TExportFilm.h"
#include "viewer/time/KnobDate.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

TPaleogeographie::TPaleogeographie(const QString& programFolder, const QString& documentsFolder, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool)
    , m_programFolder(programFolder)
    , m_documentsFolder(documentsFolder)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Paleogeographie"));
    resize(800, 644);
    setMinimumSize(480, 320);

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // Painting goes through this callback, so each PaintBox1->update() anywhere in the window ends
    // in PalaeoPicture::paint over the box's whole rectangle.
    PaintBox1->OnPaint = [this](QPainter& painter) { PaintBox1Paint(painter); };
    // Needed so MouseMove arrives with no button held; without it the hover tip in
    // PaintBox1MouseMove would never show.
    PaintBox1->setMouseTracking(true);
    LabelInfo = new QLabel(PaintBox1);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setStyleSheet(QStringLiteral(
        "background: #fffbe6; color: #1e2a35; border: 1px solid #5c431e; border-radius: 3px; padding: 4px;"));
    // The tip lies over the picture but lets presses and moves through, so a pointer crossing it
    // still reaches PaintBox1's handlers.
    LabelInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelInfo->hide();
    // The layer panel is handed the window's own picture; m_picture is a member, built before this
    // body runs.
    Panel2 = new TLayerPanel(m_picture, programFolder, this);

    Panel1 = new TScrewPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(44);
    CheckBox1 = new QCheckBox(Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The model's full title is in the list; closed, the box shows what fits.
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox1->setMinimumContentsLength(18);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QString(), Panel1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QString(), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BtnFilm = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), QString(), Panel1);
    BtnFilm->setObjectName(QStringLiteral("BtnFilm"));

    auto* band = new QHBoxLayout(Panel1);
    band->setContentsMargins(18, 6, 18, 6);
    band->addWidget(CheckBox1);
    band->addSpacing(8);
    band->addWidget(ComboBox1, 1);
    band->addSpacing(8);
    band->addWidget(BitBtn2);
    band->addWidget(BitBtn1);
    band->addWidget(BtnFilm);
    auto* picture = new QHBoxLayout;
    picture->setSpacing(0);
    picture->addWidget(PaintBox1, 1);
    picture->addWidget(Panel2);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(picture, 1);
    column->addWidget(Panel1);

    SaveDialog1.InitialDir = documentsFolder;
    SaveDialog1.OverwritePrompt = true;

    connect(PaintBox1, &TPaintBox::MouseDown, this, &TPaleogeographie::PaintBox1MouseDown);
    connect(PaintBox1, &TPaintBox::MouseMove, this, &TPaleogeographie::PaintBox1MouseMove);
    connect(PaintBox1, &TPaintBox::MouseUp, this, &TPaleogeographie::PaintBox1MouseUp);
    connect(CheckBox1, &QCheckBox::clicked, this, &TPaleogeographie::CheckBox1Click);
    // activated fires only on the user's choice, not on setCurrentIndex, so the programmatic
    // selection in FormShow neither saves the choice nor loads the model a second time.
    connect(ComboBox1, &QComboBox::activated, this, &TPaleogeographie::ComboBox1Change);
    // When a background read ends, modelLoaded runs in the GUI thread to store its result.
    connect(&m_loading, &QFutureWatcher<LoadedPlateModel>::finished, this, &TPaleogeographie::modelLoaded);
    connect(BitBtn2, &QPushButton::clicked, this, &TPaleogeographie::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TPaleogeographie::BitBtn1Click);
    // A layer change hides a hover tip, which may describe a mark no longer drawn, but leaves a
    // tip kept by a click.
    connect(Panel2, &TLayerPanel::changed, this, [this] {
        if (!m_tipKept)
            LabelInfo->hide();
        PaintBox1->update();
    });
    connect(Panel2, &TLayerPanel::myPlaceAsked, this, &TPaleogeographie::BtnMonLieuClick);
    connect(BtnFilm, &QPushButton::clicked, this, &TPaleogeographie::BtnFilmClick);
    updateCursor();
    retranslate();
}

TPaleogeographie::~TPaleogeographie() = default;

void TPaleogeographie::retranslate()
{
    setWindowTitle(tr("Paléogéographie"));
    CheckBox1->setText(tr("Carte à plat"));
    CheckBox1->setToolTip(tr("Le monde entier sur une carte (projection de Mollweide)"));
    ComboBox1->setToolTip(tr("Modèle de plaques tectoniques : il reste le même quelle que soit la date"));
    ComboBox1->setAccessibleName(tr("Modèle"));
    // Both bounds are checked because the combo is filled only once FormShow has read the list;
    // before that, count is 0 and nothing is renamed.
    for (int i = 0; i < ComboBox1->count() && size_t(i) < m_models.size(); ++i)
        ComboBox1->setItemText(i, PlateModelTitle(m_models[size_t(i)]));
    BitBtn2->setText(tr("Origine"));
    BitBtn2->setToolTip(tr("Remet le globe dans sa position de départ"));
    BitBtn1->setText(tr("Exporter..."));
    BitBtn1->setToolTip(tr("Enregistre la vue en image PNG ou en dessin SVG"));
    BtnFilm->setText(tr("Exporter un film..."));
    BtnFilm->setToolTip(tr("Enregistre le mouvement des continents entre deux dates, en GIF animé ou en vidéo MP4"));
    SaveDialog1.Title = tr("Exporter la vue");
    SaveDialog1.Filter = PalaeoExportFilter();
    // The texts written on the picture (the model, the messages, the legend)
    // are written at each paint.
    PaintBox1->update();
}

void TPaleogeographie::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TPaleogeographie::FollowDate(double date)
{
    m_picture.setDate(date);
    if (isVisible())
        PaintBox1->update(); // painted once for however many dates come before it
}

void TPaleogeographie::SetEvents(const EventTable& events)
{
    Panel2->setEvents(events);
}

void TPaleogeographie::FormShow()
{
    // Runs on every show, but only the first does any work; a failed read also counts as read, so
    // its error box is not repeated.
    if (m_modelRead)
        return;
    m_modelRead = true;
    try {
        m_models = ReadPlateModelList(m_programFolder);
    } catch (const PalaeoError& e) {
        // Said once; the globe then stays plain, with the reason written on it.
        m_picture.setModelError(e.message());
        ComboBox1->setEnabled(false);
        ShowErrorMessage(e.message(), this);
        return;
    }
    m_picture.setModelList(m_models);
    for (const PlateModelEntry& entry : m_models)
        ComboBox1->addItem(PlateModelTitle(entry), entry.id);
    // FirstPlateModel picks the index from the list and the saved id; m_chosen is still -1, so
    // showModel is always reached for it.
    const int first = int(FirstPlateModel(m_models, SavedPlateModelChoice()));
    ComboBox1->setCurrentIndex(first);
    showModel(first);
}

void TPaleogeographie::showModel(int index)
{
    // m_chosen is set first so that modelLoaded, when a read finishes, shows whatever was chosen
    // last; index must lie within m_models.
    m_chosen = index;
    const PlateModelEntry& entry = m_models[size_t(index)];
    // Three cases by id: a model already read is shown at once, a failed one shows its error, any
    // other gets a loading state and a background read.
    if (const auto read = m_loaded.find(entry.id); read != m_loaded.end()) {
        m_picture.setModel(read->second);
    } else if (const auto failed = m_failed.find(entry.id); failed != m_failed.end()) {
        // Said once for each model; the globe then stays plain, with the
        // reason written on it.
        m_picture.setModelError(failed->second.error, entry);
        PaintBox1->update();
        if (!failed->second.said) {
            failed->second.said = true;
            ShowErrorMessage(failed->second.error, this);
        }
        return;
    } else {
        m_picture.setModelLoading(entry);
        // One read runs at a time. If the user picks A and then B while A is still being read, B
        // only shows as loading; when A ends, modelLoaded calls showModel with B still chosen, and
        // B's read starts then.
        if (!m_loading.isRunning())
            m_loading.setFuture(QtConcurrent::run(TryLoadPlateModel, entry));
    }
    PaintBox1->update();
}

void TPaleogeographie::modelLoaded()
{
    const LoadedPlateModel done = m_loading.result();
    // A null model means the read failed; its error is stored with said false, so showModel raises
    // the box once for it.
    if (done.model)
        m_loaded[done.id] = done.model;
    else
        m_failed[done.id] = {done.error, false};
    // The model chosen is shown, or read in its turn when the user chose
    // another one meanwhile.
    showModel(m_chosen);
}

void TPaleogeographie::ComboBox1Change(int index)
{
    // Reselecting the model already shown does nothing, and an index outside the list is refused
    // before it is used.
    if (index < 0 || size_t(index) >= m_models.size() || index == m_chosen)
        return;
    // The choice is saved before the model is shown, so it is the first model at the next run even
    // if its read fails.
    SavePlateModelChoice(m_models[size_t(index)].id);
    showModel(index);
}

void TPaleogeographie::PaintBox1Paint(QPainter& painter)
{
    m_picture.paint(painter, QRectF(PaintBox1->rect()));
}

void TPaleogeographie::PaintBox1MouseDown(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // m_lastMouse follows the drag step by step, while m_pressedAt stays at the press to measure
    // whether the press became a drag.
    m_pressedAt = m_lastMouse = event->position().toPoint();
    m_moved = false;
    // Only the globe turns: on the flat map, or while a Mon lieu click is awaited, a press can
    // only end as a click.
    m_dragging = !m_picture.flat() && !m_placing;
    updateCursor();
}

void TPaleogeographie::PaintBox1MouseMove(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton)) {
        // Hovering says what lies under the pointer, unless a tip is kept.
        if (!m_tipKept)
            showTip(Panel2->tipAt(at), at);
        return;
    }
    // Once the pointer goes beyond the platform's drag distance, measured from the press as a
    // Manhattan length, the press counts as a drag until release. With a distance of 10, moving 6
    // right and 5 down gives 11 and counts.
    if ((at - m_pressedAt).manhattanLength() > QApplication::startDragDistance())
        m_moved = true;
    if (!m_dragging || !m_moved)
        return;
    // The globe turns by the step from the previous point to this one, not from the press, so each
    // move adds only its own increment.
    m_picture.dragGlobe(QRectF(PaintBox1->rect()), m_lastMouse, at);
    m_lastMouse = at;
    if (!m_tipKept)
        LabelInfo->hide();
    PaintBox1->update();
}

void TPaleogeographie::PaintBox1MouseUp(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    // Only a release without a drag is a click, so turning the globe never keeps or lets go of a
    // tip.
    if (!m_moved)
        clickAt(event->position().toPoint());
    updateCursor();
}

void TPaleogeographie::clickAt(QPoint at)
{
    // Placing lasts one click, wherever it lands; a click off the globe, or when the globe is not
    // at 0 Ma, leaves Mon lieu unchanged.
    if (m_placing) {
        m_placing = false;
        if (const std::optional<GeoPlace> place = placeTodayAt(at)) {
            // The name of an existing place is kept; only its position is replaced.
            const QString name = Panel2->myPlace() ? Panel2->myPlace()->name : QString();
            Panel2->setMyPlace(MyPlace{name, *place});
        }
        return;
    }
    // A click keeps the tip of what it points at; the next click lets it go.
    if (m_tipKept) {
        m_tipKept = false;
        LabelInfo->hide();
        return;
    }
    const QString tip = Panel2->tipAt(at);
    showTip(tip, at);
    // An empty tip is not kept, so clicking on nothing leaves hovering active.
    m_tipKept = !tip.isEmpty();
}

void TPaleogeographie::showTip(const QString& text, QPoint at)
{
    if (text.isEmpty()) {
        LabelInfo->hide();
        return;
    }
    LabelInfo->setText(text);
    LabelInfo->adjustSize();
    // Beside the pointer, kept inside the picture.
    QPoint place = at + QPoint(14, 14);
    if (place.x() + LabelInfo->width() > PaintBox1->width())
        place.setX(std::max(0, at.x() - 14 - LabelInfo->width()));
    if (place.y() + LabelInfo->height() > PaintBox1->height())
        place.setY(std::max(0, at.y() - 14 - LabelInfo->height()));
    LabelInfo->move(place);
    LabelInfo->show();
    LabelInfo->raise();
}

bool TPaleogeographie::globeShowsToday() const
{
    // Today's Earth as the date readout writes it: 0 to the thousandth of a Ma.
    return !m_picture.flat() && std::abs(m_picture.date()) < 0.0005;
}

std::optional<GeoPlace> TPaleogeographie::placeTodayAt(QPoint at) const
{
    if (!globeShowsToday())
        return std::nullopt;
    // The pixel is taken back through the inverse of the frame's transform into the unit
    // coordinates that globeView works in; when pointAt finds no point there, there is no place.
    const PalaeoFrame frame = FrameOf(QRectF(PaintBox1->rect()), m_picture.projection());
    const QPointF unit = frame.toPixels.inverted().map(QPointF(at));
    const std::optional<Vec3> point = m_picture.globeView().pointAt(unit.x(), unit.y());
    if (!point)
        return std::nullopt;
    return GeoPlace{LatitudeOf(*point), LongitudeOf(*point)};
}

void TPaleogeographie::BtnMonLieuClick()
{
    // The dialog is made on the first click and reused for every later one.
    if (!m_monLieu)
        m_monLieu = new TMonLieu(this);
    // It is told whether the globe shows 0 Ma, the only case in which placeTodayAt can find a
    // place.
    m_monLieu->setPlace(Panel2->myPlace(), globeShowsToday());
    if (m_monLieu->exec() != QDialog::Accepted)
        return;
    switch (m_monLieu->choice()) {
    case TMonLieu::Typed:
        Panel2->setMyPlace(m_monLieu->place());
        break;
    case TMonLieu::Cleared:
        Panel2->setMyPlace(std::nullopt);
        break;
    case TMonLieu::OnGlobe:
        // OnGlobe only arms the next click; the place itself is set in clickAt.
        m_placing = true;
        updateCursor();
        break;
    }
}

void TPaleogeographie::CheckBox1Click()
{
    m_picture.setFlat(CheckBox1->isChecked());
    // A drag in progress ends when the view switches, so a release on the map turns nothing.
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
    // The proposed file name carries the date text, so views saved at different dates get
    // different names.
    SaveDialog1.FileName = tr("Paléogéographie %1").arg(m_picture.dateText());
    if (!SaveDialog1.Execute(this))
        return;
    QString fileName = SaveDialog1.FileName;
    const PalaeoFileFormat format = ChooseExportFormat(fileName, SaveDialog1.FilterIndex);
    SaveView(fileName, format);
}

bool TPaleogeographie::SaveView(const QString& fileName, PalaeoFileFormat format)
{
    // The wait cursor covers only the write and is restored before any error box shows.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The picture is written at the box's current size, so the file has the proportions seen on
    // screen.
    const bool saved = SavePalaeoPicture(m_picture, PaintBox1->size(), format, fileName);
    QApplication::restoreOverrideCursor();
    if (!saved)
        ShowErrorMessage(tr("Impossible d'écrire dans %1").arg(fileName), this);
    return saved;
}

void TPaleogeographie::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placed beside the main window on the first show only; later shows keep wherever the user
    // moved it.
    if (!m_placed && m_mainWindow) {
        PlaceBesideMainWindow(this, m_mainWindow);
        m_placed = true;
    }
    FormShow();
}

void TPaleogeographie::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Emitted after the base handler, on each close that reaches this window.
    Q_EMIT FormClose();
}

void TPaleogeographie::updateCursor()
{
    // A cross while a Mon lieu click is awaited, the default cursor on the map, which cannot be
    // dragged, and a hand on the globe, closed during a drag.
    if (m_placing)
        PaintBox1->setCursor(Qt::CrossCursor);
    else if (m_picture.flat())
        PaintBox1->unsetCursor();
    else
        PaintBox1->setCursor(m_dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

PalaeoLayer* TPaleogeographie::AddLayer(std::unique_ptr<PalaeoLayer> layer)
{
    // The picture takes ownership; the pointer returned stays usable while the picture holds the
    // layer.
    PalaeoLayer* added = m_picture.addLayer(std::move(layer));
    PaintBox1->update();
    return added;
}

void TPaleogeographie::BtnFilmClick()
{
    FilmSource source;
    // Every frame is painted by the picture the window shows, at the frame's
    // date: the globe turned as it is or the map, and whatever layers the
    // picture has at that moment, the date written on it.
    source.paintFrame = [this](double date, QSize size) { return m_picture.frameImage(date, size); };
    source.endDate = m_picture.date();
    // The film ends at the date shown and starts 100 Ma earlier, but never before EarliestDate; at
    // -66 it starts at -166.
    source.startDate = std::max(EarliestDate, source.endDate - 100);
    // The description is a callback, so it is worked out when the dialog asks for it, from the
    // view as it is then.
    source.viewText = [this] {
        return (m_picture.flat() ? tr("Carte à plat, calques comme affichés ; %1")
                                 : tr("Globe tourné comme à l'écran, calques comme affichés ; %1"))
            .arg(m_picture.modelText());
    };
    source.fileStem = tr("Paléogéographie");
    // The dialog is modal and lives only for this call; the lambdas capture this, which outlives
    // it.
    TExportFilm dialog(m_documentsFolder, this);
    dialog.setSource(source);
    dialog.exec();
}
