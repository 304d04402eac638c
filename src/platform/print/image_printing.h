// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

class QPrinter;

namespace kvikods {

// Paints the image at the top-left of the printable area at its size in
// points (1/72 inch), whatever the printer's resolution. An image larger than
// that area is scaled down to fit it whole, keeping its proportions: a code
// cut off at the page edge would not scan.
void paintImageOnPage(QPrinter& printer, const QImage& image);

} // namespace kvikods
