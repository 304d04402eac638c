// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rows of the window's table as a Qt model: "Rinda", "Veids", "Saturs",
// "Fails" and "Stāvoklis". Rows in error are drawn in the error colour.

#include "table_preview.h"

#include <QAbstractTableModel>

#include <vector>

namespace kvikods {

class TableRowsModel final : public QAbstractTableModel {
public:
    enum Column { lineColumn, kindColumn, contentColumn, fileColumn, statusColumn, columnCount_ };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<PreviewRow> rows);
    // A run's news about the row that starts on `line`.
    void setStatus(std::size_t line, const QString& status, bool error);
    const std::vector<PreviewRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<PreviewRow> rows_; // in line order
};

} // namespace kvikods
