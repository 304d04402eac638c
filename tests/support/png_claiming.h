// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A decompression bomb for tests: a tiny PNG that claims to be huge.

#include <QByteArray>

namespace kvikods::test {

// A PNG whose header claims width x height (8-bit grey), followed by a
// valid start of the image data (a few rows) and the end chunk.
QByteArray pngClaiming(quint32 width, quint32 height);

} // namespace kvikods::test
