// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology is told about the main view: which segment of
// each choice is selected, that the code is a picture, and no nameless
// decorative images.

#include "widget_driver.h"

#include "ui/seg_button.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QStringList>
#include <functional>
#include <string>

namespace kvikods::test {
namespace {

QAccessible::State accessibleState(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(face, nullptr) << widget->objectName().toStdString();
    return face != nullptr ? face->state() : QAccessible::State{};
}

// One segmented choice: its segments' object names and the one selected now.
struct Choice {
    const char* name;
    QStringList segments;
    std::function<QString(const FormState&)> selected;
    const char* showFirst = nullptr; // the kind button that shows the choice
};

void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

const Choice CHOICES[] = {
    {"Kind",
     {"kindButton_wifi", "kindButton_url", "kindButton_text", "kindButton_telSms", "kindButton_contact",
      "kindButton_geo"},
     [](const FormState& s) {
         const char* const names[] = {"wifi", "url", "text", "telSms", "contact", "geo"};
         return QStringLiteral("kindButton_") + QLatin1String(names[static_cast<int>(s.currentKind)]);
     }},
    {"Level",
     {"correctionSegment_L", "correctionSegment_M", "correctionSegment_Q", "correctionSegment_H"},
     [](const FormState& s) {
         return QStringLiteral("correctionSegment_") + QLatin1String(rawValue(s.correctionLevel).data());
     }},
    {"Security",
     {"securitySegment_WPA", "securitySegment_WEP", "securitySegment_nopass"},
     [](const FormState& s) {
         return QStringLiteral("securitySegment_") + QLatin1String(rawValue(s.currentSecurity).data());
     }},
    {"PhoneMode",
     {"phoneModeButton_tel", "phoneModeButton_sms"},
     [](const FormState& s) {
         return QStringLiteral("phoneModeButton_") +
                QLatin1String(s.currentPhoneMode == PhoneMode::tel ? "tel" : "sms");
     },
     "kindButton_telSms"},
};

class SelectedSegment : public ContentViewTest, public ::testing::WithParamInterface<Choice> {
protected:
    // Every segment is checkable, and only the selected one is checked.
    void expectOnlySelectedChecked()
    {
        const QString selected = GetParam().selected(view.formState());
        for (const QString& name : GetParam().segments) {
            SCOPED_TRACE(name.toStdString());
            const QAccessible::State state = accessibleState(widget(name.toLatin1().constData()));
            EXPECT_TRUE(state.checkable);
            EXPECT_EQ(static_cast<bool>(state.checked), name == selected);
        }
    }
};

TEST_P(SelectedSegment, IsTheOneReportedChecked)
{
    if (GetParam().showFirst != nullptr) click(GetParam().showFirst);
    expectOnlySelectedChecked();
    // Each other segment in turn, then back to the first.
    QStringList order = GetParam().segments;
    order.append(order.first());
    for (const QString& name : order) {
        click(name.toLatin1().constData());
        ASSERT_EQ(GetParam().selected(view.formState()), name);
        expectOnlySelectedChecked();
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, SelectedSegment, ::testing::ValuesIn(CHOICES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SegButtonAccessibility, PressRunsTheActionAndLeavesTheSelectionToTheCaller)
{
    int presses = 0;
    SegButton button(QStringLiteral("Wi-Fi"), QStringLiteral("wifi"), false, [&presses] { ++presses; });
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Wi-Fi"));
    ASSERT_NE(face->actionInterface(), nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses, 1);
    // The button never selects itself, not even as a checkable widget.
    EXPECT_FALSE(button.isCheckable());
    EXPECT_FALSE(button.isSelected());
    EXPECT_FALSE(face->state().checked);

    button.setSelected(true);
    EXPECT_TRUE(face->state().checked);
}

TEST_F(ContentViewTest, ShownCodeIsAPicture)
{
    type("ssidField", QStringLiteral("Kafejnīca"));
    generate();
    ASSERT_TRUE(shown("previewImage"));
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(widget("previewImage"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->role(), QAccessible::Graphic);
    EXPECT_EQ(image->text(QAccessible::Name), QStringLiteral("QR kods"));
}

// Every shown picture that assistive technology meets, with its name.
void collectPictures(QAccessibleInterface* face, QStringList& names)
{
    if (face == nullptr || face->state().invisible) return;
    if (face->role() == QAccessible::Graphic) names.append(face->text(QAccessible::Name));
    for (int i = 0; i < face->childCount(); ++i) {
        collectPictures(face->child(i), names);
    }
}

TEST_F(ContentViewTest, DecorativeIconsAreHiddenFromAssistiveTechnology)
{
    for (bool withCode : {false, true}) {
        SCOPED_TRACE(withCode ? "with a code" : "before the first code");
        if (withCode) {
            type("ssidField", QStringLiteral("Kafejnīca"));
            generate();
        }
        QStringList pictures;
        collectPictures(QAccessible::queryAccessibleInterface(&view), pictures);
        // The code alone, once there is one; the headings' and the empty
        // box's icons are not there at all.
        EXPECT_EQ(pictures, withCode ? QStringList{QStringLiteral("QR kods")} : QStringList{})
            << pictures.join(QLatin1Char('|')).toStdString();
    }
}

} // namespace
} // namespace kvikods::test
