#pragma once
// The system's reason for a failed file operation, in Latvian.

#include <string>

namespace kvikods::cli {

// The common errno values in Latvian words; any other as "sistēmas kļūda"
// and its symbolic name (EWHATEVER), never in English.
std::string systemMessage(int error);

} // namespace kvikods::cli
