// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Codes on printable pages: a vector PDF, written page by page to a device
// the caller owns, from rows fed one at a time in their final order.
//
// The grid (plain A4 or Letter) or a label product lays the cards out. Each
// symbol is drawn as filled rectangles at its exact size, captions in an
// embedded font. A page is drawn as soon as the next card would not fit on
// it, and reaches the device when the page after it begins (the PDF engine
// holds one page), so memory does not grow with the number of rows. Not thread-safe: one thread
// feeds one writer (any thread, not only the GUI's).

#include "make_code/make_code.h"
#include "label_template.h"
#include "paper_size.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

class QIODevice;

namespace kvikods {

inline constexpr double DEFAULT_SHEET_CODE_MM = 30.0;
inline constexpr double MIN_SHEET_CODE_MM = 5.0;
// A module smaller than this may not scan; the code is still made.
inline constexpr double SMALL_MODULE_MM = 0.4;
inline constexpr std::string_view SMALL_MODULE_WARNING = "kods var būt par mazu drošai skenēšanai";

struct SheetOptions {
    PaperSize paper = a4Paper(); // for the grid; a label product brings its own
    double codeSizeMm = DEFAULT_SHEET_CODE_MM; // for labels, the most a code may take
    bool cutGuides = false;                    // for the grid
    std::optional<LabelTemplate> label;        // labels instead of the grid
    std::string title;                         // the document's title, such as the CSV's name
};

struct SheetRow {
    CodeResult code;
    std::string caption;             // UTF-8; empty or white space: no caption
    std::optional<double> fontPoints; // absent: 9 pt; clamped to 6..36 pt
};

struct SheetRowStatus {
    bool placed = true;
    // SMALL_MODULE_WARNING when placed with modules under SMALL_MODULE_MM, or
    // why the row was left out; empty otherwise.
    std::string message;
};

// Why these options cannot lay out a sheet, in Latvian; absent when they can.
std::optional<std::string> sheetOptionsProblem(const SheetOptions& options);

class SheetWriter {
public:
    // A writer drawing onto `device`, which must be open for writing and
    // outlive the writer; or the message of sheetOptionsProblem.
    static std::variant<std::unique_ptr<SheetWriter>, std::string> open(QIODevice& device, SheetOptions options);
    ~SheetWriter();
    SheetWriter(const SheetWriter&) = delete;
    SheetWriter& operator=(const SheetWriter&) = delete;

    // The next card, after every row added before it.
    SheetRowStatus add(SheetRow row);
    // Draws the last page and ends the PDF; absent on success, else the
    // Latvian reason, also when any write to the device fell short. With no
    // row added the PDF has one empty page. A writer destroyed without
    // finish() (a cancelled batch) leaves the device without the PDF's tail,
    // which no reader takes for a whole document.
    std::optional<std::string> finish();
    // Pages begun so far, the one being filled included.
    int pages() const;

private:
    struct State;
    explicit SheetWriter(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace kvikods
