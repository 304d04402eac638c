// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds.h"

namespace kvikods {

// Gives each enumeration value its fixed text, with one rawValue overload per enumeration.
// fromRawValue in the header compares against these same strings, so changing one changes what it
// recognises. The security texts also go into the WIFI: payload and are matched exactly when such
// a payload is read back.
std::string_view rawValue(QRKind kind)
{
    switch (kind) {
    case QRKind::wifi: return "Wi-Fi";
    case QRKind::url: return "Web saite";
    case QRKind::text: return "Teksts";
    case QRKind::telSms: return "Tel / SMS";
    case QRKind::contact: return "Kontakts";
    case QRKind::geo: return "Atrašanās vieta";
    }
    // Reached only by a value outside the enumeration, which gets an empty text.
    return {};
}

std::string_view rawValue(Correction level)
{
    switch (level) {
    case Correction::L: return "L";
    case Correction::M: return "M";
    case Correction::Q: return "Q";
    case Correction::H: return "H";
    }
    return {};
}

std::string_view rawValue(Security security)
{
    switch (security) {
    case Security::WPA: return "WPA";
    case Security::WEP: return "WEP";
    case Security::nopass: return "nopass";
    }
    return {};
}

std::string_view rawValue(PhoneMode mode)
{
    switch (mode) {
    case PhoneMode::tel: return "Telefons";
    case PhoneMode::sms: return "SMS";
    }
    return {};
}

std::string_view coreImageValue(Correction level)
{
    // The encoder takes the same letter the picker shows.
    return rawValue(level);
}

} // namespace kvikods
