// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Images of codes for the reading tests, made with the program's own render
// code, and a few files that are not what they claim to be.

#include "compose/kinds.h"

#include <QByteArray>
#include <QImage>
#include <string>

namespace kvikods::test {

// A Latvian UTF-8 text, so that any character-set conversion shows.
inline const std::string LATVIAN_PAYLOAD = "Rīga, Ķīpsala — ūdens ļoti šķidrs ♥ Ģirts";

// The code as the app shows it: modules of `modulePixels`, a 4-module quiet zone.
QImage codeImage(const std::string& payload, Correction level, int modulePixels = 12);
// The SVG document the app exports.
QByteArray codeSvg(const std::string& payload, Correction level);
// (dimension - 17) / 4 of the symbol the encoder makes; 0 if it does not fit.
int versionOf(const std::string& payload, Correction level);

QByteArray encoded(const QImage& image, const char* format, int quality = -1);

} // namespace kvikods::test
