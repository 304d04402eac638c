// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The payload parser reads as ZXing's result parsers do: whatever form it
// opens a payload in, ZXing's Java parsers (Debian's 3.4.1) see the same kind
// with the same fields. A payload it opens as Teksts it declines to hold, so
// ZXing may read anything there. Over the parser's own tables, and a few
// hundred payloads made by the builder from random forms and by small edits.
//
// Where the two differ today, each difference is named below with the exact
// condition under which it is allowed; any other difference fails.

#include "compose/payload.h"
#include "compose/payload_parser.h"
#include "compose/text_classes.h"
#include "parser_table.h"
#include "zxing_oracle.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kvikods {
namespace {

using test::ZxingReading;

std::vector<std::string> all(const ZxingReading& reading, const std::string& name)
{
    std::vector<std::string> values;
    const auto [from, to] = reading.fields.equal_range(name);
    for (auto it = from; it != to; ++it) values.push_back(it->second);
    return values;
}

// The field's one value, "" when ZXing has none; "<n values>" for more than one.
std::string one(const ZxingReading& reading, const std::string& name)
{
    const std::vector<std::string> values = all(reading, name);
    if (values.size() > 1) return "<" + std::to_string(values.size()) + " values>";
    return values.empty() ? std::string() : values.front();
}

std::optional<double> number(const std::string& text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Known difference: ZXing 3.4.1 shows an address as plain text when it holds
// a character outside [-._~:/?#[]@!$&'()*+,;=%A-Za-z0-9] (any letter beyond
// ASCII, such as "ģ"), calling it possibly malicious. We open it as Web saite.
bool zxingCallsMalicious(const std::string& address)
{
    constexpr std::string_view ALLOWED = "-._~:/?#[]@!$&'()*+,;=%";
    for (const char c : address) {
        if (!isAsciiLetterOrDigit(c) && ALLOWED.find(c) == std::string_view::npos) return true;
    }
    return false;
}

// Known difference: ZXing turns "\n" after an escaped backslash into a line
// break too, so the vCard text "C\\new" (C, backslash, "new") reads as "C\"
// and a line break and "ew".
std::string asZxingUnescapesNewlines(const std::string& value)
{
    std::string result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && (value[i + 1] == 'n' || value[i + 1] == 'N')) {
            result += "\\\n";
            ++i;
        } else {
            result += value[i];
        }
    }
    return result;
}

// Known difference: ZXing decodes quoted-printable only when the parameter
// says "ENCODING=QUOTED-PRINTABLE", not vCard 2.1's bare "QUOTED-PRINTABLE".
bool hasBareQuotedPrintable(const std::string& payload)
{
    std::string upper = payload;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    for (std::size_t at = upper.find(";QUOTED-PRINTABLE"); at != std::string::npos;
         at = upper.find(";QUOTED-PRINTABLE", at + 1)) {
        const char next = at + 17 < upper.size() ? upper[at + 17] : '\0';
        if (next == ':' || next == ';') return true;
    }
    return false;
}

// Known difference: iOS writes an SMS body as "sms:NUMBER&body=TEXT". ZXing
// keeps "&body=TEXT" in the number; we read the body, as the phone that wrote
// it and the "?body=" code we make again both mean.
bool isIosSmsBody(const std::string& payload, const FormState& form, const ZxingReading& zxing)
{
    return payload.find("&body=") != std::string::npos && one(zxing, "number") ==
           form.phoneNumber + "&body=" + form.smsBody && one(zxing, "body").empty();
}

// Differences between the form and ZXing's reading, one per line.
class Differences {
public:
    void expect(const char* what, const std::string& ours, const std::string& zxing)
    {
        if (ours != zxing) text_ += std::string("  ") + what + ": ours [" + ours + "], ZXing [" + zxing + "]\n";
    }
    // The same number, as Java's double reads it.
    void expectSameNumber(const char* what, const std::string& ours, const std::string& zxing)
    {
        const std::optional<double> mine = number(ours);
        const std::optional<double> theirs = number(zxing);
        if (!mine || !theirs || *mine != *theirs) expect(what, ours, zxing);
    }
    // A vCard or MECARD value: ZXing trims each one, and so does a phone
    // showing the code we would make again.
    void expectCardValue(const char* what, const std::string& ours, const std::string& zxing, bool bareQuotedPrintable)
    {
        const std::string mine = trimWhitespace(ours);
        const std::string theirs = trimWhitespace(zxing);
        if (mine == theirs || asZxingUnescapesNewlines(mine) == theirs || bareQuotedPrintable) return;
        expect(what, mine, theirs);
    }
    void expectNone(const ZxingReading& reading, std::initializer_list<const char*> names)
    {
        for (const char* name : names) expect(name, "", one(reading, name));
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

std::string differences(const std::string& payload, const FormState& form, const ZxingReading& zxing)
{
    Differences d;
    switch (form.currentKind) {
    case QRKind::text: return {};
    case QRKind::wifi:
        d.expect("type", "WIFI", zxing.type);
        d.expect("ssid", form.ssid, one(zxing, "ssid"));
        d.expect("encryption", std::string(rawValue(form.currentSecurity)), one(zxing, "encryption"));
        // An open network has no password, whatever the form still holds.
        d.expect("password", form.currentSecurity == Security::nopass ? "" : form.password, one(zxing, "password"));
        d.expect("hidden", form.isHidden ? "true" : "false", one(zxing, "hidden"));
        d.expectNone(zxing, {"identity", "anonymousIdentity", "eap", "phase2"});
        break;
    case QRKind::url:
        if (zxing.type == "TEXT" && zxingCallsMalicious(form.urlString)) break;
        d.expect("type", "URI", zxing.type);
        d.expect("uri", form.urlString, one(zxing, "uri"));
        break;
    case QRKind::telSms:
        if (form.currentPhoneMode == PhoneMode::tel) {
            d.expect("type", "TEL", zxing.type);
            d.expect("number", form.phoneNumber, one(zxing, "number"));
        } else {
            d.expect("type", "SMS", zxing.type);
            if (isIosSmsBody(payload, form, zxing)) break;
            d.expect("number", form.phoneNumber, one(zxing, "number"));
            d.expect("body", form.smsBody, one(zxing, "body"));
            d.expectNone(zxing, {"subject"});
            for (const std::string& via : all(zxing, "via")) d.expect("via", "", via);
        }
        break;
    case QRKind::geo:
        d.expect("type", "GEO", zxing.type);
        d.expectSameNumber("latitude", form.latitude, one(zxing, "latitude"));
        d.expectSameNumber("longitude", form.longitude, one(zxing, "longitude"));
        d.expect("altitude", "0.0", one(zxing, "altitude"));
        d.expectNone(zxing, {"query"});
        break;
    case QRKind::contact: {
        d.expect("type", "ADDRESSBOOK", zxing.type);
        const bool bare = hasBareQuotedPrintable(payload);
        // The name as the builder would write its FN.
        d.expectCardValue("name", form.vFirstName + " " + form.vLastName, one(zxing, "name"), bare);
        d.expectCardValue("phone", form.vPhone, one(zxing, "phone"), bare);
        d.expectCardValue("email", form.vEmail, one(zxing, "email"), bare);
        d.expectCardValue("url", form.vURL, one(zxing, "url"), bare);
        d.expectCardValue("org", form.vOrg, one(zxing, "org"), bare);
        d.expectCardValue("title", form.vTitle, one(zxing, "title"), bare);
        d.expectNone(zxing, {"nickname", "pronunciation", "im", "note", "address", "birthday", "geo"});
        break;
    }
    }
    return d.text();
}

// --- Generated payloads -----------------------------------------------------

class Generator {
public:
    // A few letters, Latvian ones, and every character some format gives a meaning.
    std::string text(std::size_t maxLength)
    {
        static const std::vector<std::string> PIECES = {
            "a", "Z", "k", "7", "ā", "ķ", "Ž", "ū", " ", ";", ",", ":", "\"", "\\", "&", "+", "%", "?",
            "=", "#", "/", "@", ".", "-", "\n", "\t", "S:", "P:", "T:", "N:", "%20", "http", ";;"};
        std::string result;
        const std::size_t length = below(maxLength + 1);
        for (std::size_t i = 0; i < length; ++i) result += PIECES[below(PIECES.size())];
        return result;
    }
    std::string word() { return pick({"Rīga", "Ozols", "Kafejnīca", "x", "Jānis", "SIA Koks", "a.lv"}); }
    std::string pick(std::initializer_list<const char*> choices)
    {
        return *(choices.begin() + static_cast<std::ptrdiff_t>(below(choices.size())));
    }
    std::string either(std::string plain) { return chance(3) ? text(12) : plain; }
    bool chance(std::size_t oneIn) { return below(oneIn) == 0; }
    std::size_t below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }

private:
    std::mt19937 random_{20270104};
};

FormState randomForm(Generator& g)
{
    FormState s;
    s.currentKind = allCases<QRKind>()[g.below(allCases<QRKind>().size())];
    switch (s.currentKind) {
    case QRKind::wifi:
        s.ssid = g.either(g.word());
        s.password = g.either(g.pick({"", "kafija123", "p"}));
        s.currentSecurity = allCases<Security>()[g.below(allCases<Security>().size())];
        s.isHidden = g.chance(2);
        break;
    case QRKind::url:
        s.urlString = g.pick({"", "http://", "HTTPS://", "ftp:"}) + g.either(g.pick({"lv.lv/ā?x=1", "lv.lv/a?x=1&y=2"}));
        break;
    case QRKind::text: s.plainText = g.text(20); break;
    case QRKind::telSms:
        s.currentPhoneMode = g.chance(2) ? PhoneMode::tel : PhoneMode::sms;
        s.phoneNumber = g.either(g.pick({"+37120000000", "112", "+371 2000 0000"}));
        s.smsBody = g.either(g.pick({"", "Labdien, kā iet?", "2+2=4 & 100%"}));
        break;
    case QRKind::contact:
        s.vFirstName = g.either(g.pick({"", "Jānis", "Anna"}));
        s.vLastName = g.either(g.pick({"", "Ozols", "Bērziņa"}));
        s.vOrg = g.chance(2) ? g.either("SIA Koks") : "";
        s.vTitle = g.chance(2) ? g.either("Galdnieks") : "";
        s.vPhone = g.chance(2) ? g.either("+37120000000") : "";
        s.vEmail = g.chance(2) ? g.either("j@o.lv") : "";
        s.vURL = g.chance(2) ? g.either("https://o.lv") : "";
        break;
    case QRKind::geo:
        s.latitude = g.pick({"56.9496", "-33.8688", "90", "0", "90.5", "1e1", "-0.0", "5."});
        s.longitude = g.pick({"24.1052", "151", "-180", "180.1", "0.000001", ".5"});
        break;
    }
    return s;
}

// One small edit: a letter's case flipped, a character dropped, or a
// meaningful character put in.
std::string edited(std::string payload, Generator& g)
{
    if (payload.empty()) return g.text(3);
    const std::size_t at = g.below(payload.size());
    switch (g.below(3)) {
    case 0: {
        char& c = payload[at];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        else payload.erase(at, 1);
        break;
    }
    case 1: payload.erase(at, 1); break;
    default: payload.insert(at, g.pick({";", ":", ",", "\\", " ", "\n", "?", "&", "%", "=", "S:"})); break;
    }
    return payload;
}

std::vector<std::string> generatedPayloads(const std::vector<std::string>& table)
{
    Generator g;
    std::vector<std::string> payloads;
    for (int i = 0; i < 300; ++i) {
        const PayloadResult result = buildPayload(randomForm(g));
        if (const auto* payload = std::get_if<Payload>(&result)) payloads.push_back(payload->text);
    }
    const std::size_t made = payloads.size();
    for (std::size_t i = 0; i < made; i += 3) payloads.push_back(edited(payloads[i], g));
    for (const std::string& payload : table) {
        payloads.push_back(edited(payload, g));
        payloads.push_back(edited(edited(payload, g), g));
    }
    return payloads;
}

TEST(ZxingDifferential, EveryFormThePayloadOpensInIsWhatZxingReads)
{
    const std::vector<std::string> table = parserTablePayloads();
    std::vector<std::string> payloads = table;
    const std::vector<std::string> generated = generatedPayloads(table);
    payloads.insert(payloads.end(), generated.begin(), generated.end());

    const std::vector<ZxingReading> readings = test::readAsZxing(payloads);
    ASSERT_EQ(readings.size(), payloads.size()) << "ZXing's parsers could not be run";

    std::size_t opened = 0;
    std::string report;
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        const FormState form = formFromPayload(payloads[i], FormState{});
        if (form.currentKind != QRKind::text) ++opened;
        const std::string found = differences(payloads[i], form, readings[i]);
        if (!found.empty()) report += "[" + payloads[i] + "] opens as " + std::string(rawValue(form.currentKind)) +
                                      ", ZXing reads " + readings[i].type + ":\n" + found;
    }
    EXPECT_EQ(report, "");
    // Many of them open in a form, or the comparison says little.
    EXPECT_GT(opened, payloads.size() / 3) << opened << " of " << payloads.size();
}

} // namespace
} // namespace kvikods
