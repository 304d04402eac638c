// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The symbol as filled rectangles: dark modules merged into as few as a
// simple sweep finds.

#include "code/module_matrix.h"

#include <QRect>

#include <vector>

namespace kvikods {

// In modules, with the symbol's top-left module at (0, 0). Each run of dark
// modules in a row is one rectangle, and a run that repeats exactly in the
// rows below grows down instead of starting anew. The rectangles never
// overlap, so they fill as one path under any fill rule.
std::vector<QRect> codeRectangles(const ModuleMatrix& matrix);

} // namespace kvikods
