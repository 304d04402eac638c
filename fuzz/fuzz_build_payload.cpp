// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes in any field, any selection: the builder and the caption and
// file-name rules must return, and what they return must keep its promises.
#include "compose/caption.h"
#include "compose/suggested_filename.h"
#include "compose/payload.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

// Picks one case by index. The range is inclusive, hence size() - 1, and the list must not be
// empty or that bound would wrap. Once the input runs out the provider gives 0, the first case.
template <typename E> E pickCase(FuzzedDataProvider& input)
{
    const auto& cases = kvikods::allCases<E>();
    return cases[input.ConsumeIntegralInRange<std::size_t>(0, cases.size() - 1)];
}

// Aborts rather than asserts, so the checks also hold in builds with NDEBUG and the fuzzer keeps
// the failing input.
void require(bool condition)
{
    if (!condition) std::abort();
}

// substr clamps to the text's length, so a text shorter than the prefix compares unequal.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string textOf(const kvikods::PayloadResult& result)
{
    return std::visit([](const auto& value) { return value.text; }, result);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kvikods;
    FuzzedDataProvider input(data, size);

    // The order of these reads decides which bytes feed which field; changing it gives saved
    // inputs another meaning.
    FormState state;
    state.currentKind = pickCase<QRKind>(input);
    state.correctionLevel = pickCase<Correction>(input);
    state.currentSecurity = pickCase<Security>(input);
    state.currentPhoneMode = pickCase<PhoneMode>(input);
    state.isHidden = input.ConsumeBool();
    state.showPassword = input.ConsumeBool();
    state.showLabel = input.ConsumeBool();
    // Each string may end early or use up the input, which leaves the later fields empty.
    for (std::string* field :
         {&state.ssid, &state.password, &state.urlString, &state.plainText, &state.phoneNumber,
          &state.smsBody, &state.vFirstName, &state.vLastName, &state.vOrg, &state.vTitle, &state.vPhone,
          &state.vEmail, &state.vURL, &state.latitude, &state.longitude, &state.labelTextOverride,
          &state.labelFontSize}) {
        *field = input.ConsumeRandomLengthString();
    }

    const PayloadResult result = buildPayload(state);
    if (const auto* payload = std::get_if<Payload>(&result)) {
        require(!payload->text.empty());
    } else {
        require(startsWith(std::get<ValidationMessage>(result).text, "\u2757 "));
    }
    const PayloadResult again = buildPayload(state); // same input, same outcome
    // The index is compared too, since a payload and a message could carry equal text.
    require(again.index() == result.index() && textOf(again) == textOf(result));

    const std::string caption = defaultLabelText(state);
    // An empty caption passes as well.
    if (state.currentKind == QRKind::text) require(startsWith(state.plainText, caption));

    const std::string filename = suggestedFilename(state);
    // The length comes first: size() - 7 would wrap on a shorter name and substr would throw.
    require(filename.size() >= 7 && filename.substr(filename.size() - 7) == "_qr.png");
    return 0;
}
