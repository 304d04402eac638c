#include "suggested_filename.h"

namespace kvikods {

std::string suggestedFilename(const FormState& state)
{
    std::string stem;
    switch (state.currentKind) {
    case QRKind::wifi: stem = state.ssid.empty() ? "wifi" : state.ssid; break;
    case QRKind::url: stem = "url"; break;
    case QRKind::text: stem = "text"; break;
    case QRKind::telSms: stem = state.currentPhoneMode == PhoneMode::sms ? "sms" : "tel"; break;
    case QRKind::contact: stem = "vcard"; break;
    case QRKind::geo: stem = "geo"; break;
    }
    return stem + "_qr.png";
}

} // namespace kvikods
