#include "platform/dialogs/FileDialogLanguage.h"

#include "common/Translations.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

namespace {

enum Column { Name, Size, Kind, Modified };

// The file list as the dialog's model gives it, with the size and kind
// columns written in the program's language whatever the system's.
class FrenchFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case Size:
            return files->isDir(source) ? QString()
                                        : LanguageLocale(CurrentLanguage()).formattedDataSize(files->size(source));
        case Kind: {
            if (files->isDir(source))
                return QCoreApplication::translate("FileDialog", "Dossier");
            const QString suffix = files->fileInfo(source).suffix();
            return suffix.isEmpty() ? QCoreApplication::translate("FileDialog", "Fichier")
                                    : QCoreApplication::translate("FileDialog", "Fichier %1").arg(suffix);
        }
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

} // namespace

void MakeFileDialogSpeakOurLanguage(QFileDialog& dialog)
{
    // The list and its model are only there in the toolkit's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setProxyModel(new FrenchFileModel(&dialog));

    // Wide enough to show the four columns of the detailed list side by side.
    dialog.resize(qMax(dialog.width(), 760), qMax(dialog.height(), 460));

    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        const QFontMetrics metrics(header->font());
        // Room for the text, the sort arrow and the margins.
        const int extra = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 16;
        for (int column = Size; column < header->count(); ++column) {
            const QString text = list->model()->headerData(column, Qt::Horizontal).toString();
            const int needed = metrics.horizontalAdvance(text) + extra;
            if (header->sectionSize(column) < needed)
                header->resizeSection(column, needed);
        }
        header->setMinimumSectionSize(metrics.horizontalAdvance(list->model()->headerData(Size, Qt::Horizontal).toString()) + extra);
    }
}
