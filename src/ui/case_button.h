// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A SegButton that picks one case of an enumeration field of the form state:
// titled with the case's raw value, its icon in a named colour.

#include "bindings.h"
#include "colours.h"
#include "compose/kinds.h"
#include "palette_follower.h"
#include "seg_button.h"
#include "text_convert.h"

#include <string>

namespace kvikods {

template <typename E>
SegButton* makeCaseButton(E value, E& field, const Changed& changed, const char* symbol, NamedColour colour,
                          const char* objectName, QWidget* parent)
{
    auto* button = new SegButton(
        toQString(std::string(rawValue(value))), QLatin1String(symbol), field == value,
        [&field, changed, value] {
            field = value;
            changed();
        },
        std::nullopt, parent);
    button->setObjectName(QLatin1String(objectName));
    // The shade depends on the palette, so it is chosen again when the palette changes.
    followPalette(button, [button, colour] { button->setIconColor(namedColour(colour, button->palette())); });
    return button;
}

} // namespace kvikods
