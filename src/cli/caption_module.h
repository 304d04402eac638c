#pragma once
// The boundary between the command line and its Qt caption module: one
// function table, looked up by one C symbol. The module is built from the same
// tree as the program, and the version check below refuses any other build.

#include "compose/form_state.h"

#include <string>

namespace kvikods::cli {

inline constexpr int CAPTION_MODULE_ABI = 1;

struct CaptionModule {
    int abi;
    std::size_t formStateSize; // guards against a module of another build
    // Prepares the module's Qt state; called once on the main thread.
    bool (*start)();
    // The captioned PNG of a form with showLabel on, as the app saves it, or
    // the app's message in `message`. Thread-safe after start().
    bool (*captionedPng)(const FormState& form, std::string& png, std::string& message);
};

} // namespace kvikods::cli

// The module's one exported symbol.
extern "C" const kvikods::cli::CaptionModule* kvikods_cli_caption_module();

inline constexpr const char* CAPTION_MODULE_SYMBOL = "kvikods_cli_caption_module";
