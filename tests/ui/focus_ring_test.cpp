// Keyboard focus must be plain to see on every choice control, chosen or not:
// after picking with the keys, the user has to know where the focus is.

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

TEST_P(FocusRing, standsOutAroundTheWholeControl)
{
    QWidget window;
    new QHBoxLayout(&window);
    QWidget* control = GetParam().build(window);
    auto* other = new QPushButton(QStringLiteral("cits"), &window);
    window.layout()->addWidget(other);
    window.resize(600, 60);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    other->setFocus(Qt::TabFocusReason);
    const QImage unfocused = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus());
    const QImage focused = control->grab().toImage();

    // A ring one pixel wide all round is about the perimeter; ask for half of it.
    const int perimeter = 2 * (control->width() + control->height());
    EXPECT_GE(clearlyChangedPixels(unfocused, focused), perimeter / 2);
}

INSTANTIATE_TEST_SUITE_P(Controls, FocusRing, ::testing::ValuesIn(FOCUS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvikods
