#include "editor/CellDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolTip>

namespace {
const char* const OriginalTextProperty = "originalText";
}

TCellDelegate::TCellDelegate(TCellEditorHost& host, QObject* parent)
    : QStyledItemDelegate(parent), m_host(host)
{
}

QWidget* TCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setProperty(OriginalTextProperty, index.data(Qt::EditRole).toString());
    const QPersistentModelIndex cell(index);
    TCellEditorHost* host = &m_host;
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
            QToolTip::showText(editor->mapToGlobal(QPoint(0, editor->height())), hint, editor);
            return;
        }
        host->editorTextChanged(cell, text);
    });
    m_host.editorCreated(editor, index);
    return editor;
}

void TCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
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
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

bool TCellDelegate::isTextCut(const QStyleOptionViewItem& option, const QModelIndex& index, const QWidget* view) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.text.isEmpty())
        return false;
    // The room the style gives the text of a cell, less the margins it keeps
    // on both sides when it draws it.
    const QStyle* style = view ? view->style() : QApplication::style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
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
    return true;
}

bool TCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* line = qobject_cast<QLineEdit*>(object);
    if (line && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        m_host.keyDown(key);
        if (key->key() == Qt::Key_Escape) {
            line->setText(line->property(OriginalTextProperty).toString());
            line->selectAll();
            return true;
        }
        if (key->text().size() == 1) {
            const QChar typed = key->text().at(0);
            const QChar kept = m_host.keyPress(typed);
            if (kept != typed) {
                QKeyEvent replaced(QEvent::KeyPress, kept == u',' ? int(Qt::Key_Comma) : int(Qt::Key_unknown),
                                   key->modifiers(), QString(kept));
                QCoreApplication::sendEvent(line, &replaced);
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
