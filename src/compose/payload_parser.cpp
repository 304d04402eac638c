#include "payload_parser.h"

#include <string>

namespace kvikods {

FormState formFromPayload(std::string_view payload, FormState base)
{
    base.currentKind = QRKind::text;
    base.plainText = std::string(payload);
    return base;
}

} // namespace kvikods
