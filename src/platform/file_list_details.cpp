// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_list_details.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>
#include <QTreeView>
#include <algorithm>

namespace kvikods {

namespace {

// The columns of QFileSystemModel.
enum Column { NAME = 0, SIZE = 1, TYPE = 2, DATE = 3 };

// Sits between the dialog's file system model and its views and rewrites only the displayed text
// of the size and date cells; every other role and column passes through as it was.
class LocaleFileDetails final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && (index.column() == SIZE || index.column() == DATE)) {
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                // The file system model understands only its own indexes, so the proxy's index is
                // translated before any file is looked up.
                const QModelIndex source = mapToSource(index);
                if (index.column() == DATE) {
                    return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
                }
                // Folders show no size, as in Qt's own list.
                return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Widens the detail columns to their header and cells, never narrows them.
void widenDetailColumns(QTreeView* tree)
{
    const QAbstractItemView* view = tree; // where the cells' width is public
    QHeaderView* header = tree->header();
    for (const int column : {SIZE, TYPE, DATE}) {
        if (header->isSectionHidden(column)) {
            continue;
        }
        // The cells' hint is negative when there are no rows to measure, and the header's hint
        // then decides. With a header of 60, cells of 90 and a section of 70, the section grows to
        // 90; one already at 120 stays.
        const int wanted = std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
        if (header->sectionSize(column) < wanted) {
            header->resizeSection(column, wanted);
        }
    }
}

} // namespace

void useLatvianFileList(QFileDialog& dialog)
{
    // The dialog is its parent and frees it.
    auto* details = new LocaleFileDetails(&dialog);
    dialog.setProxyModel(details);
    // The name Qt gives the detail view in its own dialog; when no such view exists there are no
    // columns to widen.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr) {
        return;
    }
    // Rows and their details arrive from Qt's file-information thread.
    const QPointer<QTreeView> guarded(view);
    const auto widen = [guarded] {
        if (guarded != nullptr) {
            widenDetailColumns(guarded);
        }
    };
    // The signals are the proxy's, not the file system model's, since the view shows the proxy's
    // text and its widths are measured from that. Passing the view as context drops the
    // connections when it is destroyed.
    QObject::connect(details, &QAbstractItemModel::dataChanged, view, widen);
    QObject::connect(details, &QAbstractItemModel::rowsInserted, view, widen);
    QObject::connect(details, &QAbstractItemModel::layoutChanged, view, widen);
    QObject::connect(details, &QAbstractItemModel::modelReset, view, widen);
}

} // namespace kvikods
