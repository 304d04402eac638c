// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An open CSV that can be read from the start twice: once to check every
// row, once to make the files. A pipe is first copied to an unnamed
// temporary file, so standard input ("-") works too.

#include <optional>
#include <string>
#include <sys/types.h>

namespace kvikods::batch {

class CsvSource {
public:
    CsvSource() = default;
    ~CsvSource();
    CsvSource(const CsvSource&) = delete;
    CsvSource& operator=(const CsvSource&) = delete;

    // The Latvian reason when the file cannot be opened or copied.
    std::optional<std::string> open(const std::string& path);
    // Back to the first byte; false if that failed.
    bool rewind();
    int fd() const { return fd_; }

private:
    std::optional<std::string> openStandardInput();
    std::optional<std::string> spool(int from);

    int fd_ = -1;
    bool owned_ = false;
    off_t start_ = 0;
};

} // namespace kvikods::batch
