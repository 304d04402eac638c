// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Payload building over long input: every step is a single pass, so the cost
// should grow in step with the text.
#include "compose/caption.h"
#include "compose/payload.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace kvikods;

// Latvian prose with the characters each format has to deal with: commas and
// semicolons for vCard, line breaks, "&" and "?" for SMS bodies.
constexpr std::string_view SAMPLE =
    "Rīgā šodien līst; vējš pūš no jūras, bet kafejnīcā ir silti.\n"
    "Ķekavas ielā 12, dzīvoklis 5 — zvanīt divreiz & gaidīt.\n"
    "Vai rīt būs saule? Ģimene brauks uz Jūrmalu, ja laiks ļaus;\n";

std::string latvianText(std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + SAMPLE.size());
    while (text.size() < bytes) text += SAMPLE;
    text.resize(bytes);
    // Never end inside a multi-byte letter.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
    return text;
}

void runBuild(benchmark::State& bench, const FormState& form)
{
    for (auto _ : bench) {
        PayloadResult result = buildPayload(form);
        benchmark::DoNotOptimize(result);
    }
    bench.SetComplexityN(bench.range(0));
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) * bench.range(0));
}

void BM_TextPayload(benchmark::State& bench)
{
    FormState form;
    form.currentKind = QRKind::text;
    form.plainText = latvianText(static_cast<std::size_t>(bench.range(0)));
    runBuild(bench, form);
}

void BM_VCardFieldPayload(benchmark::State& bench)
{
    FormState form;
    form.currentKind = QRKind::contact;
    form.vFirstName = "Anna";
    form.vLastName = "Bērziņa";
    form.vOrg = latvianText(static_cast<std::size_t>(bench.range(0)));
    runBuild(bench, form);
}

void BM_SmsBodyPayload(benchmark::State& bench)
{
    FormState form;
    form.currentKind = QRKind::telSms;
    form.currentPhoneMode = PhoneMode::sms;
    form.phoneNumber = "+37112345678";
    form.smsBody = latvianText(static_cast<std::size_t>(bench.range(0)));
    runBuild(bench, form);
}

// The text caption reads only its first forty characters, whatever the length.
void BM_TextCaption(benchmark::State& bench)
{
    FormState form;
    form.currentKind = QRKind::text;
    form.plainText = latvianText(static_cast<std::size_t>(bench.range(0)));
    for (auto _ : bench) {
        std::string caption = defaultLabelText(form);
        benchmark::DoNotOptimize(caption);
    }
    bench.SetComplexityN(bench.range(0));
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_TextPayload)->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(BM_VCardFieldPayload)->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(BM_SmsBodyPayload)->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(BM_TextCaption)->Apply(sizes)->Complexity(benchmark::o1);

} // namespace
