// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture the user sees and exports: the code raster, its white quiet zone
// and an optional caption band. Every operation returns a new image and never
// changes its input. On every image here 1 point = 1 pixel.

#include "compose/code_geometry.h"
#include "compose/kinds.h"
#include "code/module_matrix.h"

#include <QImage>
#include <QString>
#include <optional>
#include <string_view>

namespace kvikods {

// Each module as a 12 x 12 block of pure black or pure white: 12*N pixels
// square for an N-module symbol, held 1 bit per pixel (Format_Mono, opaque).
// Absent exactly when the payload cannot be encoded (too long, or empty).
// Not on the production path: the window and the command line encode once
// with makeCode() and draw the code in its quiet zone with codeImage() (or
// codePng()) in one pass. This is the payload-to-raster step on its own,
// which tests use as the reference picture of a code.
std::optional<QImage> generateQRImage(std::string_view payload, Correction level);

// The same raster drawn from an already encoded symbol; null for an empty
// matrix or a module size below 1. Production draws through codeImage()
// instead, which adds the quiet zone in the same pass.
QImage rasteriseModules(const ModuleMatrix& matrix, int modulePixels = MODULE_PIXELS);

// The code as the window shows it: the raster inside its white quiet zone of
// QUIET_ZONE_MODULES, 1-bit like the raster; null for an empty matrix or when
// the canvas cannot be allocated. The production path: finishedImage() starts
// from it. Its pixels are those of addQuietZone(*generateQRImage(...), 48).
QImage codeImage(const ModuleMatrix& matrix);

// A white margin of max(0, padding) pixels on each side. Our 1-bit raster
// stays 1-bit; anything else comes back as opaque RGB32.
// Not on the production path, which draws the margin with the raster in
// codeImage(); kept for a picture that already exists, and in tests.
QImage addQuietZone(const QImage& image, int padding);

// A white band of th + 12 pixels under the image (th: the height of all the
// caption's lines, rounded up to whole pixels, at most
// MAX_CAPTION_BLOCK_HEIGHT), with the caption centred in it in the system font
// at `fontSize` pixels, black. The width stays the image's; a wider caption is
// cut equally at both edges, a taller one at the bottom.
// The result is opaque RGB32 (antialiased text has grey edges).
// The production path for every caption, in the window and in PNG files.
QImage drawLabelBelow(const QImage& image, const QString& text, double fontSize);

} // namespace kvikods
