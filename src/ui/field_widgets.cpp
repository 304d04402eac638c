// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field_widgets.h"

#include "enum_picker.h"
#include "growing_text_edit.h"
#include "input_rules.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <type_traits>

namespace kvikods {

namespace {

// Chooses how a form field is bound first by the type of the member pointer in its table entry,
// then by the actual class of the widget. Text and flags are bound to widgets that already exist,
// while an enum field has its picker built and bound in one step. Syncing makes the same choice in
// the opposite direction, from the state to the widget.
EditRule editRule(TextRule rule)
{
    switch (rule) {
    case TextRule::asTyped: return nullptr;
    case TextRule::decimalPoint: return decimalCommaRule;
    }
    return nullptr;
}

} // namespace

// A choice field matches neither branch, since makeChoicePicker binds its picker on creation.
void bindFieldWidget(const FieldWidget& shown, FormState& state, const Changed& changed)
{
    // The entry must be set; a null widget merely fails the casts below.
    const FormFieldEntry& field = *shown.field;
    if (const auto* text = std::get_if<std::string FormState::*>(&field.member)) {
        if (auto* area = dynamic_cast<GrowingTextEdit*>(shown.widget)) {
            bindTextEdit(area, state.*(*text), changed);
        } else if (auto* edit = dynamic_cast<QLineEdit*>(shown.widget)) {
            // Only the one-line edit is given the field's rule.
            bindLineEdit(edit, state.*(*text), changed, editRule(field.rule));
        }
    } else if (const auto* flag = std::get_if<bool FormState::*>(&field.member)) {
        if (auto* button = dynamic_cast<QAbstractButton*>(shown.widget)) bindToggle(button, state.*(*flag), changed);
    }
}

// Returns null for a text or flag field.
SegmentedPicker* makeChoicePicker(const FormFieldEntry& field, const QString& title, FormState& state,
                                  const Changed& changed, const QString& segmentPrefix, QWidget* parent)
{
    return std::visit(
        [&](auto member) -> SegmentedPicker* {
            auto& slot = state.*member;
            // `slot` is a reference, and is_enum is false for references, so the type is stripped
            // first.
            if constexpr (std::is_enum_v<std::remove_reference_t<decltype(slot)>>) {
                return makeEnumPicker(title, slot, changed, segmentPrefix, parent);
            } else {
                return nullptr;
            }
        },
        field.member);
}

void syncFieldWidget(const FieldWidget& shown, const FormState& state)
{
    std::visit(
        [&](auto member) {
            // Const comes from `state`, hence remove_cvref before the comparisons with plain
            // types.
            const auto& slot = state.*member;
            using Value = std::remove_cvref_t<decltype(slot)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                if (auto* area = dynamic_cast<GrowingTextEdit*>(shown.widget)) {
                    syncTextEdit(area, slot);
                } else if (auto* edit = dynamic_cast<QLineEdit*>(shown.widget)) {
                    syncLineEdit(edit, slot);
                }
            } else if constexpr (std::is_same_v<Value, bool>) {
                if (auto* button = dynamic_cast<QAbstractButton*>(shown.widget)) syncToggle(button, slot);
            } else if (auto* picker = dynamic_cast<SegmentedPicker*>(shown.widget)) {
                // Reached for members that are neither text nor flag.
                showCase(picker, slot);
            }
        },
        shown.field->member);
}

} // namespace kvikods
