// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A segmented picker over the cases of one of the form's enumerations: one
// segment per case in declared order, titled with its raw value, and bound to
// a field of the form state.

#include "bindings.h"
#include "compose/kinds.h"
#include "segmented_picker.h"
#include "text_convert.h"

#include <QPushButton>
#include <string>

namespace kvikods {

template <typename E> int caseIndex(E value)
{
    const auto& cases = allCases<E>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i] == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Segments are named `segmentPrefix` followed by their title.
template <typename E>
SegmentedPicker* makeEnumPicker(const QString& title, E& field, const Changed& changed, const QString& segmentPrefix,
                                QWidget* parent)
{
    QStringList titles;
    for (E value : allCases<E>()) {
        titles.append(toQString(std::string(rawValue(value))));
    }
    auto* picker = new SegmentedPicker(
        title, titles,
        [&field, changed](int index) {
            field = allCases<E>()[static_cast<std::size_t>(index)];
            changed();
        },
        parent);
    for (int i = 0; i < picker->count(); ++i) {
        picker->segment(i)->setObjectName(segmentPrefix + titles.at(i));
    }
    return picker;
}

template <typename E> void showCase(SegmentedPicker* picker, E value) { picker->setCurrentIndex(caseIndex(value)); }

} // namespace kvikods
