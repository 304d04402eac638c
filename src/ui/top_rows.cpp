// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "top_rows.h"

#include "case_button.h"
#include "colours.h"
#include "enum_picker.h"
#include "field_widgets.h"
#include "fonts.h"
#include "icon_defaults.h"
#include "icon_label.h"
#include "seg_button.h"
#include "segmented_picker.h"

#include <QBoxLayout>
#include <QHBoxLayout>

namespace kvikods {

namespace {

// The level is a field of the shared table, like every other choice of the form.
constexpr const FormFieldEntry& LEVEL_FIELD = formFieldOf(&FormState::correctionLevel);

struct KindButton {
    QRKind kind;
    const char* objectName;
    const char* symbol;
    NamedColour colour;
};

// The size comes from the enum, so an entry too many does not compile, while one left out leaves a
// value-initialised entry at the end for inKindOrder to compare.
constexpr std::array<KindButton, allCases<QRKind>().size()> KIND_BUTTONS{{
    {QRKind::wifi, "kindButton_wifi", "wifi", NamedColour::blue},
    {QRKind::url, "kindButton_url", "link", NamedColour::green},
    {QRKind::text, "kindButton_text", "text.alignleft", NamedColour::orange},
    {QRKind::telSms, "kindButton_telSms", "phone", NamedColour::purple},
    {QRKind::contact, "kindButton_contact", "person.crop.circle", NamedColour::pink},
    {QRKind::geo, "kindButton_geo", "mappin.and.ellipse", NamedColour::red},
}};

// One button per kind, in QRKind order: kindButtons is indexed by kind.
constexpr bool inKindOrder()
{
    for (std::size_t i = 0; i < KIND_BUTTONS.size(); ++i) {
        if (KIND_BUTTONS[i].kind != allCases<QRKind>()[i]) {
            return false;
        }
    }
    return true;
}
// Checked while compiling: build and refresh pair buttons with kinds by position alone, so a
// swapped pair of entries would mark the wrong button.
static_assert(inKindOrder());

constexpr int CORRECTION_PICKER_WIDTH = 220;

} // namespace

// Makes the widgets under the given parent but puts them in no layout; that is left to addTo. The
// returned struct holds plain pointers and deletes nothing, so a copy of it refers to the same
// widgets.
TopRows TopRows::build(QWidget* parent, FormState& state, const Changed& changed)
{
    TopRows rows;
    rows.header = new IconLabel(QStringLiteral("sparkles"), QStringLiteral("Kvikods"),
                                textStyleFont(TextStyle::title2, parent->font()), parent);
    rows.header->setObjectName(QStringLiteral("header"));
    IconDefaults::apply(rows.header);

    rows.kindSelector = new QWidget(parent);
    rows.kindSelector->setObjectName(QStringLiteral("kindSelector"));
    auto* kinds = new QHBoxLayout(rows.kindSelector);
    // Without this the layout's default margins would inset the buttons from the left edge of the
    // column.
    kinds->setContentsMargins(0, 0, 0, 0);
    kinds->setSpacing(8);
    for (std::size_t i = 0; i < KIND_BUTTONS.size(); ++i) {
        const KindButton& entry = KIND_BUTTONS[i];
        SegButton* button = makeCaseButton(entry.kind, state.currentKind, changed, entry.symbol, entry.colour,
                                           entry.objectName, rows.kindSelector);
        kinds->addWidget(button, 0, Qt::AlignVCenter);
        rows.kindButtons[i] = button;
    }

    rows.correctionPicker = makeChoicePicker(LEVEL_FIELD, QStringLiteral("Kļūdu korekcija"), state, changed,
                                             QStringLiteral("correctionSegment_"), parent);
    rows.correctionPicker->setObjectName(QStringLiteral("correctionPicker"));
    rows.correctionPicker->setFixedWidth(CORRECTION_PICKER_WIDTH);
    return rows;
}

void TopRows::addTo(QBoxLayout* column) const
{
    // With an alignment given, each row keeps its own width instead of being stretched across the
    // column.
    column->addWidget(header, 0, Qt::AlignLeft);
    column->addWidget(kindSelector, 0, Qt::AlignLeft);
    column->addWidget(correctionPicker, 0, Qt::AlignLeft);
}

// Brings the widgets in line with the state, and needs a struct made by build, since the default
// pointers are null. Every button is set, not just the chosen one: for geo, index 5 is selected
// and indexes 0 to 4 are cleared.
void TopRows::refresh(const FormState& state) const
{
    for (std::size_t i = 0; i < kindButtons.size(); ++i) {
        kindButtons[i]->setSelected(state.currentKind == KIND_BUTTONS[i].kind);
    }
    syncFieldWidget({&LEVEL_FIELD, correctionPicker}, state);
}

} // namespace kvikods
