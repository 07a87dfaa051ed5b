/*
 * The main window of the data-set editor. It builds a panel holding a TEditorGrid, a hidden list
 * view, the File, Edit and language menus with a popup copy of the Edit items, and its dialogs,
 * then writes every text in retranslate. The grid's callbacks lead to the window's handlers, and
 * its storable-text check uses the IniFile of the kind open. openFile keeps one IniFile for each
 * kind (scale, event, catalogue), loads its rows into the grid and the list, and shows the menu
 * items that fit that kind. On first show the window is sized and centred once its frame is known,
 * and the bundled catalogue of the current language is opened.
 */
#include "editor/EditU1.h"

#include "common/BundledDataSet.h"
#include "common/DataKeys.h"
#include "common/ProgramFolder.h"
#include "common/Translations.h"
#include "editor/EditorGrid.h"
#include "editor/GridCells.h"
#include "editor/RowStore.h"
#include "platform/controls/Fonts.h"
#include "platform/dialogs/FileDialogLanguage.h"
#include "platform/dialogs/LanguageMenu.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/dialogs/OpenPictureDialog.h"
#include "platform/ini/IniFile.h"

#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QListView>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The outer size, frame included; the constructor uses it as the inner size until placeWindow can
// subtract the frame.
constexpr QSize OuterSize(1000, 700);

// Items are created without text; retranslate fills it in, so they follow every language change.
QAction* addItem(QMenu* menu, const char* objectName)
{
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

} // namespace

TForm1::TForm1(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("Form1"));
    setFont(WindowFont());
    resize(OuterSize);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(10, 10, 10, 10);
    setCentralWidget(Panel1);

    StringGrid1 = new TEditorGrid(GridColumnCount, Panel1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setFrameShadow(QFrame::Sunken);
    // The window watches the grid's resizes to fit its columns again, through eventFilter.
    StringGrid1->installEventFilter(this);
    panelLayout->addWidget(StringGrid1);
    StringGrid1->OnKeyDown = [this](QKeyEvent* event) { StringGrid1KeyDown(event); };
    StringGrid1->OnKeyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
    StringGrid1->OnSetEditText = [this](int col, int row, const QString& text) { StringGrid1SetEditText(col, row, text); };
    StringGrid1->OnSelectCell = [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); };
    // With no file of the current kind open, the text is kept as typed.
    StringGrid1->OnStorableText = [this](const QString& text, QString& hint) {
        const IniFile* ini = currentIni();
        return ini ? StorableCellText(*ini, text, &hint) : text;
    };
    StringGrid1->OnChooseColour = [this] { Choisircouleur1Click(); };

    ListBox1 = new QListView(this);
    // A list of texts without an item object each: a large file lists fast.
    ListBox1->setModel(new QStringListModel(ListBox1));
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // The list holds the first cell of each row in date order; it is never laid out or shown.
    ListBox1->hide();

    // Menus and dialogs must exist before retranslate writes their texts.
    createMenus();
    createDialogs();
    retranslate();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createMenus()
{
    Fichier1 = menuBar()->addMenu(QString());
    Fichier1->setObjectName(QStringLiteral("Fichier1"));
    OuvrirDonnes1 = addItem(Fichier1, "OuvrirDonnes1");
    Quitter1 = addItem(Fichier1, "Quitter1");

    Ed1 = menuBar()->addMenu(QString());
    Ed1->setObjectName(QStringLiteral("Ed1"));
    Insreraprs2 = addItem(Ed1, "Insreraprs2");
    Supprimerligne1 = addItem(Ed1, "Supprimerligne1");
    Choisircouleur1 = addItem(Ed1, "Choisircouleur1");
    ChoisirImage2 = addItem(Ed1, "ChoisirImage2");
    ChoisirLienBiosphre1 = addItem(Ed1, "ChoisirLienBiosphre1");
    ChoisirImagePalo2 = addItem(Ed1, "ChoisirImagePalo2");
    ChoisirLienPalo1 = addItem(Ed1, "ChoisirLienPalo1");
    ChoisirfichierEchelle1 = addItem(Ed1, "ChoisirfichierEchelle1");
    ChoisirFichierEvnement1 = addItem(Ed1, "ChoisirFichierEvnement1");
    EditerlefichierEchelle1 = addItem(Ed1, "EditerlefichierEchelle1");
    EditerlefichierEvnement1 = addItem(Ed1, "EditerlefichierEvnement1");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Insreraprs1 = addItem(PopupMenu1, "Insreraprs1");
    Supprimer1 = addItem(PopupMenu1, "Supprimer1");
    Choisircouleur2 = addItem(PopupMenu1, "Choisircouleur2");
    Choisirimage1 = addItem(PopupMenu1, "Choisirimage1");
    ChoisirlienBiosphre2 = addItem(PopupMenu1, "ChoisirlienBiosphre2");
    ChoisirImagePalo1 = addItem(PopupMenu1, "ChoisirImagePalo1");
    ChoisirlienPalo2 = addItem(PopupMenu1, "ChoisirlienPalo2");
    ChoisirFichierEchelle2 = addItem(PopupMenu1, "ChoisirFichierEchelle2");
    ChoisirfichierEvnement2 = addItem(PopupMenu1, "ChoisirfichierEvnement2");
    EditerlefichierEchelle2 = addItem(PopupMenu1, "EditerlefichierEchelle2");
    EditerlefichierEvnement2 = addItem(PopupMenu1, "EditerlefichierEvnement2");
    StringGrid1->setPopupMenu(PopupMenu1);

    Langue1 = new TLanguageMenu(this);
    menuBar()->addMenu(Langue1);
    connect(Langue1, &TLanguageMenu::chosen, this, &TForm1::Langue1Choose);

    connect(OuvrirDonnes1, &QAction::triggered, this, &TForm1::OuvrirDonnes1Click);
    connect(Quitter1, &QAction::triggered, this, &TForm1::Quitter1Click);
    // Each menu item and its popup copy share one handler; the image, link and file items pass the
    // action, so that one handler can tell which was chosen.
    for (QAction* item : {Insreraprs2, Insreraprs1})
        connect(item, &QAction::triggered, this, &TForm1::Insreraprs1Click);
    for (QAction* item : {Supprimerligne1, Supprimer1})
        connect(item, &QAction::triggered, this, &TForm1::Supprimer1Click);
    for (QAction* item : {Choisircouleur1, Choisircouleur2})
        connect(item, &QAction::triggered, this, &TForm1::Choisircouleur1Click);
    for (QAction* item : {ChoisirImage2, Choisirimage1, ChoisirImagePalo2, ChoisirImagePalo1})
        connect(item, &QAction::triggered, this, [this, item] { Choisirimage1Click(item); });
    for (QAction* item : {ChoisirLienBiosphre1, ChoisirlienBiosphre2, ChoisirLienPalo1, ChoisirlienPalo2})
        connect(item, &QAction::triggered, this, [this, item] { ChoisirLienBiosphre1Click(item); });
    for (QAction* item : {ChoisirfichierEchelle1, ChoisirFichierEchelle2, ChoisirFichierEvnement1, ChoisirfichierEvnement2})
        connect(item, &QAction::triggered, this, [this, item] { ChoisirfichierEchelle1Click(item); });
    for (QAction* item : {EditerlefichierEchelle1, EditerlefichierEchelle2})
        connect(item, &QAction::triggered, this, &TForm1::EditerlefichierEchelle1Click);
    for (QAction* item : {EditerlefichierEvnement1, EditerlefichierEvnement2})
        connect(item, &QAction::triggered, this, &TForm1::EditerlefichierEvnement1Click);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TForm1::retranslate()
{
    showTitle();
    if (ColorDialog1) {
        // The toolkit's own title, from its catalogue: the colour chooser
        // writes it only when it is made.
        static const char* const ColourDialogTitle = "Select Color";
        ColorDialog1->setWindowTitle(QColorDialog::tr(ColourDialogTitle));
    }
    StringGrid1->setToolTip(tr("Clic droit pour éditer"));
    Fichier1->setTitle(tr("Fichier"));
    OuvrirDonnes1->setText(tr("Ouvrir Données"));
    Quitter1->setText(tr("Quitter"));
    Ed1->setTitle(tr("Edition"));
    Insreraprs2->setText(tr("Insérer après"));
    Supprimerligne1->setText(tr("Supprimer ligne"));
    Choisircouleur1->setText(tr("Choisir couleur"));
    ChoisirImage2->setText(tr("Choisir Image Biosphère"));
    ChoisirLienBiosphre1->setText(tr("Choisir Lien Biosphère"));
    ChoisirImagePalo2->setText(tr("Choisir Image Paléo."));
    ChoisirLienPalo1->setText(tr("Choisir Lien Paléo."));
    ChoisirfichierEchelle1->setText(tr("Choisir fichier Echelle"));
    ChoisirFichierEvnement1->setText(tr("Choisir fichier Evénement"));
    EditerlefichierEchelle1->setText(tr("Editer le fichier Echelle"));
    EditerlefichierEvnement1->setText(tr("Editer le fichier Evénement"));
    Insreraprs1->setText(tr("Insérer après"));
    Supprimer1->setText(tr("Supprimer ligne"));
    Choisircouleur2->setText(tr("Choisir couleur"));
    Choisirimage1->setText(tr("Choisir image Biosphère"));
    ChoisirlienBiosphre2->setText(tr("Choisir lien Biosphère"));
    ChoisirImagePalo1->setText(tr("Choisir Image Paléo."));
    ChoisirlienPalo2->setText(tr("Choisir lien Paléo."));
    ChoisirFichierEchelle2->setText(tr("Choisir fichier Echelle"));
    ChoisirfichierEvnement2->setText(tr("Choisir fichier Evénement"));
    EditerlefichierEchelle2->setText(tr("Editer le fichier Echelle"));
    EditerlefichierEvnement2->setText(tr("Editer le fichier Evénement"));
    // The headers depend on FileKind, so they are rewritten for the kind open.
    StringGrid1->cells()->setHeaders(KindHeaders(FileKind));
}

void TForm1::showTitle()
{
    // A null name means no file was opened yet; an empty but non-null name still gets the form
    // with dashes.
    setWindowTitle(m_openName.isNull() ? tr("Editeur Quelmar") : tr("Editeur Quelmar - %1 -").arg(m_openName));
}

void TForm1::Langue1Choose(Language language)
{
    // Choosing the language already in use does nothing, and nothing is saved either.
    if (language == CurrentLanguage())
        return;
    UseLanguage(language, TessaronCatalogue);
    // Saved whatever UseLanguage returned, so a catalogue that could not be read does not stop the
    // choice being kept.
    SaveLanguage(language);
}

void TForm1::createDialogs()
{
    OpenPictureDialog1 = new TOpenPictureDialog(this);
    OpenPictureDialog1->setObjectName(QStringLiteral("OpenPictureDialog1"));

    ColorDialog1 = new QColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->setOption(QColorDialog::DontUseNativeDialog, true);

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog, true);
    OpenDialog1->setOption(QFileDialog::ReadOnly, false);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setNameFilter(QStringLiteral("Html (*.htm *.html)"));
    MakeFileDialogSpeakOurLanguage(*OpenDialog1);

    // A data-set file may be named before it exists; the first row written
    // creates it.
    OpenDialog2 = new QFileDialog(this);
    OpenDialog2->setObjectName(QStringLiteral("OpenDialog2"));
    OpenDialog2->setOption(QFileDialog::DontUseNativeDialog, true);
    OpenDialog2->setFileMode(QFileDialog::AnyFile);
    OpenDialog2->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog2->setNameFilter(QStringLiteral("Ini (*.ini)"));
    MakeFileDialogSpeakOurLanguage(*OpenDialog2);
}

void TForm1::FormCreate()
{
    SectionName.clear();
}

void TForm1::FormShow()
{
    // The grid takes focus before the catalogue is loaded into it.
    StringGrid1->setFocus();
    OpenCatalogue();
}

void TForm1::FormResize()
{
    FitColumns();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The flag makes placement and opening the catalogue happen on the first show only, not on a
    // later restore.
    if (m_shown)
        return;
    m_shown = true;
    // 25 attempts 20 ms apart: after about half a second the frame is used as it then is, possibly
    // empty.
    placeWindow(25);
    FormShow();
}

void TForm1::placeWindow(int attempts)
{
    // 1000 x 700 frame included, centred. The window manager adds the frame
    // a moment after the window is shown, so look again until it is known.
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isEmpty() && attempts > 0) {
        QTimer::singleShot(20, this, [this, attempts] { placeWindow(attempts - 1); });
        return;
    }
    // With a frame of 2 by 30, the inside becomes 998 by 670, so the whole window is 1000 by 700.
    resize(OuterSize - frame);
    if (QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        // A window's move places its frame, so the frame's top left lands half the outer size
        // before the centre of the available area.
        move(available.center() - QPoint(OuterSize.width() / 2, OuterSize.height() / 2));
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StringGrid1 && event->type() == QEvent::Resize)
        FormResize();
    return QMainWindow::eventFilter(watched, event);
}

QString TForm1::folder() const
{
    // Always ends with a separator, so that folder().size() is the length of the prefix that
    // OpenCatalogue cuts.
    return m_programFolder.endsWith(u'/') ? m_programFolder : m_programFolder + u'/';
}

void TForm1::OpenCatalogue()
{
    // The bundled catalogue of the language spoken, which names that
    // language's files: Tessaron edits the set the user reads.
    const QString catalogue = BundledDataSetOf(LanguageCode(CurrentLanguage()), folder()).catalogue;
    // When the catalogue path starts with folder(), cutting that many characters leaves the name
    // relative to it, which openFile joins back to the folder.
    openFile(TFileKind::Catalogue, catalogue.mid(folder().size()));
}

void TForm1::OpenScaleFile(const QString& name)
{
    openFile(TFileKind::Scale, name);
}

void TForm1::OpenEventFile(const QString& name)
{
    openFile(TFileKind::Event, name);
}

void TForm1::openFile(TFileKind kind, const QString& name)
{
    // The name is in the title before the file is read, and stays there even when reading is
    // refused.
    m_openName = name;
    showTitle();
    // A reference to the member slot, so the new IniFile replaces the one of that kind while the
    // files of the other kinds stay open.
    std::unique_ptr<IniFile>& slot = kind == TFileKind::Scale ? ScaleIni
        : kind == TFileKind::Event                            ? EventIni
                                                              : CatalogueIni;
    // Names written on Windows ("Data\Echelle.ini") are found here too.
    slot = std::make_unique<IniFile>(FullDataPath(folder(), name));
    // LoadGrid tells the kind by which slot holds this pointer, so the slot must be filled first.
    LoadGrid(slot.get());
    UpdateMenus();
    ShowErrorMessageIfAny(slot->refusal(), this);
}

IniFile* TForm1::currentIni() const
{
    switch (FileKind) {
    case TFileKind::Scale:
        return ScaleIni.get();
    case TFileKind::Event:
        return EventIni.get();
    case TFileKind::Catalogue:
        return CatalogueIni.get();
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

void TForm1::LoadGrid(IniFile* ini)
{
    if (!ini)
        return;
    // Any pointer other than the scale and event files counts as the catalogue.
    FileKind = ini == ScaleIni.get() ? TFileKind::Scale
        : ini == EventIni.get()      ? TFileKind::Event
                                     : TFileKind::Catalogue;
    QList<QStringList> rows = ReadRowsByDate(*ini, FileKind);
    QStringList sorted;
    sorted.reserve(rows.size());
    for (const QStringList& row : std::as_const(rows))
        sorted.append(row.first());
    static_cast<QStringListModel*>(ListBox1->model())->setStringList(sorted);
    // -1 means no colour column; only scale files have one.
    StringGrid1->setColourColumn(FileKind == TFileKind::Scale ? ColCouleur : -1);
    StringGrid1->cells()->reset(KindHeaders(FileKind), std::move(rows));
    // The columns are sized by what they hold as the file opens; editing
    // and resizing the window keep that measure.
    m_columnContent = StringGrid1->contentWidths();
    FitColumns();

    // Nothing of the previous grid survives, not even a pending row.
    RowModified = false;
    EditedRow = 0;
    StringGrid1->setCurrentCellQuietly(SectionColumn, 0);
    // SectionName and the stored cells record what row 0 held before any edit.
    SectionName = StringGrid1->cells()->cell(SectionColumn, 0);
    m_selectedRow = 0;
    m_selectedCells = StringGrid1->cells()->rowCells(0);
}

void TForm1::FitColumns()
{
    // The columns fill the room beside the vertical scroll bar when the rows
    // need one, so that no horizontal scroll bar appears for a few pixels.
    int width = StringGrid1->width();
    const int rowsHeight = StringGrid1->verticalHeader()->length();
    // Room for rows is the grid's height less its header and a frame on each side: with a height
    // of 600, a header of 24 and a frame of 1, it is 574, so rows 600 tall need the scroll bar.
    const int room = StringGrid1->height() - StringGrid1->horizontalHeader()->sizeHint().height() - 2 * StringGrid1->frameWidth();
    if (rowsHeight > room)
        width -= StringGrid1->verticalScrollBar()->sizeHint().width();

    // ColumnWidths shares the width out from the kind and the measured contents; the result has
    // one entry for each of the GridColumnCount columns.
    const auto widths = ColumnWidths(FileKind, width, m_columnContent);
    for (int c = 0; c < GridColumnCount; ++c) {
        // A column of width 0 is hidden, so that Tab never goes into it.
        StringGrid1->setColumnHidden(c, widths[size_t(c)] <= 0);
        if (widths[size_t(c)] > 0)
            StringGrid1->setColumnWidth(c, widths[size_t(c)]);
    }
}

void TForm1::UpdateMenus()
{
    const bool scale = FileKind == TFileKind::Scale;
    const bool catalogue = FileKind == TFileKind::Catalogue;
    // Colour, image and link items show only for scale files and file items only for the
    // catalogue, so an event file shows neither set.
    for (QAction* item : {Choisircouleur1, Choisircouleur2, ChoisirImage2, Choisirimage1, ChoisirLienBiosphre1,
                          ChoisirlienBiosphre2, ChoisirImagePalo2, ChoisirImagePalo1, ChoisirLienPalo1, ChoisirlienPalo2})
        item->setVisible(scale);
    for (QAction* item : {ChoisirfichierEchelle1, ChoisirFichierEchelle2, ChoisirFichierEvnement1, ChoisirfichierEvnement2,
                          EditerlefichierEchelle1, EditerlefichierEchelle2, EditerlefichierEvnement1, EditerlefichierEvnement2})
        item->setVisible(catalogue);
}
