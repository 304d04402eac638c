#pragma once
// The system's reason for a failed file operation, as the command line says it.

#include <string>

namespace kvikods::cli {

// The shared Latvian reason; an existing file also says which option would
// replace it.
std::string systemMessage(int error);

} // namespace kvikods::cli
