// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The six per-kind forms. Each form is a list of rows of the form column;
// only the rows of the current kind are shown, and hidden rows keep their text.

#include "bindings.h"
#include "field_widgets.h"
#include "compose/form_state.h"

#include <array>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kvikods {

class GrowingTextEdit;
class SegButton;
class SegmentedPicker;
class ToggleSwitch;

struct KindForms {
    // Wi-Fi
    QLineEdit* ssid = nullptr;
    QLineEdit* password = nullptr;
    ToggleSwitch* showPassword = nullptr;
    SegmentedPicker* security = nullptr;
    QCheckBox* hidden = nullptr;
    // Web address
    QLineEdit* url = nullptr;
    // Text
    GrowingTextEdit* plainText = nullptr;
    // Phone
    std::array<SegButton*, allCases<PhoneMode>().size()> phoneModeButtons{}; // in PhoneMode order
    QLineEdit* phoneNumber = nullptr;
    GrowingTextEdit* smsBody = nullptr;
    // Contact
    QLineEdit* firstName = nullptr;
    QLineEdit* lastName = nullptr;
    QLineEdit* org = nullptr;
    QLineEdit* title = nullptr;
    QLineEdit* phone = nullptr;
    QLineEdit* email = nullptr;
    QLineEdit* web = nullptr;
    // Position
    QLineEdit* latitude = nullptr;
    QLineEdit* longitude = nullptr;
    QLabel* positionHint = nullptr;

    // Every kind field's widget with its table entry, in the table's order.
    std::vector<FieldWidget> fields;

    // The column rows of each kind, in QRKind order.
    std::array<std::vector<QWidget*>, allCases<QRKind>().size()> rows;

    static KindForms build(QWidget* parent, FormState& state, const Changed& changed);
    void addTo(QBoxLayout* column) const;
    void refresh(const FormState& state) const;
    // Binds `widget` to the field whose member it shows and lists it in `fields`.
    void bindField(FieldMember member, QWidget* widget, FormState& state, const Changed& changed);
};

} // namespace kvikods
