#pragma once
// Text as a JSON string, for `read --json`.

#include <string>
#include <string_view>

namespace kvikods::cli {

// `text` quoted and escaped as JSON. A byte that is not part of well-formed
// UTF-8 becomes U+FFFD, since JSON text must be UTF-8.
std::string jsonString(std::string_view text);

} // namespace kvikods::cli
