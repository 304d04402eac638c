// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widget_driver.h"

#include "ui/colours.h"
#include "ui/seg_button.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <functional>
#include <vector>

namespace kvikods::test {
namespace {

// Drives a shown ContentView by object name and checks what a user would notice: which controls
// are enabled after each result, accessible names, field corners, tab order, colours and row
// positions. Each test runs on a new fixture, so no form state carries over. The parameterised
// suites keep their variations in tables: a case brings the view into a state, by a function or a
// list of clicks, and one shared body then checks it. Positions are mapped into the view's
// coordinates so that widgets with different parents can be compared.
struct ExportControl {
    const char* name;
    bool needsImage; // else it needs a last payload
};

const ExportControl EXPORT_CONTROLS[] = {
    {"savePngAction", true}, {"saveSvgAction", false}, {"copyImageButton", true},
    {"previewButton", true}, {"printButton", true},    {"copyPayloadButton", false},
};

bool isEnabled(const ContentView& view, const char* name)
{
    // The save entries are QAction objects, not widgets, so a widget search would not find them;
    // actions are tried first and other names fall through.
    if (auto* action = view.findChild<QAction*>(QString::fromLatin1(name))) {
        return action->isEnabled();
    }
    return named<QWidget>(view, name)->isEnabled();
}

// ResultCase and ExportControls refer to each other: the case's function takes the fixture, and
// the fixture's base takes the case as its parameter. A reference needs only this declaration.
class ExportControls;

struct ResultCase {
    const char* name;
    std::function<void(ExportControls&)> press;
    bool hasImage;
    bool hasPayload;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ResultCase.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

// The case functions are lambdas outside the class and cannot reach the protected helpers of
// ContentViewTest, hence these public forwarders.
class ExportControls : public ContentViewTest, public ::testing::WithParamInterface<ResultCase> {
public:
    void typeInto(const char* field, const QString& text) { type(field, text); }
    void press() { generate(); }
    void choose(const char* button) { click(button); }
    void pasteInto(const char* field, const QString& text) { pasteText(widget(field), text); }
};

TEST_P(ExportControls, FollowTheResults)
{
    GetParam().press(*this);
    // Stops here if the outcome is not the intended one, as the checks below would then compare
    // against the wrong state.
    ASSERT_EQ(view.qrImage().has_value(), GetParam().hasImage);
    for (const ExportControl& control : EXPORT_CONTROLS) {
        EXPECT_EQ(isEnabled(view, control.name), control.needsImage ? GetParam().hasImage : GetParam().hasPayload)
            << control.name;
    }
    // These two stay enabled in each case, even when nothing can be exported.
    EXPECT_TRUE(isEnabled(view, "saveMenuButton"));
    EXPECT_TRUE(isEnabled(view, "generateButton"));
}

INSTANTIATE_TEST_SUITE_P(
    Results, ExportControls,
    ::testing::Values(ResultCase{"FreshWindow", [](ExportControls&) {}, false, false},
                      ResultCase{"Success",
                                 [](ExportControls& t) {
                                     t.typeInto("ssidField", QStringLiteral("Kafejnīca"));
                                     t.press();
                                 },
                                 true, true},
                      ResultCase{"ValidationFailure", [](ExportControls& t) { t.press(); }, false, false},
                      // The payload stays, so the payload controls work while the image ones do not.
                      ResultCase{"ImagingFailure",
                                 [](ExportControls& t) {
                                     t.choose("kindButton_text");
                                     t.choose("correctionSegment_H");
                                     // Lower-case letters need byte mode, where the largest QR
                                     // code holds 1273 bytes at level H, so 1274 is one too many.
                                     // Pasting sends them in a single key press.
                                     t.pasteInto("plainTextEdit", QString(1274, QLatin1Char('a')));
                                     t.press();
                                 },
                                 false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentViewTest, AboutWorksWithoutAnImage)
{
    // The spy must be connected before the click, or it would miss the signal.
    QSignalSpy about(&view, &ContentView::aboutRequested);
    click("aboutButton");
    EXPECT_EQ(about.count(), 1);
    EXPECT_FALSE(view.qrImage().has_value());
    // No error either: the click must not have set off a generate run on the empty form.
    EXPECT_FALSE(view.formState().errorText.has_value());
}

// Every control a user can reach is named for assistive technology.
TEST_F(ContentViewTest, EveryControlHasALatvianAccessibleName)
{
    click("showLabelCheckBox");
    // findChildren walks the whole tree and includes hidden widgets, so visibility does not limit
    // this check.
    for (QWidget* control : view.findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                               qobject_cast<QTextEdit*>(control);
        if (isControl) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        }
    }
    EXPECT_EQ(widget("ssidField")->accessibleName(), QStringLiteral("SSID (tīkla nosaukums)"));
    EXPECT_EQ(widget("generateButton")->accessibleName(), QStringLiteral("Ģenerēt QR"));
}

// The four corners of a field as drawn, a few pixels square.
std::vector<QImage> cornersOf(QWidget* field)
{
    constexpr int SIDE = 4;
    const QImage image = field->grab().toImage();
    // Offsets come from the image, not the widget, because a grab is in device pixels. An image
    // 300 wide gives 296, so the right-hand squares cover columns 296 to 299.
    const int right = image.width() - SIDE;
    const int bottom = image.height() - SIDE;
    return {image.copy(0, 0, SIDE, SIDE), image.copy(right, 0, SIDE, SIDE), image.copy(0, bottom, SIDE, SIDE),
            image.copy(right, bottom, SIDE, SIDE)};
}

// The multi-line fields have the one-line fields' rounded corners.
struct MultiLineCase {
    const char* field;
    // Clicked in order; the SMS body needs its kind chosen first, then the SMS mode.
    std::vector<const char*> clicksToShowIt;
    friend void PrintTo(const MultiLineCase& c, std::ostream* out) { *out << c.field; }
};

class MultiLineField : public ContentViewTest, public ::testing::WithParamInterface<MultiLineCase> {};

TEST_P(MultiLineField, HasTheCornersOfAOneLineField)
{
    for (const char* button : GetParam().clicksToShowIt) {
        click(button);
    }
    ASSERT_TRUE(shown(GetParam().field));
    EXPECT_EQ(cornersOf(widget(GetParam().field)), cornersOf(widget("ssidField")));
}

INSTANTIATE_TEST_SUITE_P(Fields, MultiLineField,
                         ::testing::Values(MultiLineCase{"plainTextEdit", {"kindButton_text"}},
                                           MultiLineCase{"smsBodyEdit", {"kindButton_telSms", "phoneModeButton_sms"}}),
                         [](const auto& info) { return std::string(info.param.field); });

// Tab follows reading order: down the column, left to right within a row.
class TabOrder : public ContentViewTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TabOrder, FollowsTheVisualOrder)
{
    click(GetParam());
    click("showLabelCheckBox");
    std::vector<QWidget*> chain;
    QWidget* start = named<QWidget>(view, "kindButton_wifi");
    QWidget* current = start;
    // The focus chain is a ring that also holds hidden, disabled and click-only widgets, so those
    // are filtered out and the walk ends on returning to the start.
    do {
        if (current->isVisibleTo(&view) && (current->focusPolicy() & Qt::TabFocus) && current->isEnabled() &&
            view.isAncestorOf(current)) {
            chain.push_back(current);
        }
        current = current->nextInFocusChain();
    } while (current != start);
    // With a nearly empty chain the loop below would pass without checking anything.
    ASSERT_GT(chain.size(), 10u);

    for (std::size_t i = 1; i < chain.size(); ++i) {
        const QRect before(chain[i - 1]->mapTo(&view, QPoint(0, 0)), chain[i - 1]->size());
        const QRect after(chain[i]->mapTo(&view, QPoint(0, 0)), chain[i]->size());
        // QRect::bottom() is top + height - 1. A control at 100 with height 30 ends at 129, so a
        // follower from 127 on counts as the next row, which tolerates a small overlap.
        const bool nextRow = after.top() >= before.bottom() - 2;
        const bool sameRowFurtherRight = after.top() < before.bottom() && after.left() >= before.right() - 1;
        EXPECT_TRUE(nextRow || sameRowFurtherRight)
            << chain[i - 1]->objectName().toStdString() << " -> " << chain[i]->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TabOrder,
                         ::testing::Values("kindButton_wifi", "kindButton_telSms", "kindButton_contact",
                                           "kindButton_geo"));

TEST_F(ContentViewTest, ColoursFollowADarkPalette)
{
    // Generating from the empty form brings up the error line before the palette changes, so the
    // test covers recolouring of a label already in use.
    generate();
    QPalette dark = view.palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 32));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    view.setPalette(dark);

    auto* error = named<QLabel>(view, "errorLine");
    EXPECT_EQ(error->palette().color(QPalette::WindowText), namedColour(NamedColour::red, dark));
    // Shows that red depends on the palette; otherwise a fixed colour could satisfy the check
    // above.
    EXPECT_NE(namedColour(NamedColour::red, dark), namedColour(NamedColour::red, QPalette(Qt::white)));
    auto* hint = named<QLabel>(view, "previewPlaceholderText");
    EXPECT_EQ(hint->palette().color(QPalette::WindowText), namedColour(NamedColour::secondary, dark));
}

TEST_F(ContentViewTest, LayoutPutsRowsWhereTheyBelong)
{
    generate(); // show the error line
    auto top = [this](const char* name) { return widget(name)->mapTo(&view, QPoint(0, 0)).y(); };
    // One past the last pixel row, unlike QRect::bottom(): top 40 and height 30 give 70, so gaps
    // can be compared without correction.
    auto bottom = [this, &top](const char* name) { return top(name) + widget(name)->height(); };
    EXPECT_LT(bottom("actionBar"), top("errorLine"));
    EXPECT_LT(bottom("errorLine"), top("aboutButton"));
    // About sits in the bottom-left corner of the column, inside the 20-pixel padding.
    EXPECT_EQ(bottom("aboutButton"), view.height() - 20);
    EXPECT_EQ(widget("aboutButton")->mapTo(&view, QPoint(0, 0)).x(), 20 + 16);
    // The generate button is taller than the other buttons of the bar.
    EXPECT_GT(widget("generateButton")->height(), widget("copyImageButton")->height());
    // The preview box: 300 x 300, at the top of the pane below its heading.
    EXPECT_EQ(widget("previewBox")->size(), QSize(300, 300));
    EXPECT_EQ(top("previewBox"), bottom("previewHeading") + 12);
    EXPECT_GE(widget("previewPane")->width(), 340);
    EXPECT_GE(widget("formColumn")->width(), 700);
}

// The app shows the view in a 1150 x 600 frame, 20 pixels less than the view
// asks for: the tallest form (contact card, caption on, an error showing)
// must still fit, with no control squeezed below its natural height.
TEST_F(ContentViewTest, TallestFormFitsTheWindowFrameWithNothingSqueezed)
{
    // A fixed size sets an explicit minimum, which takes precedence over the one the layout would
    // impose, so the view can go below the height it asks for.
    view.setFixedSize(1150, 600);
    click("kindButton_contact");
    click("showLabelCheckBox");
    generate(); // nothing filled in: the error line shows
    ASSERT_TRUE(shown("errorLine"));
    // Without this the positions read below could date from before the error line appeared.
    QCoreApplication::processEvents(); // the relayout is posted

    auto top = [this](const char* name) { return widget(name)->mapTo(&view, QPoint(0, 0)).y(); };
    auto bottom = [this, &top](const char* name) { return top(name) + widget(name)->height(); };
    for (const char* name : {"generateButton", "saveMenuButton", "copyImageButton", "previewButton", "printButton",
                             "copyPayloadButton", "labelTextOverrideField", "labelFontSizeField"}) {
        SCOPED_TRACE(name);
        EXPECT_GE(widget(name)->height(), widget(name)->sizeHint().height());
    }
    EXPECT_GT(widget("generateButton")->height(), widget("copyImageButton")->height());
    EXPECT_LT(bottom("actionBar"), top("errorLine"));
    EXPECT_LT(bottom("errorLine"), top("aboutButton"));
    // The 20 pixels come equally out of the top and bottom padding.
    EXPECT_EQ(top("formColumn"), 10);
    // Here 600 - 10 = 590, against 20 pixels of padding at the full height.
    EXPECT_EQ(bottom("aboutButton"), view.height() - 10);
}

} // namespace
} // namespace kvikods::test
