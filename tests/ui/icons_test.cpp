// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/icon_defaults.h"
#include "ui/icon_label.h"
#include "ui/icons.h"

#include <QCoreApplication>
#include <QLabel>

#include <QImage>
#include <optional>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

// Every symbol the window asks for.
const char* const WINDOW_SYMBOLS[] = {
    "sparkles",    "wifi",       "link",        "text.alignleft",
    "phone",       "person.crop.circle",        "mappin.and.ellipse",
    "message",     "qrcode",     "doc.on.doc",  "text.append",
    "printer",     "eye",        "info.circle", "square.and.arrow.down",
    "rectangle.on.rectangle.angled",            "photo",
    "arrow.up.and.down.and.arrow.left.and.right",
};

class WindowSymbol : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowSymbol, TintedIconIsOneColourAtEverySize)
{
    // The three channels differ (18, 128 and 64) by far more than the tolerance of 4, so swapped
    // channels would show.
    const QColor tint(0x12, 0x80, 0x40);
    const QIcon icon = tintedSymbolIcon(QLatin1String(GetParam()), tint);
    ASSERT_FALSE(icon.isNull()) << "no theme icon for " << GetParam();
    // 16 and 48: the sizes of a label icon and of the preview placeholder.
    for (int size : {16, 48}) {
        // ARGB32 stores colours without premultiplied alpha, so even half-transparent edge pixels
        // can be compared directly with the tint.
        const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Faint edge pixels lose colour precision to premultiplied alpha.
                if (pixel.alpha() < 64) {
                    continue;
                }
                ++inked;
                // At alpha 64 one premultiplied step is about 255 / 64, or 4 levels, so rounding
                // shifts a channel by about 2, within the tolerance.
                ASSERT_NEAR(pixel.red(), tint.red(), 4) << "size " << size << " at " << x << "," << y;
                ASSERT_NEAR(pixel.green(), tint.green(), 4) << "size " << size << " at " << x << "," << y;
                ASSERT_NEAR(pixel.blue(), tint.blue(), 4) << "size " << size << " at " << x << "," << y;
            }
        }
        // A blank pixmap would pass the loop without one comparison, so more than 16 or 48 pixels
        // must have been inked.
        EXPECT_GT(inked, size) << "size " << size << " draws almost nothing";
    }
}

// Tinting fills the drawing's shape, so the drawing must be a one-colour
// outline: a full-colour picture would turn into a solid blob.
TEST_P(WindowSymbol, ThemeDrawingIsOneColour)
{
    const QIcon icon = symbolIcon(QLatin1String(GetParam()));
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 48}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        std::optional<QColor> ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // The limit is higher than in the tinted test, so soft edges are left out and only
                // nearly opaque pixels are compared.
                if (pixel.alpha() < 200) {
                    continue;
                }
                // The first such pixel sets the reference for this size. The theme may choose the
                // colour, as long as the remaining pixels agree with it.
                if (!ink) {
                    ink = pixel;
                }
                ASSERT_NEAR(pixel.red(), ink->red(), 8) << "size " << size << " at " << x << "," << y;
                ASSERT_NEAR(pixel.green(), ink->green(), 8) << "size " << size << " at " << x << "," << y;
                ASSERT_NEAR(pixel.blue(), ink->blue(), 8) << "size " << size << " at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, WindowSymbol, ::testing::ValuesIn(WINDOW_SYMBOLS), [](const auto& info) {
    std::string name = info.param;
    // GoogleTest allows only letters, digits and underscores in these names, so "doc.on.doc"
    // becomes "doc_on_doc".
    for (char& c : name) {
        if (c == '.') {
            c = '_';
        }
    }
    return name;
});

TEST(Icons, UnknownSymbolGivesNullIcon)
{
    // A null icon is what lets the other tests detect a missing symbol with isNull().
    EXPECT_TRUE(tintedSymbolIcon(QStringLiteral("no.such.symbol"), Qt::red).isNull());
}

} // namespace
} // namespace kvikods

// The title starts one gap past the icon, as it did while the icon was a
// label of its own; a box layout adds no spacing beside a spacer.
TEST(IconLabels, TitleStandsOneGapPastTheIcon)
{
    QFont font;
    font.setPixelSize(17);
    kvikods::IconLabel heading(QStringLiteral("sparkles"), QStringLiteral("Kvikods"), font);
    heading.resize(heading.sizeHint());
    heading.show();
    QCoreApplication::processEvents();
    const auto* title = heading.findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->geometry().left(), kvikods::iconExtent(font) + kvikods::iconTitleGap(font));
}
