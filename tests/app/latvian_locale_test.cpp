// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's Latvian locale changes what the user reads, never what a
// code or a file holds: payloads and SVG numbers are written locale-free.

#include "app/latvian_locale.h"
#include "generate/generate_action.h"
#include "code/module_matrix.h"
#include "code/svg_writer.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

namespace kvikods {
namespace {

FormState positionWithCaption()
{
    FormState state;
    state.currentKind = QRKind::geo;
    state.latitude = "56.9515";
    state.longitude = "-24.1139";
    state.showLabel = true;
    state.labelFontSize = "12";
    return state;
}

std::string svgOf(const std::string& payload)
{
    const std::optional<ModuleMatrix> matrix = qrModuleMatrix(payload, Correction::Q);
    return matrix ? makeSVG(*matrix) : std::string();
}

TEST(LatvianLocale, LeavesPayloadsAndSvgNumbersAsTheyAre)
{
    const GenerateOutcome before = generateAction(positionWithCaption());
    ASSERT_TRUE(before.qrImage.has_value());
    const std::string svgBefore = svgOf(before.lastPayloadPreview);

    auto latvian = std::make_unique<LatvianLocale>();
    // The locale really is in force: it writes numbers with a decimal comma.
    ASSERT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));

    const GenerateOutcome during = generateAction(positionWithCaption());
    EXPECT_EQ(during.lastPayloadPreview, "geo:56.9515,-24.1139");
    EXPECT_EQ(during.lastPayloadPreview, before.lastPayloadPreview);
    ASSERT_TRUE(during.qrImage.has_value());
    EXPECT_EQ(*during.qrImage, *before.qrImage);
    EXPECT_EQ(svgOf(during.lastPayloadPreview), svgBefore);
}

} // namespace
} // namespace kvikods
