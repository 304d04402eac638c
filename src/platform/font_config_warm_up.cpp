// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace kvikods {

FontConfigWarmUp::FontConfigWarmUp()
{
    try {
        // A configuration that fails to load is left unset, and Qt then tries
        // and reports it itself, as it would have without this.
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration when it first needs it.
    }
}

FontConfigWarmUp::~FontConfigWarmUp() { finish(); }

void FontConfigWarmUp::finish()
{
    if (reader_.joinable()) {
        reader_.join();
    }
}

} // namespace kvikods
