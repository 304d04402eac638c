#pragma once
// Finds and opens the caption module by an absolute path derived from this
// program's own file, never through a search path that the environment steers.

#include "caption_module.h"

#include <string>
#include <variant>

namespace kvikods::cli {

// The started module, or the Latvian reason it could not be loaded. Loads
// once; later calls give the same answer.
std::variant<const CaptionModule*, std::string> captionModule();

// Ends the module's Qt state if it was loaded; no caption can be drawn after.
void finishCaptionModule();

} // namespace kvikods::cli
