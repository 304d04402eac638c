// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_rows_model.h"

#include <QBrush>

#include <algorithm>
#include <climits>

namespace kvikods {

// Holds the preview rows for the table view and answers its questions about cells, colours and
// titles. setRows() replaces everything after a read; setStatus() then changes single rows by
// their line in the file, relying on the rows being in ascending line order.
void TableRowsModel::setRows(std::vector<PreviewRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void TableRowsModel::setStatus(std::size_t line, const QString& status, bool error)
{
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), line,
                                     [](const PreviewRow& row, std::size_t wanted) { return row.line < wanted; });
    if (at == rows_.end() || at->line != line) return;
    at->status = status;
    at->error = error;
    const int row = static_cast<int>(at - rows_.begin());
    // The whole row is announced, since the error colour applies to every column.
    emit dataChanged(index(row, 0), index(row, statusColumn));
}

int TableRowsModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(std::min<std::size_t>(rows_.size(), INT_MAX));
}

int TableRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columnCount_; }

QVariant TableRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size()) return {};
    const PreviewRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::ForegroundRole && row.error) return QBrush(QColor(0xc0, 0x1c, 0x28));
    // Tooltips and screen readers get the same text as the cell, so content cut by a narrow column
    // can still be read.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole) return {};
    switch (index.column()) {
    case lineColumn: return QString::number(row.line);
    case kindColumn: return row.kind;
    case contentColumn: return row.content;
    case fileColumn: return row.file;
    case statusColumn: return row.status;
    default: return {};
    }
}

QVariant TableRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The titles follow the order of Column; a new column needs one here too.
    static const char* const TITLES[] = {"Rinda", "Veids", "Saturs", "Fails", "Stāvoklis"};
    return section >= 0 && section < columnCount_ ? QString::fromUtf8(TITLES[section]) : QVariant();
}

} // namespace kvikods
