// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The first rows of the form column: the header, the kind selector and the
// correction picker.

#include "bindings.h"
#include "compose/form_state.h"

#include <array>

class QBoxLayout;
class QWidget;

namespace kvikods {

class IconLabel;
class SegButton;
class SegmentedPicker;

struct TopRows {
    IconLabel* header = nullptr;
    QWidget* kindSelector = nullptr;
    std::array<SegButton*, allCases<QRKind>().size()> kindButtons{}; // in QRKind order
    SegmentedPicker* correctionPicker = nullptr;

    static TopRows build(QWidget* parent, FormState& state, const Changed& changed);
    void addTo(QBoxLayout* column) const;
    void refresh(const FormState& state) const;
};

} // namespace kvikods
