/*
 * An item delegate that edits grid cells with a frameless QLineEdit and passes every edit and key
 * to a TCellEditorHost. createEditor stores the cell's text as it was on entry in a property. It
 * wires textChanged through the host's storableText check to editorTextChanged, and gives colour
 * cells a swatch action. eventFilter intercepts key presses in the editor for Escape and for
 * replacing characters. initStyleOption adds a swatch to painted colour cells, and isTextCut and
 * helpEvent use the same styled option to choose a cell's tool tip.
 */
#include "editor/CellDelegate.h"

#include "common/ColourText.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolTip>

namespace {

// The property under which the editor keeps the cell's text at creation; Escape reads it back.
const char* const OriginalTextProperty = "originalText";
// Side in pixels, used both for the pixmap and for the decoration size of painted cells.
constexpr int SwatchSize = 12;

// A square of the colour a text stands for, framed so that white shows on
// white; an empty frame for a text that is no colour.
QIcon colourSwatch(const QString& text)
{
    QPixmap pixmap(SwatchSize, SwatchSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const std::optional<quint32> rgb = RgbOfColourText(text);
    if (rgb)
        painter.fillRect(pixmap.rect(), QColor::fromRgb(QRgb(*rgb)));
    painter.setPen(QColor(96, 96, 96));
    // Shrunk by one pixel so that the right and bottom edges of the 1-pixel pen fall inside the 12
    // by 12 pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

TCellDelegate::TCellDelegate(TCellEditorHost& host, QObject* parent)
    : QStyledItemDelegate(parent), m_host(host)
{
}

QWidget* TCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setProperty(OriginalTextProperty, index.data(Qt::EditRole).toString());
    // A persistent index follows the cell if rows move and turns invalid if the cell is removed,
    // which the lambda checks before doing anything.
    const QPersistentModelIndex cell(index);
    TCellEditorHost* host = &m_host;
    // The delegate is the context object, so the connection ends when the delegate is destroyed;
    // the host is captured by pointer because a lambda cannot capture the reference member.
    connect(editor, &QLineEdit::textChanged, this, [host, cell, editor](const QString& text) {
        if (!cell.isValid())
            return;
        QString hint;
        const QString kept = host->storableText(text, hint);
        if (kept != text) {
            // Setting the kept text comes back here with a text that fits.
            const int cursor = editor->cursorPosition() - int(text.size() - kept.size());
            editor->setText(kept);
            editor->setCursorPosition(qBound(0, cursor, int(kept.size())));
            editor->setToolTip(hint);
            host->showHint(cell, hint);
            return;
        }
        // Only text the host accepts as it stands reaches the cell; a replaced text returns early
        // and arrives here on the nested call.
        host->editorTextChanged(cell, text);
    });
    if (m_host.isColourCell(index)) {
        // The swatch of the typed colour, which opens the colour chooser.
        QAction* swatch = editor->addAction(colourSwatch(index.data(Qt::EditRole).toString()), QLineEdit::LeadingPosition);
        swatch->setObjectName(QStringLiteral("ChoisirCouleurCellule"));
        swatch->setToolTip(tr("Choisir la couleur"));
        // The action is the context object, so this connection ends with the swatch.
        connect(editor, &QLineEdit::textChanged, swatch, [swatch](const QString& text) { swatch->setIcon(colourSwatch(text)); });
        connect(swatch, &QAction::triggered, this, [host] { host->chooseColour(); });
    }
    m_host.editorCreated(editor, index);
    return editor;
}

void TCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The host hears of it before the base class disposes of the editor, so it can drop any
    // pointer it holds.
    m_host.editorDestroyed(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}

void TCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // The cell follows the editor; giving the editor its own text back
    // would only move its cursor to the end.
    if (line && line->text() != text)
        line->setText(text);
}

void TCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Called when the view commits; the cell has already had each change through
    // editorTextChanged.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void TCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Empty colour cells get no swatch; a non-empty text that is no colour gets the empty frame.
    if (!m_host.isColourCell(index) || option->text.isEmpty())
        return;
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->icon = colourSwatch(option->text);
    option->decorationSize = QSize(SwatchSize, SwatchSize);
}

bool TCellDelegate::isTextCut(const QStyleOptionViewItem& option, const QModelIndex& index, const QWidget* view) const
{
    // A copy, so that filling in the text and font leaves the caller's option untouched.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.text.isEmpty())
        return false;
    // The room the style gives the text of a cell, less the margins it keeps
    // on both sides when it draws it.
    const QStyle* style = view ? view->style() : QApplication::style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
    // With a focus-frame margin of 2, the margin is 3, so a text fits when its advance is at most
    // the room's width less 6.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return cell.fontMetrics.horizontalAdvance(cell.text) > room.width() - 2 * margin;
}

bool TCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                              const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !view)
        return false;
    // A cell too narrow for its text shows the whole text; the others show
    // the grid's hint.
    const bool cut = index.isValid() && isTextCut(option, index, view);
    QToolTip::showText(event->globalPos(), cut ? index.data(Qt::DisplayRole).toString() : view->toolTip(),
                       view->viewport(), option.rect);
    // Returns true for every tool tip, so the base delegate never shows its own; an empty grid
    // hint hides the tip.
    return true;
}

bool TCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* line = qobject_cast<QLineEdit*>(object);
    if (line && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The host sees every key press, Escape included, before the editor acts on it.
        m_host.keyDown(key);
        if (key->key() == Qt::Key_Escape) {
            // Restoring the text fires textChanged, so the original text goes back into the cell
            // as well.
            line->setText(line->property(OriginalTextProperty).toString());
            line->selectAll();
            return true;
        }
        // Only keys that produce exactly one character are offered for replacement; keys with no
        // text or with several characters go on unchanged.
        if (key->text().size() == 1) {
            const QChar typed = key->text().at(0);
            const QChar kept = m_host.keyPress(typed);
            if (kept != typed) {
                // Only a comma gets its own key code; other replacements carry Key_unknown, with
                // the character as their text. The replacement is sent synchronously and passes
                // through this filter again.
                QKeyEvent replaced(QEvent::KeyPress, kept == u',' ? int(Qt::Key_Comma) : int(Qt::Key_unknown),
                                   key->modifiers(), QString(kept));
                QCoreApplication::sendEvent(line, &replaced);
                return true;
            }
        }
    }
    // The base filter keeps its handling of Tab, Enter and loss of focus for every event not
    // consumed above.
    return QStyledItemDelegate::eventFilter(object, event);
}
