#pragma once
// The system's reason for a failed file operation, in Latvian.

#include <string>

namespace kvikods::cli {

// The common errno values in Latvian words; any other as the C library says it.
std::string systemMessage(int error);

} // namespace kvikods::cli
