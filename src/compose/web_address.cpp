#include "web_address.h"

namespace kvikods {

bool hasWebScheme(std::string_view address)
{
    constexpr std::string_view http = "http";
    if (address.size() < http.size()) return false;
    for (std::size_t i = 0; i < http.size(); ++i) {
        char c = address[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != http[i]) return false;
    }
    return true;
}

std::string withWebScheme(std::string_view address)
{
    if (hasWebScheme(address)) return std::string(address);
    return std::string(DEFAULT_WEB_SCHEME) + std::string(address);
}

} // namespace kvikods
