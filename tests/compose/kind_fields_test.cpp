/*
 * Checks the comparison that tells whether two forms would make their kind's code from the same
 * input. Each row starts from two equal forms, changes one thing in the second and states whether
 * the comparison should still call them the same. Fields the builder reads for the kind must make
 * a difference; fields of other kinds, the caption switch and the correction level must not. A
 * separate test covers fields that matter in just some modes of a kind.
 */
#include "compose/kind_fields.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kvikods {
namespace {

// Each row changes one thing in the second of two equal forms and says
// whether the two still make their kind's code from the same input.
struct ChangeRow {
    const char* name;
    QRKind kind;
    void (*change)(FormState&);
    // False means that the change must be noticed, true that it must be ignored.
    bool stillSame;
};
void PrintTo(const ChangeRow& row, std::ostream* os) { *os << row.name; }

// The fillers append to a field or pick a value other than the default, so the two forms really
// differ. A change that left the value as it was would make a false row fail and a true row prove
// nothing.
const ChangeRow CHANGE_ROWS[] = {
    {"OtherKind", QRKind::url, [](FormState& s) { s.currentKind = QRKind::text; }, false},
    {"WiFiName", QRKind::wifi, [](FormState& s) { s.ssid += "x"; }, false},
    {"WiFiSecurity", QRKind::wifi, [](FormState& s) { s.currentSecurity = Security::WEP; }, false},
    {"WiFiHidden", QRKind::wifi, [](FormState& s) { s.isHidden = true; }, false},
    {"WiFiPassword", QRKind::wifi, [](FormState& s) { s.password += "x"; }, false},
    {"Url", QRKind::url, [](FormState& s) { s.urlString += "x"; }, false},
    {"Text", QRKind::text, [](FormState& s) { s.plainText += "x"; }, false},
    {"PhoneMode", QRKind::telSms, [](FormState& s) { s.currentPhoneMode = PhoneMode::sms; }, false},
    {"PhoneNumber", QRKind::telSms, [](FormState& s) { s.phoneNumber += "1"; }, false},
    {"ContactFirstName", QRKind::contact, [](FormState& s) { s.vFirstName += "x"; }, false},
    {"ContactUrl", QRKind::contact, [](FormState& s) { s.vURL += "x"; }, false},
    {"Longitude", QRKind::geo, [](FormState& s) { s.longitude += "1"; }, false},
    // What the builder does not read for the kind.
    {"OtherKindsField", QRKind::wifi, [](FormState& s) { s.vFirstName += "x"; }, true},
    {"CaptionAndLevel", QRKind::geo,
     [](FormState& s) {
         // Both settings change how the code looks, not the payload it carries.
         s.showLabel = true;
         s.correctionLevel = Correction::H;
     },
     true},
};

class SameKindFieldsTest : public testing::TestWithParam<ChangeRow> {};

TEST_P(SameKindFieldsTest, SeesOnlyWhatTheBuilderReads)
{
    // The filled fields belong to more than one kind, so each row also runs with data that its own
    // kind should not look at. The default security is WPA, which makes the password count in the
    // Wi-Fi rows.
    FormState a;
    a.currentKind = GetParam().kind;
    a.ssid = "Tīkls";
    a.password = "p";
    a.smsBody = "ziņa";
    // The copy is taken after all the filling, so the row's change is the only difference.
    FormState b = a;
    GetParam().change(b);
    EXPECT_EQ(sameKindFields(a, b), GetParam().stillSame);
}

INSTANTIATE_TEST_SUITE_P(Rows, SameKindFieldsTest, testing::ValuesIn(CHANGE_ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST may share the name of the parameterised suite, because gtest registers that one
// with the prefix Rows/.
TEST(SameKindFieldsTest, PasswordOfOpenNetworksAndBodyOfCallsAreNotCompared)
{
    FormState a;
    a.currentKind = QRKind::wifi;
    a.currentSecurity = Security::nopass;
    FormState b = a;
    b.password = "vecā";
    EXPECT_TRUE(sameKindFields(a, b));

    // Both forms change kind together, and the leftover password difference belongs to Wi-Fi. The
    // mode is still the default call, so the body added next must not count.
    a.currentKind = b.currentKind = QRKind::telSms;
    b.smsBody = "veca ziņa";
    EXPECT_TRUE(sameKindFields(a, b));
}

} // namespace
} // namespace kvikods
