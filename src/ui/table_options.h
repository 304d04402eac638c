// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The options of the window "Kodi no tabulas": the level and caption for
// rows that do not set them, where the codes go, and how sheets are laid
// out. Widgets only; the window reads them when it starts a run.

#include "sheet/label_template.h"
#include "sheet/sheet_writer.h"
#include "table_job.h"

#include <QWidget>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kvikods {

class TableOptions final : public QWidget {
    Q_OBJECT

public:
    explicit TableOptions(QWidget* parent = nullptr);

    TableDefaults defaults() const;
    TableJob::Output output() const;
    // Sheets straight to the printer rather than into a PDF file.
    bool toPrinter() const;
    // The sheet as chosen, titled `title`.
    SheetOptions sheet(const std::string& title) const;

    const QString& folder() const { return folder_; }
    void setFolder(const QString& folder);

    // The label products to offer after the grid; with none, the window says why.
    void setLabelProducts(std::vector<LabelTemplate> products);

signals:
    // The level, the caption or the file type changed: the rows' statuses may too.
    void rowRulesChanged();
    void chooseFolderRequested();

private:
    void refresh();

    QComboBox* level_ = nullptr;
    QCheckBox* caption_ = nullptr;
    QRadioButton* toFolder_ = nullptr;
    QRadioButton* toSheets_ = nullptr;
    QWidget* folderBox_ = nullptr;
    QComboBox* fileType_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QPushButton* chooseFolder_ = nullptr;
    QWidget* sheetBox_ = nullptr;
    QRadioButton* toPdf_ = nullptr;
    QRadioButton* toPrinter_ = nullptr;
    QComboBox* paper_ = nullptr;
    QComboBox* layout_ = nullptr;
    QLabel* noLabels_ = nullptr;
    QDoubleSpinBox* codeSize_ = nullptr;
    QCheckBox* cutGuides_ = nullptr;

    QString folder_;
    std::vector<LabelTemplate> products_;
};

} // namespace kvikods
