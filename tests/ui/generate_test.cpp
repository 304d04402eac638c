// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widget_driver.h"

#include "qr_reader.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/preview_pane.h"

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <utility>
#include <vector>

namespace kvikods::test {
namespace {

// Fills in the forms through their named widgets, presses generate and compares three results: the
// payload in the form state, the image, and what the preview area shows. Table rows drive the
// plain cases, one set for readable codes and one for the messages of empty forms. The other tests
// follow state from one press to the next: edits, kind switches and caption options leave the last
// result alone until generate runs again. The final ones look at the preview's pixels and at
// dragging the image out.
struct GenerateCase {
    const char* name;
    std::vector<const char*> clicks;
    std::vector<std::pair<const char*, const char*>> typing; // field, text
    const char* payload;
};

// GoogleTest finds this by argument type and prints the case's name in a failure instead of its
// raw bytes.
void PrintTo(const GenerateCase& c, std::ostream* os) { *os << c.name; }

// ContentViewTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in the Test base a second time.
class GeneratePress : public ContentViewTest, public ::testing::WithParamInterface<GenerateCase> {};

TEST_P(GeneratePress, ShowsAReadableCodeOfThePayload)
{
    // The clicks come first, because a kind's fields are not shown until its button has been
    // pressed.
    for (const char* button : GetParam().clicks) {
        click(button);
    }
    for (const auto& [field, text] : GetParam().typing) {
        type(field, QString::fromUtf8(text));
    }
    generate();

    // Stops the test here if there is no image, since it is dereferenced below; the message shows
    // the form's own error.
    ASSERT_TRUE(view.qrImage().has_value()) << view.formState().errorText.value_or("");
    EXPECT_FALSE(shown("errorLine"));
    EXPECT_EQ(view.formState().lastPayloadPreview, GetParam().payload);
    // Decoding the picture checks the drawing itself; the line above compares just the text it was
    // made from.
    EXPECT_EQ(readQRCode(*view.qrImage()), std::optional<std::string>(GetParam().payload));
    EXPECT_TRUE(shown("previewImage"));
    EXPECT_FALSE(shown("previewPlaceholder"));
}

// Each row names the clicks, the typing and the exact payload. WifiOpenHidden types a password
// that must not appear, as the network is open. Sms shows the body escaped byte by byte: ā is C4
// 81 in UTF-8 and gives %C4%81, a space gives %20, while the comma and question mark stay. Contact
// joins its lines with CR LF and has none after the last. The row names become parts of the test
// names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GeneratePress,
    ::testing::Values(
        GenerateCase{"Wifi", {}, {{"ssidField", "Kafejnīca"}, {"passwordField", "slepens"}},
                     "WIFI:T:WPA;S:Kafejnīca;P:slepens;;;"},
        GenerateCase{"WifiOpenHidden",
                     {"securitySegment_nopass", "hiddenCheckBox"},
                     {{"ssidField", "Tīkls"}, {"passwordField", "neizmanto"}},
                     "WIFI:T:nopass;S:Tīkls;H:true;;;"},
        GenerateCase{"WebAddress", {"kindButton_url"}, {{"urlField", "piemērs.lv"}}, "https://piemērs.lv"},
        GenerateCase{"Text", {"kindButton_text"}, {{"plainTextEdit", "Sveika,\npasaule!"}}, "Sveika,\npasaule!"},
        GenerateCase{"Phone", {"kindButton_telSms"}, {{"phoneNumberField", "+37112345678"}}, "tel:+37112345678"},
        GenerateCase{"Sms",
                     {"kindButton_telSms", "phoneModeButton_sms"},
                     {{"phoneNumberField", "+37112345678"}, {"smsBodyEdit", "Labdien, kā iet?"}},
                     "sms:+37112345678?body=Labdien,%20k%C4%81%20iet?"},
        GenerateCase{"Contact",
                     {"kindButton_contact"},
                     {{"vFirstNameField", "Pirmais"}, {"vLastNameField", "Otrais"}, {"vPhoneField", "+37112345678"}},
                     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Otrais;Pirmais;;;\r\nFN:Pirmais Otrais\r\n"
                     "TEL;TYPE=CELL:+37112345678\r\nEND:VCARD"},
        // The commas typed are already full stops when the payload is built.
        GenerateCase{"Position", {"kindButton_geo"}, {{"latitudeField", "56,9515"}, {"longitudeField", "24,1139"}},
                     "geo:56.9515,24.1139"},
        GenerateCase{"CorrectionLevelH", {"correctionSegment_H"}, {{"ssidField", "Mājas"}},
                     "WIFI:T:WPA;S:Mājas;P:;;;"}),
    [](const auto& info) { return std::string(info.param.name); });

// One kind and the message it must give when generate is pressed with nothing filled in.
struct ValidationCase {
    const char* name;
    const char* kindButton;
    const char* message;
};

void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.name; }

class EmptyForm : public ContentViewTest, public ::testing::WithParamInterface<ValidationCase> {};

// Each case gets a new window, so nothing has to be cleared before the press.
TEST_P(EmptyForm, ShowsTheKindsMessageInTheErrorLine)
{
    click(GetParam().kindButton);
    generate();
    auto* line = named<QLabel>(view, "errorLine");
    ASSERT_TRUE(shown("errorLine"));
    EXPECT_EQ(line->text(), QString::fromUtf8(GetParam().message));
    EXPECT_FALSE(view.qrImage().has_value());
    EXPECT_TRUE(shown("previewPlaceholder"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EmptyForm,
    ::testing::Values(ValidationCase{"Wifi", "kindButton_wifi", "❗ Ievadi SSID."},
                      ValidationCase{"WebAddress", "kindButton_url", "❗ Ievadi URL."},
                      ValidationCase{"Text", "kindButton_text", "❗ Ievadi tekstu."},
                      ValidationCase{"Phone", "kindButton_telSms", "❗ Ievadi tālruņa numuru."},
                      ValidationCase{"Contact", "kindButton_contact",
                                     "❗ Ievadi vismaz vārdu/uzvārdu vai tālruni/e-pastu."},
                      ValidationCase{"Position", "kindButton_geo", "❗ Ievadi gan platumu (lat), gan garumu (lon)."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentViewTest, ErrorLineLastsUntilTheNextPress)
{
    EXPECT_FALSE(shown("errorLine"));
    // The network name is still empty, so this press has to fail.
    generate();
    auto* line = named<QLabel>(view, "errorLine");
    ASSERT_TRUE(shown("errorLine"));
    EXPECT_EQ(line->palette().color(QPalette::WindowText), namedColour(NamedColour::red, line->palette()));
    // QFontInfo gives the size of the font really used, so the sizes compare even if the two fonts
    // were specified in different units.
    EXPECT_EQ(QFontInfo(line->font()).pixelSize(), QFontInfo(textStyleFont(TextStyle::callout)).pixelSize());
    EXPECT_TRUE(line->wordWrap());
    EXPECT_EQ(line->textInteractionFlags(), Qt::NoTextInteraction);

    // Editing or switching kinds does not clear it.
    click("kindButton_geo");
    click("kindButton_wifi");
    type("ssidField", QStringLiteral("Kafejnīca"));
    EXPECT_TRUE(shown("errorLine"));

    generate();
    EXPECT_FALSE(shown("errorLine"));
    ASSERT_TRUE(view.qrImage().has_value());

    // A failed press after a good one removes the earlier image.
    auto* ssid = named<QLineEdit>(view, "ssidField");
    // Select all and Backspace empty the field as a user would, through key events.
    QTest::keyClick(ssid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ssid, Qt::Key_Backspace);
    generate();
    EXPECT_TRUE(shown("errorLine"));
    EXPECT_FALSE(view.qrImage().has_value());
    // A form that fails its own checks drops the old payload too.
    // TooLongForTheLevelKeepsThePayload covers the other failure, where the payload is built and
    // stays.
    EXPECT_EQ(view.formState().lastPayloadPreview, "");
    EXPECT_TRUE(shown("previewPlaceholder"));
}

TEST_F(ContentViewTest, ResultsStayWhenTheKindChanges)
{
    type("ssidField", QStringLiteral("Kafejnīca"));
    generate();
    ASSERT_TRUE(view.qrImage().has_value());
    // A copy, so that the comparison below still has the old pixels if the view replaces its
    // image.
    const QImage shownImage = *view.qrImage();
    click("kindButton_contact");
    type("vFirstNameField", QStringLiteral("Pirmais"));
    EXPECT_EQ(view.qrImage(), std::optional<QImage>(shownImage));
    EXPECT_TRUE(shown("previewImage"));
    EXPECT_EQ(view.formState().lastPayloadPreview, "WIFI:T:WPA;S:Kafejnīca;P:;;;");
}

TEST_F(ContentViewTest, CaptionIsDrawnUnderTheCode)
{
    type("ssidField", QStringLiteral("Kafejnīca"));
    generate();
    ASSERT_TRUE(view.qrImage().has_value());
    const QSize plain = view.qrImage()->size();

    click("showLabelCheckBox");
    type("labelTextOverrideField", QStringLiteral("Mans tīkls"));
    // Changing the caption options changes nothing until the next press.
    EXPECT_EQ(view.qrImage()->size(), plain);
    generate();
    ASSERT_TRUE(view.qrImage().has_value());
    // The caption may add height but not width, and the code above it must still decode to the
    // same payload.
    EXPECT_EQ(view.qrImage()->width(), plain.width());
    EXPECT_GT(view.qrImage()->height(), plain.height());
    EXPECT_EQ(readQRCode(*view.qrImage()), std::optional<std::string>("WIFI:T:WPA;S:Kafejnīca;P:;;;"));
}

TEST_F(ContentViewTest, TooLongForTheLevelKeepsThePayload)
{
    click("kindButton_text");
    click("correctionSegment_H");
    // Lower-case letters are outside QR's alphanumeric set, so each takes a full byte; capitals
    // would pack tighter and could still fit.
    const QString text(1274, QLatin1Char('a')); // one byte over version 40 at H
    pasteText(widget("plainTextEdit"), text);
    generate();
    EXPECT_EQ(named<QLabel>(view, "errorLine")->text(), QStringLiteral("Neizdevās izveidot QR."));
    EXPECT_FALSE(view.qrImage().has_value());
    // The payload was built before the drawing failed, and it stays available for copying.
    EXPECT_EQ(view.formState().lastPayloadPreview, text.toStdString());
}

// The image is drawn nearest-neighbour: no grey between black and white modules.
TEST_F(ContentViewTest, PreviewScalesTheImageWithoutSmoothing)
{
    type("ssidField", QStringLiteral("Kafejnīca"));
    generate();
    auto* preview = named<QrImageView>(view, "previewImage");
    const QRect drawn = preview->imageRect();
    // The widget less its padding on all four sides: the image has to lie inside this, square and
    // centred.
    const QRect area = preview->rect().adjusted(QrImageView::PADDING, QrImageView::PADDING, -QrImageView::PADDING,
                                                -QrImageView::PADDING);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(area.contains(drawn));
    EXPECT_EQ(drawn.width(), drawn.height());
    EXPECT_EQ(drawn.center(), area.center());

    const QImage grabbed = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The loop uses widget coordinates as pixel positions. On a display scaled by two the grab
    // would be twice as large, and the test stops here instead of reading the wrong pixels.
    ASSERT_EQ(grabbed.size(), preview->size());
    int black = 0;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        for (int x = drawn.left(); x <= drawn.right(); ++x) {
            // Drops the top byte, which is not part of the colour.
            const QRgb pixel = grabbed.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(pixel == 0x000000 || pixel == 0xFFFFFF) << "grey at " << x << "," << y;
            black += pixel == 0 ? 1 : 0;
        }
    }
    // An all-white picture would pass the loop above, so more than a fifth must be black: over
    // 8000 pixels for an image of 200 by 200.
    EXPECT_GT(black, drawn.width() * drawn.height() / 5);
}

// Adds a mouse drag to the window fixture, made of the three events a widget would get from a real
// one.
class DragTest : public ContentViewTest {
protected:
    void drag(QWidget* target, QPoint from)
    {
        QTest::mousePress(target, Qt::LeftButton, {}, from);
        // 30 pixels is well over Qt's default start distance of 10, so the move counts as a drag
        // and not as a shaky click.
        const QPoint to = from + QPoint(30, 0);
        // A move has no button that caused it, hence NoButton, but it must report the left button
        // as held down.
        QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        // sendEvent returns after the widget has handled the move, so a drag it starts is already
        // recorded when the helper ends.
        QApplication::sendEvent(target, &move);
        // Releases the button, so that the next drag in the same test starts from a clean press.
        QTest::mouseRelease(target, Qt::LeftButton, {}, to);
    }
};

TEST_F(DragTest, StartsOnlyFromTheShownImageAndItsPadding)
{
    auto* preview = named<QrImageView>(view, "previewImage");
    click("kindButton_url");
    type("urlField", QStringLiteral("piemērs.lv"));
    generate();
    ASSERT_TRUE(preview->isVisible());
    const QRect drawn = preview->imageRect();

    drag(preview, drawn.center());
    ASSERT_EQ(desktop.drags.size(), 1u);
    ASSERT_EQ(desktop.drags[0]->urls().size(), 1);
    // The drag carries a file address, so the file must exist by now and decode to the current
    // payload.
    EXPECT_EQ(readQRCode(QImage(desktop.drags[0]->urls()[0].toLocalFile())),
              std::optional<std::string>(view.formState().lastPayloadPreview));
    // Starts PADDING - 2 pixels left of the image, two short of the padding's outer edge.
    drag(preview, drawn.topLeft() - QPoint(QrImageView::PADDING - 2, 0)); // inside the padding
    EXPECT_EQ(desktop.drags.size(), 2u);

    click("kindButton_wifi");
    generate(); // empty network name: no image
    // With no image the drag goes to the surrounding box instead, and the count must stay at two.
    drag(named<QWidget>(view, "previewBox"), QPoint(150, 150));
    EXPECT_EQ(desktop.drags.size(), 2u);
}

} // namespace
} // namespace kvikods::test
