// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_address.h"

#include "ascii_case.h"

namespace kvikods {

bool hasWebScheme(std::string_view address)
{
    return startsWithAnyCase(address, "http");
}

std::string withWebScheme(std::string_view address)
{
    if (hasWebScheme(address)) return std::string(address);
    return std::string(DEFAULT_WEB_SCHEME) + std::string(address);
}

} // namespace kvikods
