// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An SVG document checked before anything draws it: plain or gzipped, under a
// size cap, with nothing that reaches outside the document (no <image>, no
// reference that is not "#id") and no reference cycle or runaway reuse.

#include "read_failure.h"

#include <QByteArray>
#include <variant>

namespace kvikods {

// The document's text after any gunzip; far above any code an SVG writer makes.
inline constexpr qsizetype MAX_SVG_BYTES = 16 * 1024 * 1024;

bool isGzip(const QByteArray& bytes);
// Plain SVG text, safe to hand to the SVG renderer, or why it is refused
// (always notAnImage, with the reason in Latvian).
std::variant<QByteArray, ReadFailure> checkedSvg(const QByteArray& bytes);

} // namespace kvikods
