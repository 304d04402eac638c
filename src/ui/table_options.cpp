// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_options.h"

#include "sheet/paper_size.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kvikods {

namespace {

// Every control's accessible name is its visible title.
template <typename W> W* named(W* widget, const QString& name, const char* objectName)
{
    // Hands the widget back so that a control can be created, named and stored in one expression.
    widget->setAccessibleName(name);
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

QLabel* titleFor(const QString& text, QWidget* control, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The buddy is what makes the & letter in the title work: Alt with that letter moves the focus
    // to the control.
    label->setBuddy(control);
    return label;
}

} // namespace

// Builds the controls, sets their starting values and connects the signals last, so that filling
// the boxes does not announce a rule change to anyone.
TableOptions::TableOptions(QWidget* parent) : QWidget(parent)
{
    auto* rows = new QFormLayout;
    level_ = named(new QComboBox(this), QStringLiteral("Kļūdu korekcija"), "tableLevelPicker");
    // The order must match LEVELS in defaults(), which looks the level up by index.
    for (const char* level : {"L", "M", "Q", "H"}) level_->addItem(QString::fromLatin1(level));
    level_->setCurrentIndex(2); // Q, as in the main window
    rows->addRow(titleFor(QStringLiteral("&Kļūdu korekcija:"), level_, this), level_);
    // The visible text carries the & for the shortcut, while the accessible name is given without
    // it.
    caption_ = named(new QCheckBox(QStringLiteral("Parādīt t&ekstu zem QR"), this),
                     QStringLiteral("Parādīt tekstu zem QR"), "tableCaptionCheckBox");
    rows->addRow(caption_);

    toFolder_ = named(new QRadioButton(QStringLiteral("&Faili mapē"), this), QStringLiteral("Faili mapē"),
                      "toFolderButton");
    toSheets_ = named(new QRadioButton(QStringLiteral("&Lapas drukai"), this), QStringLiteral("Lapas drukai"),
                      "toSheetsButton");
    // An explicit group keeps this pair exclusive on its own, apart from the PDF and printer pair
    // further down.
    auto* where = new QButtonGroup(this);
    where->addButton(toFolder_);
    where->addButton(toSheets_);
    toFolder_->setChecked(true);
    auto* whereRow = new QHBoxLayout;
    whereRow->addWidget(toFolder_);
    whereRow->addWidget(toSheets_);
    whereRow->addStretch();
    rows->addRow(QStringLiteral("Kur:"), whereRow);

    // Folder and sheet settings live in two boxes in the same form, and refresh() shows one of
    // them at a time.
    folderBox_ = new QWidget(this);
    auto* folderRows = new QFormLayout(folderBox_);
    folderRows->setContentsMargins(0, 0, 0, 0);
    fileType_ = named(new QComboBox(folderBox_), QStringLiteral("Faila veids"), "tableFileTypePicker");
    // SVG has to stay at index 1, which defaults() and the toFolder_ handler test for.
    fileType_->addItems({QStringLiteral("PNG"), QStringLiteral("SVG")});
    folderRows->addRow(titleFor(QStringLiteral("Faila &veids:"), fileType_, folderBox_), fileType_);
    // Stands in until setFolder() puts a path here.
    folderLabel_ = new QLabel(QStringLiteral("Mape nav izvēlēta"), folderBox_);
    folderLabel_->setObjectName(QStringLiteral("tableFolderLabel"));
    chooseFolder_ = named(new QPushButton(QStringLiteral("I&zvēlēties mapi…"), folderBox_),
                          QStringLiteral("Izvēlēties mapi…"), "chooseFolderButton");
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel_, 1);
    folderRow->addWidget(chooseFolder_);
    folderRows->addRow(QStringLiteral("Mape:"), folderRow);
    rows->addRow(folderBox_);

    sheetBox_ = new QWidget(this);
    auto* sheetRows = new QFormLayout(sheetBox_);
    sheetRows->setContentsMargins(0, 0, 0, 0);
    toPdf_ = named(new QRadioButton(QStringLiteral("&PDF failā"), sheetBox_), QStringLiteral("PDF failā"),
                   "toPdfButton");
    toPrinter_ = named(new QRadioButton(QStringLiteral("Pri&nterī"), sheetBox_), QStringLiteral("Printerī"),
                       "toPrinterButton");
    auto* sheetsTo = new QButtonGroup(this);
    sheetsTo->addButton(toPdf_);
    sheetsTo->addButton(toPrinter_);
    toPdf_->setChecked(true);
    auto* sheetsToRow = new QHBoxLayout;
    sheetsToRow->addWidget(toPdf_);
    sheetsToRow->addWidget(toPrinter_);
    sheetsToRow->addStretch();
    sheetRows->addRow(QStringLiteral("Uz:"), sheetsToRow);
    paper_ = named(new QComboBox(sheetBox_), QStringLiteral("Papīrs"), "tablePaperPicker");
    // sheet() takes index 1 as Letter and anything else as A4.
    paper_->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    sheetRows->addRow(titleFor(QStringLiteral("Papī&rs:"), paper_, sheetBox_), paper_);
    layout_ = named(new QComboBox(sheetBox_), QStringLiteral("Izkārtojums"), "tableLayoutPicker");
    // The plain grid holds index 0 for good. setLabelProducts() adds its products after it, so a
    // product's place in products_ is its index less one.
    layout_->addItem(QStringLiteral("Režģis"));
    sheetRows->addRow(titleFor(QStringLiteral("&Izkārtojums:"), layout_, sheetBox_), layout_);
    noLabels_ = new QLabel(QStringLiteral("Uzlīmju loksnes nav pieejamas: nav atrasta gLabels veidņu datubāze "
                                          "(pakotne glabels-data)."),
                           sheetBox_);
    noLabels_->setObjectName(QStringLiteral("noLabelProductsNote"));
    noLabels_->setWordWrap(true);
    sheetRows->addRow(noLabels_);
    codeSize_ = named(new QDoubleSpinBox(sheetBox_), QStringLiteral("Koda izmērs (mm)"), "tableCodeSizeField");
    // Range and decimals come before the value, because setValue() clamps and rounds to whatever
    // is set at that moment.
    codeSize_->setRange(MIN_SHEET_CODE_MM, 200.0);
    codeSize_->setDecimals(1);
    codeSize_->setValue(DEFAULT_SHEET_CODE_MM);
    codeSize_->setSuffix(QStringLiteral(" mm"));
    sheetRows->addRow(titleFor(QStringLiteral("Koda izmēr&s:"), codeSize_, sheetBox_), codeSize_);
    cutGuides_ = named(new QCheckBox(QStringLiteral("&Griešanas līnijas"), sheetBox_),
                       QStringLiteral("Griešanas līnijas"), "tableCutGuidesCheckBox");
    sheetRows->addRow(cutGuides_);
    rows->addRow(sheetBox_);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(rows);

    // These three settings change how a row is read or which rows are accepted, so the listener is
    // told to look at the table again.
    connect(level_, &QComboBox::currentIndexChanged, this, &TableOptions::rowRulesChanged);
    connect(caption_, &QCheckBox::toggled, this, &TableOptions::rowRulesChanged);
    connect(fileType_, &QComboBox::currentIndexChanged, this, &TableOptions::rowRulesChanged);
    // One button is enough to watch: the pair is exclusive, so toFolder_ toggles whichever way the
    // choice goes.
    connect(toFolder_, &QRadioButton::toggled, this, [this] {
        refresh();
        // Only files can be SVG, which takes no caption.
        if (fileType_->currentIndex() == 1) emit rowRulesChanged();
    });
    // The layout affects which controls are enabled, not the rows, so rowRulesChanged is not
    // emitted.
    connect(layout_, &QComboBox::currentIndexChanged, this, &TableOptions::refresh);
    connect(chooseFolder_, &QPushButton::clicked, this, &TableOptions::chooseFolderRequested);
    // No signal has fired for the starting values, so the boxes are brought into line by hand
    // once.
    refresh();
}

TableDefaults TableOptions::defaults() const
{
    static constexpr Correction LEVELS[] = {Correction::L, Correction::M, Correction::Q, Correction::H};
    TableDefaults defaults;
    // A combo box with nothing selected reports -1, which would read before the array; the clamp
    // turns it into 0, level L.
    defaults.level = LEVELS[std::clamp(level_->currentIndex(), 0, 3)];
    defaults.captions = caption_->isChecked();
    // A sheet draws its captions itself, so only files care about the type.
    defaults.fileType = output() == TableJob::Output::folder && fileType_->currentIndex() == 1 ? TableFileType::svg
                                                                                               : TableFileType::png;
    return defaults;
}

TableJob::Output TableOptions::output() const
{
    return toSheets_->isChecked() ? TableJob::Output::pdf : TableJob::Output::folder;
}

// toPrinter_ keeps its check mark while the sheet box is hidden, so the output has to be tested as
// well.
bool TableOptions::toPrinter() const { return output() == TableJob::Output::pdf && toPrinter_->isChecked(); }

SheetOptions TableOptions::sheet(const std::string& title) const
{
    SheetOptions options;
    options.paper = paper_->currentIndex() == 1 ? letterPaper() : a4Paper();
    options.codeSizeMm = codeSize_->value();
    // The grid gives -1 and falls to the else branch; layout index 3 gives product 2, the third in
    // the list.
    const int product = layout_->currentIndex() - 1;
    if (product >= 0 && static_cast<std::size_t>(product) < products_.size()) {
        options.label = products_[static_cast<std::size_t>(product)];
    } else {
        // Read for the grid alone: with a label product the box is disabled but may still be
        // checked, and that mark must not count.
        options.cutGuides = cutGuides_->isChecked();
    }
    options.title = title;
    return options;
}

void TableOptions::setFolder(const QString& folder)
{
    // The path is kept as given; just the text on screen gets the platform's separators.
    folder_ = folder;
    folderLabel_->setText(QDir::toNativeSeparators(folder));
    folderLabel_->setAccessibleName(folderLabel_->text());
}

void TableOptions::setLabelProducts(std::vector<LabelTemplate> products)
{
    // The list is replaced before the combo box is touched, because removing a selected item
    // changes the current index and runs refresh(), which reads products_. A product chosen
    // earlier is dropped, and the selection ends on the grid.
    products_ = std::move(products);
    while (layout_->count() > 1) layout_->removeItem(1);
    for (const LabelTemplate& product : products_) {
        layout_->addItem(QString::fromStdString(product.name() + " — " + product.description));
    }
    // If the grid was selected all along, no index change has fired, yet the note about missing
    // labels may have to appear or go.
    refresh();
}

// Derives what is shown and enabled from the current choices alone, so it can be called at any
// time and repeated without harm.
void TableOptions::refresh()
{
    const bool sheets = toSheets_->isChecked();
    folderBox_->setVisible(!sheets);
    sheetBox_->setVisible(sheets);
    noLabels_->setVisible(products_.empty());
    // An index of -1 counts as the grid too, in step with sheet().
    const bool grid = layout_->currentIndex() <= 0;
    // A label product brings its own paper, and its labels are cut already.
    paper_->setEnabled(grid);
    // Disabling leaves the check mark alone, so the user's choice is back when the grid is
    // selected again.
    cutGuides_->setEnabled(grid);
}

} // namespace kvikods
