// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kvikods {

// The product's name as the user reads it: it titles the main window and the
// application menu. The process itself is named in lower case.
inline constexpr char PRODUCT_NAME[] = "Kvikods";

} // namespace kvikods
