// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard focus must be plain to see on every choice control, chosen or not:
// after picking with the keys, the user has to know where the focus is. A
// focus that did not come from the keyboard draws no ring, or the window's
// first control would look like a second choice.

#include "ui/seg_button.h"
#include "ui/segmented_picker.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace kvikods {
namespace {

// Pixels whose grey level moved by at least a quarter of the range.
int clearlyChangedPixels(const QImage& before, const QImage& after)
{
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) >= 64) {
                ++changed;
            }
        }
    }
    return changed;
}

struct FocusCase {
    const char* name;
    // Builds the control in `window` and returns the widget that takes focus.
    std::function<QWidget*(QWidget& window)> build;
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

QWidget* kindButton(QWidget& window, bool selected)
{
    auto* button = new SegButton(QStringLiteral("Kontakts"), QStringLiteral("person.crop.circle"), selected, {},
                                 std::nullopt, &window);
    window.layout()->addWidget(button);
    return button;
}

QWidget* segment(QWidget& window, bool checked)
{
    auto* picker = new SegmentedPicker(QStringLiteral("Drošība"), {"WPA", "WEP", "nopass"}, {}, &window);
    window.layout()->addWidget(picker);
    picker->setCurrentIndex(checked ? 1 : 0);
    return picker->segment(1);
}

const FocusCase FOCUS_CASES[] = {
    {"unselectedKindButton", [](QWidget& w) { return kindButton(w, false); }},
    {"selectedKindButton", [](QWidget& w) { return kindButton(w, true); }},
    {"uncheckedSegment", [](QWidget& w) { return segment(w, false); }},
    {"checkedSegment", [](QWidget& w) { return segment(w, true); }},
};

class FocusRing : public ::testing::TestWithParam<FocusCase> {};

struct Shown {
    QImage unfocused;
    QImage focused;
    int perimeter;
};

// The control drawn without focus, then with focus given for `reason`.
Shown drawFocused(const FocusCase& c, Qt::FocusReason reason)
{
    QWidget window;
    new QHBoxLayout(&window);
    QWidget* control = c.build(window);
    auto* other = new QPushButton(QStringLiteral("cits"), &window);
    window.layout()->addWidget(other);
    window.resize(600, 60);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));

    other->setFocus(Qt::TabFocusReason);
    Shown shown{control->grab().toImage(), {}, 2 * (control->width() + control->height())};
    control->setFocus(reason);
    EXPECT_TRUE(control->hasFocus());
    shown.focused = control->grab().toImage();
    return shown;
}

TEST_P(FocusRing, standsOutAroundTheWholeControlWhenTheKeyboardBroughtIt)
{
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
        const Shown shown = drawFocused(GetParam(), reason);
        // A ring one pixel wide all round is about the perimeter; ask for half of it.
        EXPECT_GE(clearlyChangedPixels(shown.unfocused, shown.focused), shown.perimeter / 2) << reason;
    }
}

TEST_P(FocusRing, isNotDrawnForAFocusTheKeyboardDidNotBring)
{
    for (Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::ActiveWindowFocusReason, Qt::OtherFocusReason}) {
        const Shown shown = drawFocused(GetParam(), reason);
        EXPECT_EQ(clearlyChangedPixels(shown.unfocused, shown.focused), 0) << reason;
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, FocusRing, ::testing::ValuesIn(FOCUS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvikods
