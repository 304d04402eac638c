#pragma once
// The boundary between the command line and its Qt caption module: one
// function table, looked up by one C symbol. The module is built from the same
// tree as the program, and the checks below refuse any other build.

#include "generate/make_code.h"

#include <string>
#include <string_view>

namespace kvikods::cli {

inline constexpr int CAPTION_MODULE_ABI = 3;

struct CaptionModule {
    int abi;
    std::size_t codeResultSize; // guards against a module of another build
    std::string_view version;
    // Prepares the module's Qt state; called once on the main thread.
    bool (*start)();
    // Ends the module's Qt state (its threads too); called once on the main
    // thread after the last caption is drawn.
    void (*finish)();
    // The PNG of the code with `caption` drawn under it at `fontSize` pixels,
    // pixel for pixel the window's image. Thread-safe after start().
    bool (*captionedPng)(const CodeResult& code, const std::string& caption, int fontSize, std::string& png);
};

} // namespace kvikods::cli

// The module's one exported symbol.
extern "C" const kvikods::cli::CaptionModule* kvikods_cli_caption_module();

inline constexpr const char* CAPTION_MODULE_SYMBOL = "kvikods_cli_caption_module";
