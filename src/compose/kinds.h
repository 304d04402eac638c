// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four enumerations of the form: content kind, error-correction level,
// Wi-Fi security and phone mode. Each case has a text raw value (its Latvian
// title or its payload token) and a fixed declared order.

#include <array>
#include <optional>
#include <string_view>

namespace kvikods {

enum class QRKind { wifi, url, text, telSms, contact, geo };
enum class Correction { L, M, Q, H };
enum class Security { WPA, WEP, nopass };
enum class PhoneMode { tel, sms };

std::string_view rawValue(QRKind kind);
std::string_view rawValue(Correction level);
std::string_view rawValue(Security security);
std::string_view rawValue(PhoneMode mode);

// The level's letter as the encoder names it: "L", "M", "Q" or "H". Not on
// the production path: qrModuleMatrix() hands libqrencode its own QRecLevel
// for the level directly. This letter is the level's name for the encoder,
// kept beside the picker's title that it equals.
std::string_view coreImageValue(Correction level);

template <typename E> struct EnumCases;
template <> struct EnumCases<QRKind> {
    static constexpr std::array values{QRKind::wifi,   QRKind::url,     QRKind::text,
                                       QRKind::telSms, QRKind::contact, QRKind::geo};
};
template <> struct EnumCases<Correction> {
    static constexpr std::array values{Correction::L, Correction::M, Correction::Q, Correction::H};
};
template <> struct EnumCases<Security> {
    static constexpr std::array values{Security::WPA, Security::WEP, Security::nopass};
};
template <> struct EnumCases<PhoneMode> {
    static constexpr std::array values{PhoneMode::tel, PhoneMode::sms};
};

// Every case in declared order.
template <typename E> constexpr const auto& allCases() { return EnumCases<E>::values; }

// The case whose raw value equals `raw` exactly (case-sensitive, whole text).
template <typename E> std::optional<E> fromRawValue(std::string_view raw)
{
    for (E value : allCases<E>()) {
        if (rawValue(value) == raw) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace kvikods
