// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The widgets of the form's fields, bound through the shared field table:
// each widget writes the FormState member its table entry names, and is
// redrawn from that member. A new field is its table line and its widget.

#include "bindings.h"
#include "compose/field_table.h"

#include <QString>

class QWidget;

namespace kvikods {

class SegmentedPicker;

struct FieldWidget {
    const FormFieldEntry* field = nullptr;
    // A QLineEdit or GrowingTextEdit for text, a check button for a flag, a
    // SegmentedPicker for a choice.
    QWidget* widget = nullptr;
};

// Connects a text or flag widget so that each user edit stores it in the
// field's member (with the field's text rule) and calls `changed`.
void bindFieldWidget(const FieldWidget& shown, FormState& state, const Changed& changed);

// A segmented picker over a choice field's cases, bound to its member;
// segments are named `segmentPrefix` followed by their title.
SegmentedPicker* makeChoicePicker(const FormFieldEntry& field, const QString& title, FormState& state,
                                  const Changed& changed, const QString& segmentPrefix, QWidget* parent);

// Shows the member's value without reporting a change.
void syncFieldWidget(const FieldWidget& shown, const FormState& state);

} // namespace kvikods
