// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system_message.h"

#include "files/system_message.h"

#include <cerrno>

namespace kvikods::cli {

std::string systemMessage(int error)
{
    std::string text = kvikods::systemMessage(error);
    if (error == EEXIST) text += FORCE_HINT;
    return text;
}

} // namespace kvikods::cli
