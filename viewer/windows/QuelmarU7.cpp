#include "viewer/windows/QuelmarU7.h"

#include "common/DateText.h"
#include "common/Translations.h"
#include "platform/controls/Fonts.h"
#include "platform/controls/TScrewPanel.h"
#include "viewer/data/Tables.h"
#include "viewer/time/PeriodPanels.h"
#include "viewer/windows/ScaleListing.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QStringList headers()
{
    static constexpr const char* Headers[] = {
        QT_TRANSLATE_NOOP("TEchelleStrati", "Début (Ma)"), QT_TRANSLATE_NOOP("TEchelleStrati", "Eon"),
        QT_TRANSLATE_NOOP("TEchelleStrati", "Ere"),        QT_TRANSLATE_NOOP("TEchelleStrati", "Systeme"),
        QT_TRANSLATE_NOOP("TEchelleStrati", "série"),      QT_TRANSLATE_NOOP("TEchelleStrati", "Etage")};
    QStringList texts;
    for (const char* header : Headers)
        texts << QCoreApplication::translate("TEchelleStrati", header);
    return texts;
}

// The start of a period as the file writes it ("-0,0042"), with the decimal
// mark of the language when it is not the comma of the files; read back by
// the date rule either way.
QString StartText(const QString& start)
{
    const QString mark = LocaleInUse().decimalPoint();
    return mark == u"," ? start : QString(start).replace(u',', mark);
}

// The grid's cells are drawn by the window (the header by the grid).
class TScaleCellDelegate : public QStyledItemDelegate {
public:
    explicit TScaleCellDelegate(TEchelleStrati* window) : QStyledItemDelegate(window), m_window(window) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_window->StringGrid1DrawCell(*painter, index.column(), index.row() + 1, option.rect, option.state);
    }

private:
    TEchelleStrati* m_window;
};

} // namespace

TEchelleStrati::TEchelleStrati(const ScaleTable& scale, std::function<void(double)> goToDate, QWidget* parent)
    : QDialog(parent), m_scale(scale), m_goToDate(std::move(goToDate))
{
    setObjectName(QStringLiteral("EchelleStrati"));
    // A tool window with a thin caption, not resizable.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());

    ScrewPanel1 = new TScrewPanel(this);
    ScrewPanel1->setObjectName(QStringLiteral("ScrewPanel1"));
    ScrewPanel1->setFixedSize(742, 454);
    ScrewPanel1->setMargin(2);
    ScrewPanel1->setScrewSize(4);

    StringGrid1 = new QTableWidget(1, ScaleGridColumns, ScrewPanel1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(28, 20, 692, 414);
    StringGrid1->verticalHeader()->hide(); // no fixed column
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->horizontalHeader()->setFixedHeight(20);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(100);
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->horizontalHeader()->setHighlightSections(false);
    StringGrid1->setColumnHidden(ScaleGridColumns - 1, true); // the colour
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setTabKeyNavigation(false);
    // Always there, so that the client width the columns are cut to does not
    // depend on the number of periods.
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setItemDelegate(new TScaleCellDelegate(this));
    // A row counts as selected by the user once it is both current and
    // selected: the grid makes a row current without selecting it when it
    // takes the focus, and a click makes it current before selecting it.
    const auto selectCell = [this] {
        const QModelIndex current = StringGrid1->currentIndex();
        if (!current.isValid() || !StringGrid1->selectionModel()->isRowSelected(current.row()))
            return;
        bool canSelect = true;
        StringGrid1SelectCell(current.column(), current.row() + 1, canSelect);
    };
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, selectCell);
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this, selectCell);
    // A list of choices: a double click chooses, as Enter does.
    connect(StringGrid1, &QTableWidget::doubleClicked, this, [this] { Atteindrelapriode1Click(StringGrid1); });

    buildMenus();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(ScrewPanel1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    retranslate();
}

void TEchelleStrati::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TEchelleStrati::retranslate()
{
    setWindowTitle(tr("Echelle stratigraphique"));
    StringGrid1->setAccessibleName(tr("Echelle stratigraphique"));
    StringGrid1->setHorizontalHeaderLabels(headers());
    Fichier1->setTitle(tr("&Fichier"));
    for (QAction* item : {Atteindrelapriode1, Atteindrelapriode2})
        item->setText(tr("Atteindre la période"));
    for (QAction* item : {Quitter1, Quitter2})
        item->setText(tr("Quitter"));
}

void TEchelleStrati::buildMenus()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Fichier1 = MainMenu1->addMenu(QString());
    Fichier1->setObjectName(QStringLiteral("Fichier1"));
    Atteindrelapriode1 = Fichier1->addAction(QString());
    Atteindrelapriode1->setObjectName(QStringLiteral("Atteindrelapriode1"));
    Quitter1 = Fichier1->addAction(QString());
    Quitter1->setObjectName(QStringLiteral("Quitter1"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Atteindrelapriode2 = PopupMenu1->addAction(QString());
    Atteindrelapriode2->setObjectName(QStringLiteral("Atteindrelapriode2"));
    Quitter2 = PopupMenu1->addAction(QString());
    Quitter2->setObjectName(QStringLiteral("Quitter2"));
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(at)); });

    for (QAction* item : {Atteindrelapriode1, Atteindrelapriode2})
        connect(item, &QAction::triggered, this, [this, item] { Atteindrelapriode1Click(item); });
    for (QAction* item : {Quitter1, Quitter2})
        connect(item, &QAction::triggered, this, [this, item] { Quitter1Click(item); });
}

void TEchelleStrati::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
    if (QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TEchelleStrati::FormShow()
{
    SelectedRow = 0;
    StringGrid1->clearSelection();
    StringGrid1->setCurrentIndex(QModelIndex());

    // The client width leaves out the frame and the vertical scroll bar.
    const int client = StringGrid1->width() - 2 * StringGrid1->frameWidth()
        - StringGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, StringGrid1);
    const std::array<int, ScaleGridColumns> widths = ScaleColumnWidths(StringGrid1->width(), client);
    for (int c = 0; c < ScaleGridColumns; ++c)
        StringGrid1->setColumnWidth(c, widths[size_t(c)]);
    StringGrid1->setHorizontalHeaderLabels(headers());

    const QList<int> listed = ListedScaleRows(m_scale);
    StringGrid1->clearContents();
    StringGrid1->setRowCount(int(qMax<qsizetype>(listed.size(), 1)));
    for (int g = 0; g < listed.size(); ++g) {
        const ScaleRow& row = m_scale.StringGrid1[listed[g]];
        for (int c = 0; c < ScaleGridColumns; ++c)
            StringGrid1->setItem(g, c, new QTableWidgetItem(c == 0 ? StartText(row[0]) : row[size_t(c)]));
    }
    StringGrid1->scrollToTop();

    // The period of the current date selected, in the middle of the view.
    const std::optional<int> line = m_date ? ListedLineOfDate(m_scale, listed, *m_date) : std::nullopt;
    if (line) {
        const QModelIndex at = StringGrid1->model()->index(*line, 0);
        StringGrid1->selectionModel()->setCurrentIndex(
            at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        StringGrid1->scrollTo(at, QAbstractItemView::PositionAtCenter);
    }
}

void TEchelleStrati::StringGrid1SelectCell(int, int ARow, bool& CanSelect)
{
    SelectedRow = ARow;
    CanSelect = true;
}

void TEchelleStrati::StringGrid1DrawCell(QPainter& painter, int ACol, int ARow, const QRect& Rect, QStyle::State State)
{
    if (ARow == 0)
        return; // the header draws itself
    // No colour, or one that is not a whole number: white.
    const QColor fill = ColourOfText(Cells(ScaleGridColumns - 1, ARow)).value_or(QColor(Qt::white));
    PaintScaleCell(painter, Rect, Cells(ACol, ARow), fill, State.testFlag(QStyle::State_Selected), StringGrid1->font());
}

QString TEchelleStrati::Cells(int ACol, int ARow) const
{
    if (ARow == 0)
        return headers().value(ACol);
    const QTableWidgetItem* item = StringGrid1->item(ARow - 1, ACol);
    return item ? item->text() : QString();
}

int TEchelleStrati::RowCount() const
{
    return StringGrid1->rowCount() + 1;
}

// The start of the selected period, through the main window's knobs. Nothing
// for the header, an empty row or a start that is not a date; a start that
// reads -1 is a date like any other.
void TEchelleStrati::Atteindrelapriode1Click(QObject*)
{
    const QString start = Cells(0, SelectedRow);
    if (SelectedRow == 0 || start.isEmpty())
        return;
    const std::optional<double> date = ReadDateText(start);
    if (!date)
        return;
    m_goToDate(*date);
    accept();
}

void TEchelleStrati::Quitter1Click(QObject*)
{
    reject();
}

void TEchelleStrati::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Atteindrelapriode1Click(this);
        return;
    }
    QDialog::keyPressEvent(event); // Escape closes
}
