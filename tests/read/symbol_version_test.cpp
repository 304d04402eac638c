// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Every version at every level is told exactly from what the reader reports:
// a symbol that libqrencode makes at each of the 160, read back through
// zxing-cpp, names its own version.

#include "code/qrencode_handles.h"
#include "read/code_reading.h"
#include "read/symbol_version.h"

#include <QImage>
#include <gtest/gtest.h>
#include <qrencode.h>

#include <string>

namespace kvikods {
namespace {

constexpr int MODULE_PX = 2;
constexpr int QUIET_MODULES = 4;

// A one-byte payload in a symbol of exactly `version`: the rest is padding,
// so the reader sees all the version's data codewords.
QImage symbolAtVersion(int version, Correction level)
{
    const unsigned char payload[] = {'k'};
    const QRcodePtr code(QRcode_encodeData(1, payload, version, encoderLevel(level)));
    if (!code || code->version != version) return {};
    const int side = (code->width + 2 * QUIET_MODULES) * MODULE_PX;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if ((code->data[y * code->width + x] & 1) == 0) continue;
            for (int dy = 0; dy < MODULE_PX; ++dy) {
                uchar* row = image.scanLine((y + QUIET_MODULES) * MODULE_PX + dy);
                std::fill_n(row + (x + QUIET_MODULES) * MODULE_PX, MODULE_PX, uchar{0});
            }
        }
    }
    return image;
}

TEST(SymbolVersion, EveryVersionAtEveryLevelIsReadBack)
{
    for (Correction level : allCases<Correction>()) {
        for (int version = 1; version <= 40; ++version) {
            SCOPED_TRACE(std::string(rawValue(level)) + " version " + std::to_string(version));
            const QImage image = symbolAtVersion(version, level);
            ASSERT_FALSE(image.isNull()) << "libqrencode made no symbol";
            const auto read = readCodesFromImage(image);
            ASSERT_TRUE(std::holds_alternative<std::vector<FoundCode>>(read));
            const auto& codes = std::get<std::vector<FoundCode>>(read);
            ASSERT_EQ(codes.size(), 1u);
            EXPECT_EQ(codes[0].payload, "k");
            EXPECT_EQ(codes[0].level, level);
            EXPECT_EQ(codes[0].version, version);
        }
    }
}

// Counts that no version has at the level name none.
struct NoVersionRow {
    const char* name;
    Correction level;
    int dataCodewords;
};

const NoVersionRow NO_VERSION_ROWS[] = {
    {"Zero", Correction::L, 0},
    {"Negative", Correction::H, -9},
    {"BelowVersionOne", Correction::L, 18},
    {"BetweenVersionsOneAndTwo", Correction::L, 20},
    {"AnotherLevelsCount", Correction::H, 19}, // version 1 at L, no version at H
    {"AboveVersionForty", Correction::L, 2957},
};

TEST(SymbolVersion, CountsOfNoVersionNameNone)
{
    for (const NoVersionRow& row : NO_VERSION_ROWS) {
        EXPECT_EQ(versionFromDataCodewords(row.level, row.dataCodewords), std::nullopt) << row.name;
    }
}

} // namespace
} // namespace kvikods
