// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_options.h"

#include "input_rules.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kvikods {

namespace {

// Builds the caption's switch, text field and font size field, and ties them to the caller's
// FormState. build() creates the widgets and binds each control to its field, addTo() places the
// rows in a layout, and refresh() shows the state again. The bindings refer to fields of that
// state, so it must outlive the widgets' handlers.
constexpr int FONT_SIZE_ROW_INDENT = 12;
constexpr int FONT_SIZE_FIELD_WIDTH = 60;

} // namespace

// The widgets are children of `parent`, which deletes them; the returned struct only points at
// them and can be copied freely. They are in no outer layout until addTo() runs.
CaptionOptions CaptionOptions::build(QWidget* parent, FormState& state, const Changed& changed)
{
    CaptionOptions options;
    options.showLabel = new QCheckBox(QStringLiteral("Parādīt tekstu zem QR"), parent);
    options.showLabel->setObjectName(QStringLiteral("showLabelCheckBox"));
    options.showLabel->setAccessibleName(options.showLabel->text());
    // Turning the caption off forgets what was typed for it.
    bindToggle(options.showLabel, state.showLabel, changed, [&state](bool on) {
        // This runs after showLabel is stored and before `changed`, so the redraw that follows
        // already sees the default size and the empty text. Turning the switch on resets nothing.
        if (!on) {
            state.labelFontSize = std::string(DEFAULT_LABEL_FONT_SIZE_TEXT);
            state.labelTextOverride.clear();
        }
    });

    const QString overrideTitle = QStringLiteral("Teksts (ja atstāj tukšu, tiks izmantots automātisks)");
    options.textOverride = new QLineEdit(parent);
    options.textOverride->setObjectName(QStringLiteral("labelTextOverrideField"));
    options.textOverride->setPlaceholderText(overrideTitle);
    options.textOverride->setAccessibleName(overrideTitle);
    bindLineEdit(options.textOverride, state.labelTextOverride, changed);

    options.fontSizeRow = new QWidget(parent);
    options.fontSizeRow->setObjectName(QStringLiteral("fontSizeRow"));
    auto* row = new QHBoxLayout(options.fontSizeRow);
    row->setContentsMargins(FONT_SIZE_ROW_INDENT, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Fonta izmērs (pt):"), options.fontSizeRow);
    label->setTextFormat(Qt::PlainText);
    options.fontSize = new QLineEdit(options.fontSizeRow);
    options.fontSize->setObjectName(QStringLiteral("labelFontSizeField"));
    // The default size shows as a hint while the field is empty. Pointer and length go in
    // together, so the constant needs no terminating null.
    options.fontSize->setPlaceholderText(QLatin1String(DEFAULT_LABEL_FONT_SIZE_TEXT.data(), static_cast<qsizetype>(DEFAULT_LABEL_FONT_SIZE_TEXT.size())));
    options.fontSize->setAccessibleName(label->text());
    options.fontSize->setFixedWidth(FONT_SIZE_FIELD_WIDTH);
    label->setBuddy(options.fontSize);
    // digitsRule rewrites the text before it is stored, so the state receives the rule's result
    // and not the raw keystrokes.
    bindLineEdit(options.fontSize, state.labelFontSize, changed, digitsRule);
    row->addWidget(label);
    row->addWidget(options.fontSize);
    // The stretch takes the spare width and keeps the label and field together on the left.
    row->addStretch(1);
    return options;
}

void CaptionOptions::addTo(QBoxLayout* column) const
{
    column->addWidget(showLabel, 0, Qt::AlignLeft);
    column->addWidget(textOverride);
    column->addWidget(fontSizeRow);
}

void CaptionOptions::refresh(const FormState& state) const
{
    syncToggle(showLabel, state.showLabel);
    // Hidden widgets take no room in a layout, so the rows below move up. Hiding fontSizeRow also
    // hides the label and field inside it.
    textOverride->setVisible(state.showLabel);
    fontSizeRow->setVisible(state.showLabel);
    syncLineEdit(textOverride, state.labelTextOverride);
    syncLineEdit(fontSize, state.labelFontSize);
}

} // namespace kvikods
