// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turns the text a scanned QR code carries back into the form that makes it:
// the inverse of buildPayload. A form takes a code only when it holds all of
// it, so that the code made again means the same to a phone (ZXing's result
// parsers read the same fields), even where its bytes differ: field order,
// the closing ";;" of WIFI:, "TEL:" for "tel:", a MECARD made again as a vCard.
//
// Read: WIFI: (T: WPA, WEP, nopass or none; S:; P:; H:), http:// and https://
// addresses in any letter case, tel:, sms: with ?body= (or iOS's &body=),
// SMSTO:, geo:lat,lon, vCard 2.1, 3.0 and 4.0 holding only N, FN, ORG, TITLE
// and one each of TEL (a mobile or a plain one), EMAIL and URL, and MECARD:
// with N, TEL, EMAIL, URL and ORG.

#include "form_state.h"

#include <string_view>

namespace kvikods {

// The form a scanned payload opens in: `base` with currentKind set and that
// kind's fields filled from the payload. Every other field of `base` (the
// other kinds' fields, the caption options, the level, the results) is kept.
// A payload the form cannot hold exactly opens as Teksts with the payload as is.
FormState formFromPayload(std::string_view payload, FormState base);

} // namespace kvikods
