// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The caption rows of the form column: the switch, and while it is on, the
// caption text and the font size.

#include "bindings.h"
#include "compose/form_state.h"

class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QWidget;

namespace kvikods {

struct CaptionOptions {
    QCheckBox* showLabel = nullptr;
    QLineEdit* textOverride = nullptr;
    QWidget* fontSizeRow = nullptr;
    QLineEdit* fontSize = nullptr;

    static CaptionOptions build(QWidget* parent, FormState& state, const Changed& changed);
    void addTo(QBoxLayout* column) const;
    void refresh(const FormState& state) const;
};

} // namespace kvikods
