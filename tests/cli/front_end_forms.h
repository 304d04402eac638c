// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one table of forms that both front ends are given: the CLI options and
// the same form as the window holds it.

#include "compose/form_state.h"

#include <functional>
#include <string>
#include <vector>

namespace kvikods::test {

struct FormCase {
    const char* name;
    std::vector<std::string> args;             // the subcommand and its options
    std::function<void(FormState&)> fillForm;  // the same form as the window holds it
};

inline const std::string LONG_TEXT = [] {
    std::string text;
    while (text.size() < 2953) text += "Kvikods QR 0123456789 abcdefghijklmnopqrstuvwxyz ";
    return text.substr(0, 2953);
}();

inline const std::vector<FormCase> FORMS = {
    // Every character escapeWiFi touches, a hidden WEP network.
    {"WifiEscapesHiddenWep",
     {"wifi", "--ssid", " a;b:c\"d\\e,f ", "--password", " p;w ", "--security", "WEP", "--hidden"},
     [](FormState& f) {
         f.currentKind = QRKind::wifi;
         f.ssid = " a;b:c\"d\\e,f ";
         f.password = " p;w ";
         f.currentSecurity = Security::WEP;
         f.isHidden = true;
     }},
    // An open network carries no password even when one is given.
    {"WifiOpenDropsPassword",
     {"wifi", "--ssid", "Kafejnīca", "--password", "x", "--security", "nopass"},
     [](FormState& f) {
         f.ssid = "Kafejnīca";
         f.password = "x";
         f.currentSecurity = Security::nopass;
     }},
    // Trimmed, then "https://" in front; inner spaces stay.
    {"UrlWithoutScheme",
     {"url", "--url", "  example.lv/a b\n"},
     [](FormState& f) {
         f.currentKind = QRKind::url;
         f.urlString = "  example.lv/a b\n";
     }},
    {"UrlUpperCaseHttpKept", {"url", "--url", "HTTP://ABC.LV", "--level", "L"},
     [](FormState& f) {
         f.currentKind = QRKind::url;
         f.urlString = "HTTP://ABC.LV";
         f.correctionLevel = Correction::L;
     }},
    {"TextLinesAndLetters", {"text", "--text", "\nĀbols ķirsis\nžubīte\n", "--level", "H"},
     [](FormState& f) {
         f.currentKind = QRKind::text;
         f.plainText = "\nĀbols ķirsis\nžubīte\n";
         f.correctionLevel = Correction::H;
     }},
    {"TelKeepsInnerSpaces", {"tel", "--phone", " +371 2000 0000 "},
     [](FormState& f) {
         f.currentKind = QRKind::telSms;
         f.phoneNumber = " +371 2000 0000 ";
     }},
    // "&" and "+" are encoded in the body, "%" and the line break too.
    {"SmsBodyEncoded", {"sms", "--phone", "+37120000000", "--body", "100% & +\nkā iet?"},
     [](FormState& f) {
         f.currentKind = QRKind::telSms;
         f.currentPhoneMode = PhoneMode::sms;
         f.phoneNumber = "+37120000000";
         f.smsBody = "100% & +\nkā iet?";
     }},
    {"ContactEveryField",
     {"contact", "--first-name", "Anna", "--last-name", "Bērziņa", "--org", "A;B,C\\D\nE", "--title", "Vadītāja",
      "--phone", "+37120000000", "--email", "anna@example.lv", "--url", "https://example.lv"},
     [](FormState& f) {
         f.currentKind = QRKind::contact;
         f.vFirstName = "Anna";
         f.vLastName = "Bērziņa";
         f.vOrg = "A;B,C\\D\nE";
         f.vTitle = "Vadītāja";
         f.vPhone = "+37120000000";
         f.vEmail = "anna@example.lv";
         f.vURL = "https://example.lv";
     }},
    // The window turns every typed comma into a full stop.
    {"GeoDecimalComma", {"geo", "--lat", " 56,9515 ", "--lon", "-24,1"},
     [](FormState& f) {
         f.currentKind = QRKind::geo;
         f.latitude = " 56.9515 ";
         f.longitude = "-24.1";
     }},
    {"CaptionAutomatic", {"sms", "--phone", "+37120000000", "--caption"},
     [](FormState& f) {
         f.currentKind = QRKind::telSms;
         f.currentPhoneMode = PhoneMode::sms;
         f.phoneNumber = "+37120000000";
         f.showLabel = true;
     }},
    // Typed caption trimmed; a size above 96 is drawn at 96.
    {"CaptionTypedAndClamped", {"wifi", "--ssid", "Tīkls", "--caption-text", "  Mans tīkls  ", "--font-size", "200"},
     [](FormState& f) {
         f.ssid = "Tīkls";
         f.showLabel = true;
         f.labelTextOverride = "  Mans tīkls  ";
         f.labelFontSize = "200";
     }},
    {"CaptionOfLongTextIsCut", {"text", "--text", "Šis teksts ir garāks par četrdesmit burtiem, tāpēc to nogriež.",
                                "--caption", "--font-size", "4"},
     [](FormState& f) {
         f.currentKind = QRKind::text;
         f.plainText = "Šis teksts ir garāks par četrdesmit burtiem, tāpēc to nogriež.";
         f.showLabel = true;
         f.labelFontSize = "4";
     }},
    {"Version40AtL", {"text", "--text", LONG_TEXT, "--level", "L"},
     [](FormState& f) {
         f.currentKind = QRKind::text;
         f.plainText = LONG_TEXT;
         f.correctionLevel = Correction::L;
     }},
};


} // namespace kvikods::test
