// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rows of a CSV file (RFC 4180) read one at a time through libcsv: quoted
// fields with delimiters, doubled quotes and line breaks inside, CR LF or LF
// line ends, UTF-8 with or without a BOM. The delimiter is "," or ";",
// whichever the header line uses. Empty lines, and rows whose every field is
// empty, are skipped. Memory holds one row, whatever the file's size.

#include "csv_library.h"

#include <csv.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kvikods::batch {

struct CsvRow {
    std::size_t line = 0; // the line the row starts on, from 1
    std::vector<std::string> fields;
};

struct CsvError {
    std::size_t line = 0;
    std::string message; // Latvian
};

class CsvReader {
public:
    // Reads from `fd` (not closed here) from its current position, through
    // `library`; when that could not be opened, the first next() is absent
    // and error() holds the reason.
    explicit CsvReader(int fd, const CsvLibrary& library = csvLibrary());
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;
    ~CsvReader();

    // The next row (the header row comes first); absent at the end of the
    // file or at the first error, which error() then holds.
    std::optional<CsvRow> next();
    const std::optional<CsvError>& error() const { return error_; }

    // A row, or all of one line, longer than this is refused.
    static constexpr std::size_t MAX_ROW_BYTES = 1 << 20;

private:
    bool feedLine();
    bool readLine(std::string& line);
    void fail(std::size_t line, std::string message);
    static void onField(void* data, std::size_t size, void* self);
    static void onRowEnd(int terminator, void* self);

    int fd_;
    CsvCalls csv_{};
    csv_parser parser_{};
    bool parserReady_ = false;
    bool firstLine_ = true;
    bool atEnd_ = false;
    bool betweenRows_ = true;
    std::size_t line_ = 0;
    std::size_t rowStart_ = 0;
    std::size_t rowBytes_ = 0;
    std::vector<std::string> fields_;
    std::vector<CsvRow> ready_;
    std::size_t readyIndex_ = 0;
    std::string buffer_;
    std::size_t bufferStart_ = 0;
    std::optional<CsvError> error_;
};

} // namespace kvikods::batch
