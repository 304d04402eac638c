// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Our symbols against libqrencode's own: module for module, for random and
// patterned payloads over every version and level, at each version's edges.
// The same cases run against the build without our mask choice.

#include "code/module_matrix.h"
#include "code/qrencode_handles.h"
#if KVIKODS_HAVE_QRCODE_ENCODE_MASK
#include "code/mask_penalty.h"
#include "code/qrencode_mask.h"
#endif

#include <qrencode.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#ifndef KVIKODS_ORACLE_PAYLOADS_PER_VERSION
#define KVIKODS_ORACLE_PAYLOADS_PER_VERSION 500
#endif

namespace kvikods {
namespace {

constexpr int PAYLOADS_PER_VERSION = KVIKODS_ORACLE_PAYLOADS_PER_VERSION;

QRcodePtr oracle(const std::string& payload, Correction level)
{
    return QRcodePtr(QRcode_encodeData(static_cast<int>(payload.size()),
                                       reinterpret_cast<const unsigned char*>(payload.data()), 0,
                                       encoderLevel(level)));
}

int oracleVersion(std::size_t length, Correction level)
{
    const QRcodePtr code = oracle(std::string(length, 'a'), level);
    return code ? code->version : 41;
}

// The most bytes that fit in `version` at `level` (0 for version 0).
std::size_t capacity(int version, Correction level)
{
    if (version == 0) {
        return 0;
    }
    std::size_t low = 1;    // fits
    std::size_t high = 3000; // does not fit in version 40 at any level
    while (high - low > 1) {
        const std::size_t mid = (low + high) / 2;
        (oracleVersion(mid, level) <= version ? low : high) = mid;
    }
    return low;
}

// Random bytes mostly; some payloads repeat one byte or a short pattern,
// which gives the masks' penalties more runs and more ties.
std::string payloadOf(std::size_t length, std::mt19937& random)
{
    std::string payload(length, '\0');
    std::uniform_int_distribution<int> byte(0, 255);
    switch (random() % 8) {
    case 0: payload.assign(length, static_cast<char>(byte(random))); break;
    case 1: {
        const std::string unit = {static_cast<char>(byte(random)), static_cast<char>(byte(random)),
                                  static_cast<char>(byte(random))};
        for (std::size_t i = 0; i < length; ++i) payload[i] = unit[i % unit.size()];
        break;
    }
    default:
        for (char& c : payload) c = static_cast<char>(byte(random));
    }
    return payload;
}

class MaskOracle : public testing::TestWithParam<int> {};

TEST_P(MaskOracle, everySymbolIsLibqrencodesOwn)
{
    const int version = GetParam();
    for (const Correction level : {Correction::L, Correction::M, Correction::Q, Correction::H}) {
        const std::size_t first = capacity(version - 1, level) + 1;
        const std::size_t last = capacity(version, level);
        ASSERT_LE(first, last);
        std::mt19937 random(static_cast<unsigned>(version * 4 + static_cast<int>(level)));
        std::uniform_int_distribution<std::size_t> length(first, last);
        const int count = PAYLOADS_PER_VERSION / 4;
        for (int i = 0; i < count; ++i) {
            // The first and last lengths of the version come first.
            const std::size_t size = i == 0 ? first : i == 1 ? last : length(random);
            const std::string payload = payloadOf(size, random);
            const QRcodePtr expected = oracle(payload, level);
            ASSERT_TRUE(expected) << size << " bytes";
            ASSERT_EQ(expected->version, version) << size << " bytes";
            const std::optional<ModuleMatrix> ours = qrModuleMatrix(payload, level);
            ASSERT_TRUE(ours.has_value()) << size << " bytes";
            const int width = expected->width;
            ASSERT_EQ(ours->size(), width);
            for (int y = 0; y < width; ++y) {
                for (int x = 0; x < width; ++x) {
                    ASSERT_EQ(ours->dark(x, y), (expected->data[y * width + x] & 1U) != 0)
                        << "module (" << x << ", " << y << ") of " << size << " bytes at level "
                        << static_cast<int>(level) << ", payload " << i;
                }
            }
        }
        // One byte more than the version holds goes to the next version, or
        // fails like the library's past version 40.
        const std::string over = payloadOf(last + 1, random);
        const QRcodePtr expectedOver = oracle(over, level);
        const std::optional<ModuleMatrix> oursOver = qrModuleMatrix(over, level);
        ASSERT_EQ(oursOver.has_value(), expectedOver != nullptr);
        if (expectedOver) {
            EXPECT_EQ(oursOver->size(), expectedOver->width);
        }
    }
}

#if KVIKODS_HAVE_QRCODE_ENCODE_MASK
QRcodePtr withMask(const std::string& payload, Correction level, int mask)
{
    QRinputPtr input(QRinput_new2(0, encoderLevel(level)));
    if (!input || QRinput_append(input.get(), QR_MODE_8, static_cast<int>(payload.size()),
                                 reinterpret_cast<const unsigned char*>(payload.data())) != 0) {
        return nullptr;
    }
    return QRcodePtr(QRcode_encodeMask(input.get(), mask));
}

// The scorer's copy for processors without POPCNT is the one the library's
// rule is checked against here, since the machine running the tests most
// likely takes the other copy everywhere else.
TEST_P(MaskOracle, portableBitCountingChoosesLibqrencodesMask)
{
    const int version = GetParam();
    for (const Correction level : {Correction::L, Correction::M, Correction::Q, Correction::H}) {
        const std::size_t first = capacity(version - 1, level) + 1;
        const std::size_t last = capacity(version, level);
        std::mt19937 random(static_cast<unsigned>(1000 + version * 4 + static_cast<int>(level)));
        std::uniform_int_distribution<std::size_t> length(first, last);
        const int count = std::max(2, PAYLOADS_PER_VERSION / 40);
        for (int i = 0; i < count; ++i) {
            const std::size_t size = i == 0 ? first : i == 1 ? last : length(random);
            const std::string payload = payloadOf(size, random);
            const QRcodePtr expected = oracle(payload, level);
            const QRcodePtr maskZero = withMask(payload, level, 0);
            ASSERT_TRUE(expected && maskZero) << size << " bytes";
            const int width = maskZero->width;
            const int portable = lowestPenaltyMask(maskZero->data, width, level, BitCounting::Portable);
            EXPECT_EQ(portable, lowestPenaltyMask(maskZero->data, width, level, BitCounting::Processor))
                << size << " bytes";
            const QRcodePtr chosen = withMask(payload, level, portable);
            ASSERT_TRUE(chosen) << size << " bytes";
            ASSERT_EQ(chosen->width, expected->width);
            for (int at = 0; at < width * width; ++at) {
                ASSERT_EQ(chosen->data[at] & 1U, expected->data[at] & 1U)
                    << "module (" << at % width << ", " << at / width << ") of " << size << " bytes, mask "
                    << portable;
            }
        }
    }
}
#endif

INSTANTIATE_TEST_SUITE_P(Versions, MaskOracle, testing::Range(1, 41));

} // namespace
} // namespace kvikods
