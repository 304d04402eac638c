// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Twenty thousand random user actions on the real window, from a fixed seed:
// clicks on whatever buttons are on screen, keys and pastes into whatever
// fields are on screen, generate presses, saving and dragging. After every
// action the window must still tell the truth about its state.

#include "widget_driver.h"

#include "qr_reader.h"
#include "code/module_matrix.h"
#include "ui/growing_text_edit.h"
#include "ui/preview_pane.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace kvikods::test {
namespace {

constexpr int ACTIONS = 20000;
constexpr std::mt19937::result_type SEED = 20240611;
// Decoding is the slowest check; every few codes made is enough to catch a wrong one.
constexpr int DECODE_EVERY = 8;
// Every click repaints the whole window at once, a few milliseconds each,
// which would be most of the run. Painting is left off between full repaints
// every so many actions, so the window is still painted in every kind of state.
constexpr int PAINT_EVERY = 64;
// The smallest picture: version 1, 21 modules of 12 px, 48 px of quiet zone on each side.
constexpr int SMALLEST_SIDE = 21 * 12 + 2 * 48;
const char* const IMAGING_FAILED = "Neizdevās izveidot QR.";

// What a user may type: Latvian letters, ASCII, digits, the characters the
// payload formats escape, commas for the coordinates, marks and, now and then,
// emoji. Emoji stay rare: every repaint of a field shapes its text again, and
// each colour glyph is a PNG to decode, which would make up most of the run.
const std::array<const char*, 48> PIECES = {
    "a", "Z", "ā", "Č", "ē", "Ģ", "ī", "ķ", "Ļ", "ņ", "š", "Ū", "ž", "0", "1", "5",
    "9", "42", ",", ",", ",", ".", " ", " ", ";", ":", "\\", "\"", "&", "+", "%", "?",
    "@", "-", "x", "e", "s", "t", "Rīga", "http", "\u0301", "\u200F", "\u00A0", "7", "3",
    "😀", "👨‍👩‍👧‍👦", "👩🏽‍💻"};
// Long pastes, more than any code holds, are plain letters only.
const QString LONG_PASTE_PIECE = QStringLiteral("Garš teksts āčēģīķļņšūž 0123456789, ");

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const std::array<Key, 17> KEYS = {{
    {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Backspace, Qt::NoModifier},
    {Qt::Key_Backspace, Qt::NoModifier},
    {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},
    {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_Up, Qt::NoModifier},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Tab, Qt::NoModifier},
}};

// Each text field and the form-state field it shows.
struct LineField {
    const char* objectName;
    std::string FormState::*field;
};

const std::array<LineField, 15> LINE_FIELDS = {{
    {"ssidField", &FormState::ssid},
    {"passwordField", &FormState::password},
    {"urlField", &FormState::urlString},
    {"phoneNumberField", &FormState::phoneNumber},
    {"vFirstNameField", &FormState::vFirstName},
    {"vLastNameField", &FormState::vLastName},
    {"vOrgField", &FormState::vOrg},
    {"vTitleField", &FormState::vTitle},
    {"vPhoneField", &FormState::vPhone},
    {"vEmailField", &FormState::vEmail},
    {"vURLField", &FormState::vURL},
    {"latitudeField", &FormState::latitude},
    {"longitudeField", &FormState::longitude},
    {"labelTextOverrideField", &FormState::labelTextOverride},
    {"labelFontSizeField", &FormState::labelFontSize},
}};

const std::array<LineField, 2> TEXT_AREAS = {{
    {"plainTextEdit", &FormState::plainText},
    {"smsBodyEdit", &FormState::smsBody},
}};

class MonkeyTest : public ContentViewTest {
protected:
    MonkeyTest()
    {
        for (QAbstractButton* button : view.findChildren<QAbstractButton*>()) {
            // A button with a menu opens it in a nested event loop that nothing
            // here would close; its two items are triggered directly instead.
            auto* push = qobject_cast<QPushButton*>(button);
            if (push == nullptr || push->menu() == nullptr) {
                buttons.push_back(button);
            }
        }
        // Looked up once: finding a widget by name walks the whole tree.
        for (const LineField& f : LINE_FIELDS) {
            lineEdits.emplace_back(named<QLineEdit>(view, f.objectName), f.field);
            fields.push_back(lineEdits.back().first);
        }
        for (const LineField& f : TEXT_AREAS) {
            textAreas.emplace_back(named<GrowingTextEdit>(view, f.objectName), f.field);
            fields.push_back(textAreas.back().first);
        }
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool chance(int percent) { return below(100) < percent; }

    template <typename T> T* pickShown(const std::vector<T*>& from)
    {
        std::vector<T*> candidates;
        for (T* widget : from) {
            if (widget->isVisibleTo(&view) && widget->isEnabled()) {
                candidates.push_back(widget);
            }
        }
        return candidates.empty() ? nullptr : candidates[static_cast<std::size_t>(below(
                                                  static_cast<int>(candidates.size())))];
    }

    QString randomText(int pieces)
    {
        QString text;
        for (int i = 0; i < pieces; ++i) {
            text += QString::fromUtf8(PIECES[static_cast<std::size_t>(below(PIECES.size()))]);
            if (chance(5)) {
                text += QLatin1Char('\n');
            }
        }
        return text;
    }

    void act();
    void pressKey(QWidget* field);
    void editText(QWidget* field);
    void save(QAction* item, bool png);
    void drag();
    void checkInvariants();
    void checkGenerated();

    std::mt19937 random{SEED};
    QTemporaryDir dir;
    std::vector<QAbstractButton*> buttons;
    std::vector<QWidget*> fields;
    std::vector<std::pair<QLineEdit*, std::string FormState::*>> lineEdits;
    std::vector<std::pair<GrowingTextEdit*, std::string FormState::*>> textAreas;
    QLabel* errorLine = named<QLabel>(view, "errorLine");
    std::array<QWidget*, 3> imageButtons{widget("copyImageButton"), widget("previewButton"), widget("printButton")};
    QWidget* copyPayload = widget("copyPayloadButton");
    QAction* savePng = named<QAction>(view, "savePngAction");
    QAction* saveSvg = named<QAction>(view, "saveSvgAction");
    QrImageView* previewImage = named<QrImageView>(view, "previewImage");
    QWidget* previewPlaceholder = widget("previewPlaceholder");
    QWidget* captionOverride = widget("labelTextOverrideField");
    std::string action; // what the last action was, for the failure message
    struct {
        int codes = 0;
        int imagingFailures = 0;
        int validationMessages = 0;
    } outcomes;
};

void MonkeyTest::act()
{
    // In thousandths. Saving and dragging encode a PNG each time, so they stay rare.
    const int roll = below(1000);
    if (roll < 290) {
        QAbstractButton* button = pickShown(buttons);
        action = "click " + button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (roll < 700) {
        QWidget* field = pickShown(fields);
        pressKey(field);
    } else if (roll < 860) {
        QWidget* field = pickShown(fields);
        editText(field);
    } else if (roll < 970) {
        action = "generate";
        generate();
        checkGenerated();
    } else if (roll < 982) {
        save(savePng, true);
    } else if (roll < 994) {
        save(saveSvg, false);
    } else {
        drag();
    }
}

void MonkeyTest::pressKey(QWidget* field)
{
    if (chance(50)) {
        const QString text = QString::fromUtf8(PIECES[static_cast<std::size_t>(below(PIECES.size()))]);
        action = "type '" + text.toStdString() + "' into " + field->objectName().toStdString();
        pasteText(field, text);
        return;
    }
    const Key& key = KEYS[static_cast<std::size_t>(below(KEYS.size()))];
    action = "key " + QKeySequence(key.key | key.modifiers).toString().toStdString() + " in " +
             field->objectName().toStdString();
    QTest::keyClick(field, key.key, key.modifiers);
}

void MonkeyTest::editText(QWidget* field)
{
    const std::string name = field->objectName().toStdString();
    const int roll = below(10);
    if (roll < 4) {
        action = "clear " + name;
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
    } else if (roll < 6) {
        const QString text = randomText(1 + below(12));
        action = "paste key of " + std::to_string(text.size()) + " units into " + name;
        pasteText(field, text);
    } else {
        // Now and then more than any code holds; a paste can also carry NUL.
        QString text = chance(3) ? LONG_PASTE_PIECE.repeated(100 + below(40)) : randomText(1 + below(12));
        if (chance(5)) {
            text.insert(below(static_cast<int>(text.size()) + 1), QChar(0));
        }
        action = "clipboard paste of " + std::to_string(text.size()) + " units into " + name;
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
}

void MonkeyTest::save(QAction* item, bool png)
{
    const QString path = dir.filePath(png ? QStringLiteral("kods.png") : QStringLiteral("kods.svg"));
    QFile::remove(path);
    const int roll = below(4);
    // A good place, a cancel, or a folder that does not exist.
    desktop.answer = roll < 2 ? std::optional<QString>(path)
                     : roll == 2 ? std::nullopt
                                 : std::optional<QString>(dir.filePath(QStringLiteral("nav/kods.png")));
    const std::optional<QImage> image = view.qrImage();
    const std::string payload = view.formState().lastPayloadPreview;
    const Correction level = view.formState().correctionLevel;
    action = std::string("choose ") + (png ? "PNG" : "SVG") +
             (roll < 2 ? " and save" : roll == 2 ? " and cancel" : " to nowhere");

    item->trigger();
    QCoreApplication::processEvents();

    const bool something = png ? image.has_value() : !payload.empty();
    const bool svgFits = !png && qrModuleMatrix(payload, level).has_value();
    const bool dialogShown = something && (png || svgFits);
    ASSERT_EQ(desktop.saveRequests.size(), dialogShown ? 1u : 0u) << action;
    const bool written = dialogShown && roll < 2;
    ASSERT_EQ(QFile::exists(path), written) << action;
    // A failure shows as one alert, and only then.
    const bool failed = (dialogShown && roll == 3) || (something && !png && !svgFits);
    ASSERT_EQ(desktop.alerts.size(), failed ? 1u : 0u) << action;
    if (written && png) {
        EXPECT_EQ(QImageReader(path).size(), image->size()) << action;
    }
}

void MonkeyTest::drag()
{
    QrImageView* preview = previewImage;
    action = "drag the preview";
    const QPoint from = preview->rect().center();
    const QPoint to = from + QPoint(30, 0);
    QTest::mousePress(preview, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, preview->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(preview, &move);
    QTest::mouseRelease(preview, Qt::LeftButton, {}, to);
    ASSERT_EQ(desktop.drags.size(), view.qrImage() ? 1u : 0u) << action;
    if (view.qrImage()) {
        ASSERT_EQ(desktop.drags[0]->urls().size(), 1) << action;
    }
}

// The three ways a press can end.
void MonkeyTest::checkGenerated()
{
    const FormState& state = view.formState();
    if (!state.errorText) {
        ++outcomes.codes;
        ASSERT_TRUE(view.qrImage().has_value()) << action;
        ASSERT_FALSE(state.lastPayloadPreview.empty()) << action;
        if (outcomes.codes % DECODE_EVERY == 0) {
            const QImage& image = *view.qrImage();
            // The code is the square on top; a caption may follow under it.
            EXPECT_EQ(readQRCode(image.copy(0, 0, image.width(), image.width())),
                      std::optional<std::string>(state.lastPayloadPreview))
                << action;
        }
    } else if (*state.errorText == IMAGING_FAILED) {
        ++outcomes.imagingFailures;
        ASSERT_FALSE(view.qrImage().has_value()) << action;
        ASSERT_FALSE(state.lastPayloadPreview.empty()) << action;
    } else {
        ++outcomes.validationMessages;
        ASSERT_TRUE(state.errorText->starts_with("❗ ")) << *state.errorText;
        ASSERT_FALSE(view.qrImage().has_value()) << action;
        ASSERT_TRUE(state.lastPayloadPreview.empty()) << action;
    }
}

void MonkeyTest::checkInvariants()
{
    const FormState& state = view.formState();
    ASSERT_EQ(state.errorText.has_value(), errorLine->isVisibleTo(&view)) << "after " << action;
    if (state.errorText) {
        ASSERT_EQ(errorLine->text(), QString::fromStdString(*state.errorText)) << "after " << action;
    }

    const bool hasImage = view.qrImage().has_value();
    if (hasImage) {
        const QImage& image = *view.qrImage();
        ASSERT_FALSE(image.isNull()) << "after " << action;
        ASSERT_GE(image.width(), SMALLEST_SIDE) << "after " << action;
        ASSERT_GE(image.height(), image.width()) << "after " << action;
    }
    for (QWidget* control : imageButtons) {
        ASSERT_EQ(control->isEnabled(), hasImage) << control->objectName().toStdString() << " after " << action;
    }
    ASSERT_EQ(savePng->isEnabled(), hasImage) << "after " << action;
    ASSERT_EQ(previewImage->isVisibleTo(&view), hasImage) << "after " << action;
    ASSERT_EQ(previewPlaceholder->isVisibleTo(&view), !hasImage) << "after " << action;

    const bool hasPayload = !state.lastPayloadPreview.empty();
    ASSERT_EQ(copyPayload->isEnabled(), hasPayload) << "after " << action;
    ASSERT_EQ(saveSvg->isEnabled(), hasPayload) << "after " << action;

    // Every field shows what the state holds, and the input rules have run.
    for (const auto& [edit, field] : lineEdits) {
        ASSERT_EQ(edit->text().toStdString(), state.*field) << edit->objectName().toStdString() << " after " << action;
    }
    for (const auto& [edit, field] : textAreas) {
        ASSERT_EQ(edit->typedText().toStdString(), state.*field)
            << edit->objectName().toStdString() << " after " << action;
    }
    ASSERT_EQ(state.latitude.find(','), std::string::npos) << "after " << action;
    ASSERT_EQ(state.longitude.find(','), std::string::npos) << "after " << action;
    ASSERT_EQ(state.labelFontSize.find_first_not_of("0123456789"), std::string::npos) << "after " << action;
    ASSERT_EQ(captionOverride->isVisibleTo(&view), state.showLabel) << "after " << action;
}

TEST_F(MonkeyTest, TwentyThousandRandomActionsKeepTheWindowConsistent)
{
    for (int i = 0; i < ACTIONS; ++i) {
        act();
        if (i % PAINT_EVERY == 0) {
            // Paint the whole window as it is now, then go on without painting.
            view.setUpdatesEnabled(true);
            QCoreApplication::processEvents();
            view.setUpdatesEnabled(false);
        }
        checkInvariants();
        ASSERT_FALSE(HasFailure()) << "action " << i << ": " << action;
        desktop.saveRequests.clear();
        desktop.alerts.clear();
        desktop.copiedImages.clear();
        desktop.copiedTexts.clear();
        desktop.printed.clear();
        desktop.opened.clear();
        desktop.drags.clear();
    }
    // The run went down all three paths of a press, many times each.
    EXPECT_GT(outcomes.codes, 100);
    EXPECT_GT(outcomes.imagingFailures, 10);
    EXPECT_GT(outcomes.validationMessages, 10);
}

} // namespace
} // namespace kvikods::test
