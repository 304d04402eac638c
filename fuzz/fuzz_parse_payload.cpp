// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a scanned payload, and the code of any form made from them:
// the parser must return, keep every field outside the kind it fills, and
// either open the payload as its exact text or give a form whose code means
// the same, that is, opens in the same form again.
#include "same_kind_fields.h"
#include "compose/payload.h"
#include "compose/payload_parser.h"
#include "compose/text_classes.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace kvikods;

void require(bool condition)
{
    if (!condition) std::abort();
}

std::optional<std::string> built(const FormState& form)
{
    const PayloadResult result = buildPayload(form);
    if (const auto* payload = std::get_if<Payload>(&result)) return payload->text;
    return std::nullopt;
}

// A base form with every field filled, so that a field the parser should
// keep but overwrites shows.
FormState filledBase()
{
    FormState s;
    s.currentKind = QRKind::geo;
    s.correctionLevel = Correction::L;
    s.ssid = "vecais tīkls";
    s.password = "veca parole";
    s.showPassword = true;
    s.currentSecurity = Security::WEP;
    s.isHidden = true;
    s.urlString = "https://vecs.lv";
    s.plainText = "vecs teksts";
    s.currentPhoneMode = PhoneMode::sms;
    s.phoneNumber = "+371 1";
    s.smsBody = "veca ziņa";
    s.vFirstName = "Vecais";
    s.vLastName = "Vārds";
    s.vOrg = "SIA";
    s.vTitle = "Amats";
    s.vPhone = "2";
    s.vEmail = "a@b.lv";
    s.vURL = "c.lv";
    s.latitude = "1";
    s.longitude = "2";
    s.showLabel = true;
    s.labelTextOverride = "paraksts";
    s.labelFontSize = "30";
    s.errorText = "❗ Ievadi URL.";
    s.lastPayloadPreview = "iepriekšējais";
    return s;
}

void requireOnlyItsKindChanged(const FormState& opened, const FormState& base)
{
    for (QRKind kind : allCases<QRKind>()) {
        if (kind == opened.currentKind) continue;
        FormState a = opened;
        FormState b = base;
        a.currentKind = b.currentKind = kind;
        require(sameKindFields(a, b));
    }
    require(opened.correctionLevel == base.correctionLevel && opened.showPassword == base.showPassword &&
            opened.showLabel == base.showLabel && opened.labelTextOverride == base.labelTextOverride &&
            opened.labelFontSize == base.labelFontSize && opened.errorText == base.errorText &&
            opened.lastPayloadPreview == base.lastPayloadPreview);
}

void checkScannedPayload(std::string_view payload)
{
    const FormState opened = formFromPayload(payload, FormState{});
    if (opened.currentKind == QRKind::text) {
        require(opened.plainText == payload);
    } else {
        const std::optional<std::string> again = built(opened);
        require(again.has_value());
        const FormState reopened = formFromPayload(*again, FormState{});
        require(sameKindFields(reopened, opened));
        require(built(reopened) == again);
    }

    const FormState base = filledBase();
    const FormState onBase = formFromPayload(payload, base);
    require(sameKindFields(onBase, opened));
    requireOnlyItsKindChanged(onBase, base);
}

template <typename E> E pickCase(FuzzedDataProvider& input)
{
    const auto& cases = allCases<E>();
    return cases[input.ConsumeIntegralInRange<std::size_t>(0, cases.size() - 1)];
}

// Characters a person can type into the one-line fields, the ones every
// format escapes among them.
constexpr std::array<std::string_view, 24> TYPED{
    "a", "Z", "7", " ", ";", ",", ":", "\"", "\\", "&", "+", "%", "=", "?", "#", "/", ".", "@", "-", "ā", "Ņ",
    "€", "😀", "\u00A0"};

std::string typedText(FuzzedDataProvider& input)
{
    std::string text;
    for (const char byte : input.ConsumeRandomLengthString(64)) {
        text += TYPED[static_cast<unsigned char>(byte) % TYPED.size()];
    }
    return text;
}

void checkOwnCode(FuzzedDataProvider& input)
{
    FormState form;
    form.currentKind = pickCase<QRKind>(input);
    form.currentSecurity = pickCase<Security>(input);
    form.currentPhoneMode = pickCase<PhoneMode>(input);
    form.isHidden = input.ConsumeBool();
    const bool typed = input.ConsumeBool();
    for (std::string* field :
         {&form.ssid, &form.password, &form.urlString, &form.plainText, &form.phoneNumber, &form.smsBody,
          &form.vFirstName, &form.vLastName, &form.vOrg, &form.vTitle, &form.vPhone, &form.vEmail, &form.vURL,
          &form.latitude, &form.longitude}) {
        *field = typed ? typedText(input) : input.ConsumeRandomLengthString(64);
    }

    const std::optional<std::string> payload = built(form);
    if (!payload) return;
    checkScannedPayload(*payload);
    // Text may look like any other kind's code; the other kinds' codes open
    // in their own kind, byte for byte, or as text. A "?" or an "&" in an SMS
    // number starts the query early, and the code then reads as a phone
    // reads it.
    const FormState opened = formFromPayload(*payload, FormState{});
    const bool numberEndsEarly =
        form.currentKind == QRKind::telSms && form.phoneNumber.find_first_of("?&") != std::string::npos;
    if (form.currentKind != QRKind::text && opened.currentKind != QRKind::text && !numberEndsEarly) {
        require(opened.currentKind == form.currentKind);
        require(built(opened) == payload);
    }

    // Typed text in a network or contact form always fits the form again.
    if (typed && (form.currentKind == QRKind::wifi || form.currentKind == QRKind::contact)) {
        FormState expected = form;
        expected.ssid = trimWhitespaceAndNewlines(form.ssid);
        require(sameKindFields(opened, expected));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkScannedPayload(std::string_view(reinterpret_cast<const char*>(data), size));
    FuzzedDataProvider input(data, size);
    checkOwnCode(input);
    return 0;
}
