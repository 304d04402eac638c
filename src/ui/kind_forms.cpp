// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kind_forms.h"

#include "case_button.h"
#include "colours.h"
#include "enum_picker.h"
#include "fonts.h"
#include "growing_text_edit.h"
#include "input_rules.h"
#include "palette_follower.h"
#include "seg_button.h"
#include "segmented_picker.h"
#include "text_convert.h"
#include "toggle_switch.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kvikods {

namespace {

// Builds the input widgets for the six kinds of code and ties them to one shared FormState.
// KindForms::build runs one builder per kind; each creates its widgets, binds them to members of
// the state through bindField and returns the rows that go in the form column. Afterwards addTo
// places those rows in a layout, and refresh shows the rows of the current kind and brings the
// widgets in line with the state. The web-address handler keeps a reference to the state, so the
// state must outlive the widgets.
constexpr int SHOW_PASSWORD_WIDTH = 150;
constexpr int SECURITY_PICKER_WIDTH = 260;
constexpr int PLAIN_TEXT_MIN_LINES = 3;
constexpr int PLAIN_TEXT_MAX_LINES = 6;
// The body grows with its text; past this it scrolls, so the window's rows
// below it stay on screen.
constexpr int SMS_BODY_MAX_LINES = 6;
const char* const URL_PLACEHOLDER = "https://example.com";

QLineEdit* makeField(QWidget* parent, const QString& title, const char* objectName)
{
    auto* field = new QLineEdit(parent);
    // The title is set twice because a placeholder disappears once text is typed, while the
    // accessible name stays available to a screen reader.
    field->setPlaceholderText(title);
    field->setAccessibleName(title);
    field->setObjectName(QLatin1String(objectName));
    return field;
}

GrowingTextEdit* makeTextArea(QWidget* parent, const QString& title, const char* objectName, int minLines,
                              int maxLines)
{
    auto* area = new GrowingTextEdit(minLines, maxLines, parent);
    area->setPlaceholderText(title);
    area->setAccessibleName(title);
    area->setObjectName(QLatin1String(objectName));
    return area;
}

// A row of widgets sharing the column's width, with `spacing` between them (-1: the style's).
QWidget* makeRow(QWidget* parent, const char* objectName, int spacing)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QLatin1String(objectName));
    auto* layout = new QHBoxLayout(row);
    // No margins, so the row's contents line up with fields placed directly in the column.
    layout->setContentsMargins(0, 0, 0, 0);
    // Zero is a real spacing here; only a negative value leaves the style's default in place.
    if (spacing >= 0) {
        layout->setSpacing(spacing);
    }
    return row;
}

// The unchecked cast holds only for widgets made by makeRow, which gives each one a QHBoxLayout.
QHBoxLayout* rowLayout(QWidget* row) { return static_cast<QHBoxLayout*>(row->layout()); }

std::vector<QWidget*> buildWifi(KindForms& forms, QWidget* parent, FormState& state, const Changed& changed)
{
    forms.ssid = makeField(parent, QStringLiteral("SSID (tīkla nosaukums)"), "ssidField");
    forms.bindField(&FormState::ssid, forms.ssid, state, changed);

    QWidget* passwordRow = makeRow(parent, "passwordRow", 8);
    forms.password = makeField(passwordRow, QStringLiteral("Parole (ja ir)"), "passwordField");
    forms.bindField(&FormState::password, forms.password, state, changed);
    forms.showPassword = new ToggleSwitch(QStringLiteral("Rādīt paroli"), passwordRow);
    forms.showPassword->setObjectName(QStringLiteral("showPasswordSwitch"));
    forms.showPassword->setFixedWidth(SHOW_PASSWORD_WIDTH);
    // This switch is bound on its own and not listed in `fields`, so refresh has to sync it with a
    // separate syncToggle call.
    bindToggle(forms.showPassword, state.showPassword, changed);
    // Stretch 1 gives the field whatever width the fixed-width switch leaves over.
    rowLayout(passwordRow)->addWidget(forms.password, 1);
    rowLayout(passwordRow)->addWidget(forms.showPassword);

    forms.security = makeChoicePicker(formFieldOf(&FormState::currentSecurity), QStringLiteral("Drošība"), state,
                                      changed, QStringLiteral("securitySegment_"), parent);
    // The picker is made from the same form field that it is bound to here; both lines must name
    // the same member, or the choices offered would belong to another field.
    forms.bindField(&FormState::currentSecurity, forms.security, state, changed);
    forms.security->setObjectName(QStringLiteral("securityPicker"));
    forms.security->setFixedWidth(SECURITY_PICKER_WIDTH);

    forms.hidden = new QCheckBox(QStringLiteral("Tīkls ir paslēpts (Hidden)"), parent);
    forms.hidden->setObjectName(QStringLiteral("hiddenCheckBox"));
    forms.hidden->setAccessibleName(forms.hidden->text());
    forms.bindField(&FormState::isHidden, forms.hidden, state, changed);

    // The order of this list is the order from top to bottom in the column. The password row
    // stands in for its two children, so hiding it hides both.
    return {forms.ssid, passwordRow, forms.security, forms.hidden};
}

std::vector<QWidget*> buildUrl(KindForms& forms, QWidget* parent, FormState& state, const Changed& changed)
{
    forms.url = makeField(parent, QLatin1String(URL_PLACEHOLDER), "urlField");
    forms.bindField(&FormState::urlString, forms.url, state, changed);
    QLineEdit* url = forms.url;
    // The field is also the context object, so the connection ends with it. `changed` is copied
    // into the lambda, but the state is held by reference.
    QObject::connect(url, &QLineEdit::returnPressed, url, [url, &state, changed] {
        const RewrittenText result = webAddressSubmitRule(toQString(state.urlString), url->cursorPosition());
        // Text that already has a scheme comes back as it was, so pressing Return again neither
        // writes the state nor reports a change.
        if (toUtf8(result.text) == state.urlString) {
            return;
        }
        state.urlString = toUtf8(result.text);
        changed();
        // The cursor is placed last: QLineEdit limits the position to the text it holds, and
        // setting new text moves the cursor to the end. With an 8-character scheme, a cursor at 11
        // goes to 19, which the field can accept only once it shows the longer text.
        url->setCursorPosition(result.cursor);
    });
    return {forms.url};
}

std::vector<QWidget*> buildText(KindForms& forms, QWidget* parent, FormState& state, const Changed& changed)
{
    forms.plainText = makeTextArea(parent, QStringLiteral("Ieraksti tekstu, kas būs QR iekšā…"), "plainTextEdit",
                                   PLAIN_TEXT_MIN_LINES, PLAIN_TEXT_MAX_LINES);
    forms.bindField(&FormState::plainText, forms.plainText, state, changed);
    return {forms.plainText};
}

std::vector<QWidget*> buildPhone(KindForms& forms, QWidget* parent, FormState& state, const Changed& changed)
{
    struct ModeButton {
        PhoneMode mode;
        const char* objectName;
        const char* symbol;
        NamedColour colour;
    };
    // Entries must stand in PhoneMode order, because refresh pairs button i with case i of
    // allCases. The array's size follows the enum: a new case without an entry here would still
    // compile, leaving a zeroed entry with null strings.
    const std::array<ModeButton, allCases<PhoneMode>().size()> modes{{
        {PhoneMode::tel, "phoneModeButton_tel", "phone", NamedColour::blue},
        {PhoneMode::sms, "phoneModeButton_sms", "message", NamedColour::orange},
    }};
    QWidget* selector = makeRow(parent, "phoneModeSelector", 8);
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const ModeButton& entry = modes[i];
        SegButton* button = makeCaseButton(entry.mode, state.currentPhoneMode, changed, entry.symbol, entry.colour,
                                           entry.objectName, selector);
        rowLayout(selector)->addWidget(button, 0, Qt::AlignVCenter);
        forms.phoneModeButtons[i] = button;
    }
    // The trailing stretch takes the spare width and keeps the buttons together at the left.
    rowLayout(selector)->addStretch(1);

    forms.phoneNumber = makeField(parent, QStringLiteral("+37112345678"), "phoneNumberField");
    forms.bindField(&FormState::phoneNumber, forms.phoneNumber, state, changed);
    // Starts one line high. It is returned as a row of this kind like the others, yet refresh can
    // still hide it by phone mode because bindField lists it in `fields`.
    forms.smsBody = makeTextArea(parent, QStringLiteral("Ziņas saturs (neobligāti)"), "smsBodyEdit", 1,
                                 SMS_BODY_MAX_LINES);
    forms.bindField(&FormState::smsBody, forms.smsBody, state, changed);
    return {selector, forms.phoneNumber, forms.smsBody};
}

std::vector<QWidget*> buildContact(KindForms& forms, QWidget* parent, FormState& state, const Changed& changed)
{
    QWidget* nameRow = makeRow(parent, "contactNameRow", -1);
    forms.firstName = makeField(nameRow, QStringLiteral("Vārds"), "vFirstNameField");
    forms.lastName = makeField(nameRow, QStringLiteral("Uzvārds"), "vLastNameField");
    // Equal stretch factors share the width evenly between the two names.
    rowLayout(nameRow)->addWidget(forms.firstName, 1);
    rowLayout(nameRow)->addWidget(forms.lastName, 1);
    forms.bindField(&FormState::vFirstName, forms.firstName, state, changed);
    forms.bindField(&FormState::vLastName, forms.lastName, state, changed);

    forms.org = makeField(parent, QStringLiteral("Uzņēmums (ORG)"), "vOrgField");
    forms.title = makeField(parent, QStringLiteral("Amats (TITLE)"), "vTitleField");
    forms.phone = makeField(parent, QStringLiteral("Tālrunis (TEL)"), "vPhoneField");
    forms.email = makeField(parent, QStringLiteral("E-pasts (EMAIL)"), "vEmailField");
    forms.web = makeField(parent, QStringLiteral("Mājaslapa (URL)"), "vURLField");
    // These are the contact's own members of the state: vPhone and vURL are separate from the
    // phoneNumber and urlString used by the phone and web-address forms, so text typed in one form
    // does not appear in the other.
    forms.bindField(&FormState::vOrg, forms.org, state, changed);
    forms.bindField(&FormState::vTitle, forms.title, state, changed);
    forms.bindField(&FormState::vPhone, forms.phone, state, changed);
    forms.bindField(&FormState::vEmail, forms.email, state, changed);
    forms.bindField(&FormState::vURL, forms.web, state, changed);
    return {nameRow, forms.org, forms.title, forms.phone, forms.email, forms.web};
}

std::vector<QWidget*> buildGeo(KindForms& forms, QWidget* parent, FormState& state, const Changed& changed)
{
    QWidget* coordinates = makeRow(parent, "coordinatesRow", -1);
    forms.latitude = makeField(coordinates, QStringLiteral("Platums (lat)"), "latitudeField");
    forms.longitude = makeField(coordinates, QStringLiteral("Garums (lon)"), "longitudeField");
    rowLayout(coordinates)->addWidget(forms.latitude, 1);
    rowLayout(coordinates)->addWidget(forms.longitude, 1);
    forms.bindField(&FormState::latitude, forms.latitude, state, changed);
    forms.bindField(&FormState::longitude, forms.longitude, state, changed);

    forms.positionHint = new QLabel(QStringLiteral("Formāts: 56.9515 un 24.1139"), parent);
    forms.positionHint->setObjectName(QStringLiteral("positionHint"));
    forms.positionHint->setTextFormat(Qt::PlainText);
    // The font is derived once from the parent's font at build time, whereas the colour below is
    // worked out again on palette changes.
    forms.positionHint->setFont(textStyleFont(TextStyle::footnote, parent->font()));
    followPaletteRole(forms.positionHint, QPalette::WindowText,
                      [](const QPalette& inherited) { return namedColour(NamedColour::secondary, inherited); });
    // The hint is a plain row and not a bound field, so only the row loop in refresh decides
    // whether it shows.
    return {coordinates, forms.positionHint};
}

} // namespace

// The widgets belong to `parent` through Qt's ownership; the returned struct holds plain pointers,
// so a copy of it is cheap but must not be used after the parent is destroyed.
KindForms KindForms::build(QWidget* parent, FormState& state, const Changed& changed)
{
    KindForms forms;
    // Each result is stored under its enum value, so QRKind must number its cases from zero
    // without gaps. The order of the calls matters as well: it sets the order of `fields`, and
    // Qt's default tab order follows the order in which widgets are created.
    forms.rows[static_cast<std::size_t>(QRKind::wifi)] = buildWifi(forms, parent, state, changed);
    forms.rows[static_cast<std::size_t>(QRKind::url)] = buildUrl(forms, parent, state, changed);
    forms.rows[static_cast<std::size_t>(QRKind::text)] = buildText(forms, parent, state, changed);
    forms.rows[static_cast<std::size_t>(QRKind::telSms)] = buildPhone(forms, parent, state, changed);
    forms.rows[static_cast<std::size_t>(QRKind::contact)] = buildContact(forms, parent, state, changed);
    forms.rows[static_cast<std::size_t>(QRKind::geo)] = buildGeo(forms, parent, state, changed);
    return forms;
}

// Adds the rows of all kinds, not just the current one. A box layout gives no space to hidden
// widgets, so switching kinds needs only the visibility changes in refresh.
void KindForms::addTo(QBoxLayout* column) const
{
    for (const auto& kindRows : rows) {
        for (QWidget* row : kindRows) {
            // Pickers and check boxes keep their own width; fields take the column's.
            const bool natural = dynamic_cast<SegmentedPicker*>(row) != nullptr ||
                                 dynamic_cast<QCheckBox*>(row) != nullptr || dynamic_cast<QLabel*>(row) != nullptr;
            // An empty alignment lets the widget fill the width of the column, while AlignLeft
            // keeps it at its preferred width.
            column->addWidget(row, 0, natural ? Qt::AlignLeft : Qt::Alignment());
        }
    }
}

void KindForms::refresh(const FormState& state) const
{
    // The case index is compared with positions in `rows`, so both must follow the same QRKind
    // order.
    const int current = caseIndex(state.currentKind);
    for (int kind = 0; kind < static_cast<int>(rows.size()); ++kind) {
        for (QWidget* row : rows[static_cast<std::size_t>(kind)]) {
            row->setVisible(kind == current);
        }
    }
    // Within its kind's rows a field shows only in the modes that have it: the SMS body.
    for (const FieldWidget& shown : fields) {
        // This has to come after the row loop, which has just shown every row of the current kind.
        // In the other order, that loop would show a field again that its phone mode had hidden.
        shown.widget->setVisible(shown.field->kinds.has(state.currentKind, state.currentPhoneMode));
        syncFieldWidget(shown, state);
    }

    // The echo mode changes only how the password is drawn; the text of the field stays the same.
    password->setEchoMode(state.showPassword ? QLineEdit::Normal : QLineEdit::Password);
    syncToggle(showPassword, state.showPassword);
    for (std::size_t i = 0; i < phoneModeButtons.size(); ++i) {
        phoneModeButtons[i]->setSelected(allCases<PhoneMode>()[i] == state.currentPhoneMode);
    }
}

// Lists the binding in `fields` as well as making it, since refresh syncs only the widgets it
// finds there. The FieldWidget keeps the address of the table entry, so formFieldOf must return a
// reference to an entry that lasts as long as the form.
void KindForms::bindField(FieldMember member, QWidget* widget, FormState& state, const Changed& changed)
{
    const FieldWidget shown{&formFieldOf(member), widget};
    bindFieldWidget(shown, state, changed);
    fields.push_back(shown);
}

} // namespace kvikods
