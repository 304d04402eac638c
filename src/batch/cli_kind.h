// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The kinds as the command line names them: one name per content kind, and
// one per phone mode for the phone kind, so "tel" and "sms" stand side by side.

#include "compose/kinds.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvikods::batch {

struct CliKind {
    QRKind kind = QRKind::wifi;
    PhoneMode phoneMode = PhoneMode::tel;
    friend bool operator==(const CliKind&, const CliKind&) = default;
};

// Every kind in the form's order, with tel before sms.
std::vector<CliKind> allCliKinds();

// "wifi", "url", "text", "tel", "sms", "contact" or "geo".
std::string_view cliName(CliKind kind);

// The kind whose name is `name`, in any ASCII letter case ("URL" is url): a
// spreadsheet or a script may well capitalise it.
std::optional<CliKind> cliKindNamed(std::string_view name);

// "wifi, url, …, geo" for messages and help.
std::string cliKindList();

} // namespace kvikods::batch
