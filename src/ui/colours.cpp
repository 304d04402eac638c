// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colours.h"

namespace kvikods {

namespace {

// Turns a named colour into a concrete one for a given palette. namedColour() asks isDarkPalette()
// which shade fits and takes it from shadesOf(), except for secondary, which it derives from the
// palette's own text colour. Nothing is cached, so a caller has to ask again after a palette
// change.
struct Shades {
    QRgb light;
    QRgb dark;
};

Shades shadesOf(NamedColour colour)
{
    switch (colour) {
    case NamedColour::blue: return {0x007AFF, 0x0A84FF};
    case NamedColour::green: return {0x28A745, 0x32D74B};
    case NamedColour::orange: return {0xF08C00, 0xFF9F0A};
    case NamedColour::purple: return {0xAF52DE, 0xBF5AF2};
    case NamedColour::pink: return {0xFF2D55, 0xFF375F};
    case NamedColour::red: return {0xE0281E, 0xFF453A};
    case NamedColour::secondary: break;
    }
    // Secondary lands here too, but namedColour() handles it before asking for shades.
    return {0x000000, 0xFFFFFF};
}

} // namespace

bool isDarkPalette(const QPalette& palette)
{
    // Lightness runs from 0 to 255: a window of 0x1E1E1E gives 30 and counts as dark, while
    // exactly 128 counts as light.
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor namedColour(NamedColour colour, const QPalette& palette)
{
    const bool dark = isDarkPalette(palette);
    if (colour == NamedColour::secondary) {
        // Secondary text is the ordinary text colour, faded.
        return withOpacity(primaryColour(palette), dark ? 0.55 : 0.5);
    }
    const Shades shades = shadesOf(colour);
    // QColor ignores the alpha bits of a QRgb and makes the colour opaque, so the table can leave
    // them out.
    return QColor(dark ? shades.dark : shades.light);
}

QColor accentColour(const QPalette& palette) { return palette.color(QPalette::Highlight); }

QColor primaryColour(const QPalette& palette) { return palette.color(QPalette::WindowText); }

QColor withOpacity(QColor colour, double opacity)
{
    // Opacity multiplies what is there, so fades add up: 0.5 applied to a colour already at 0.5
    // gives 0.25.
    colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity));
    return colour;
}

} // namespace kvikods
