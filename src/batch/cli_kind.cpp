// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli_kind.h"

#include "compose/ascii_case.h"

namespace kvikods::batch {

// Lists the kinds and translates between a kind and its command-line name. The phone kind becomes
// one entry per phone mode, so tel and sms are found and listed separately. Lookup and the message
// list both walk this list and take their words from cliName.
std::vector<CliKind> allCliKinds()
{
    std::vector<CliKind> kinds;
    for (QRKind kind : allCases<QRKind>()) {
        if (kind == QRKind::telSms) {
            for (PhoneMode mode : allCases<PhoneMode>()) kinds.push_back({kind, mode});
        } else {
            kinds.push_back({kind, PhoneMode::tel});
        }
    }
    return kinds;
}

std::string_view cliName(CliKind kind)
{
    switch (kind.kind) {
    case QRKind::wifi: return "wifi";
    case QRKind::url: return "url";
    case QRKind::text: return "text";
    case QRKind::telSms: return kind.phoneMode == PhoneMode::sms ? "sms" : "tel";
    case QRKind::contact: return "contact";
    case QRKind::geo: return "geo";
    }
    // Reached only by a value that is none of the enumerators above.
    return {};
}

std::optional<CliKind> cliKindNamed(std::string_view name)
{
    for (CliKind kind : allCliKinds()) {
        // Comparing against cliName keeps the accepted words and the printed ones the same.
        if (equalsAnyCase(cliName(kind), name)) return kind;
    }
    return std::nullopt;
}

std::string cliKindList()
{
    std::string list;
    for (CliKind kind : allCliKinds()) {
        if (!list.empty()) list += ", ";
        list += cliName(kind);
    }
    return list;
}

} // namespace kvikods::batch
