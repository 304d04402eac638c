// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The boundary between the command line and its Qt module, which draws
// captions and reads images: one function table, looked up by one C symbol. The module is built from the same
// tree as the program, and the checks below refuse any other build.

#include "compose/form_state.h"
#include "make_code/make_code.h"
#include "read/found_code.h"
#include "read/read_failure.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvikods::cli {

inline constexpr int QT_MODULE_ABI = 9;

// A PDF sheet being written inside the module; the program holds it only by pointer.
struct SheetSession;

struct SheetSettings {
    std::string paper = "A4";  // for the grid: "A4" or "Letter"
    double codeSizeMm = 30.0;
    bool cutGuides = false;
    std::string label;          // a label product as --list-labels names it; empty: the grid
    std::string templateFolder; // where the label database is
    std::string title;          // the PDF's title
};

// Where the PDF's bytes go as pages are finished; false stops the sheet.
struct SheetSink {
    bool (*write)(void* context, const char* data, std::size_t size) = nullptr;
    void* context = nullptr;
};

struct SheetCard {
    bool placed = true;
    std::string message; // why it was left out, or a warning for a placed card; Latvian
};

struct QtModule {
    int abi;
    std::size_t codeResultSize; // guards against a module of another build
    std::string_view version;
    // Prepares the module's Qt state for captions and reading: a
    // QGuiApplication. Main thread; a second call does nothing.
    bool (*start)();
    // Prepares it for reading only: a QCoreApplication, which loads the
    // image plugins; the first SVG read then starts the QGuiApplication that
    // its text needs. Main thread, instead of start().
    bool (*startReading)();
    // Ends the module's Qt state; called once on the main thread after the
    // last caption is drawn. Qt's pooled threads may still be ending when it
    // returns, so the loader waits for them.
    void (*finish)();
    // The PNG of the code with the form's caption drawn under it, its text
    // and size worked out here as the window does (the grapheme rules need
    // ICU, which only this module loads); pixel for pixel the window's image.
    // Thread-safe after start().
    bool (*captionedPng)(const CodeResult& code, const FormState& form, std::string& png);
    // The codes in an image's bytes, in a format the command line does not
    // decode itself (SVG, WebP, GIF, BMP ...), the largest first; false, with
    // `failure` set, when there is none. The code reader's module reads them
    // here too: without it the failure is ReadFailure::Kind::noReader.
    // Main thread only.
    bool (*readCodes)(const std::string& bytes, std::vector<FoundCode>& codes, ReadFailure& failure);
    // The rectangular label products in `folder`, one --list-labels line each.
    // Needs start().
    std::vector<std::string> (*labelListing)(const std::string& folder);
    // A sheet writing to `sink`, or null with the Latvian reason (an unknown
    // product, a code size the paper cannot take …). Needs start().
    SheetSession* (*openSheet)(const SheetSettings& settings, SheetSink sink, std::string& why);
    // The next card: the code with the form's caption, by the window's rules.
    SheetCard (*addToSheet)(SheetSession* sheet, const CodeResult& code, const FormState& form,
                            std::optional<double> fontPoints);
    // Ends the PDF and frees the sheet: false with the reason when it could not be written whole.
    bool (*finishSheet)(SheetSession* sheet, int& pages, std::string& why);
    // Frees a sheet that is not to be finished; its PDF stays without its end.
    void (*dropSheet)(SheetSession* sheet);
};

} // namespace kvikods::cli

// The module's one exported symbol.
extern "C" const kvikods::cli::QtModule* kvikods_cli_qt_module();

inline constexpr const char* QT_MODULE_SYMBOL = "kvikods_cli_qt_module";
