// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv_reader.h"

#include "compose/utf8_decode.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "files/fd_io.h"
#include "files/system_message.h"

namespace kvikods::batch {

namespace {

// Pulls bytes from a descriptor, cuts them into lines and feeds these to libcsv, whose callbacks
// collect fields and finished rows. next() drives it all: it hands out rows already finished and
// feeds another line only when none are left. The first error is kept and ends the reading for
// good.
constexpr std::string_view BOM = "\xEF\xBB\xBF";
constexpr std::size_t READ_CHUNK = 1 << 16;

// RFC 4180: spaces are part of a field, so libcsv must not trim any.
int noSpaces(unsigned char) { return 0; }

// The first "," or ";" outside quotes on the header line.
unsigned char delimiterOf(std::string_view header)
{
    bool quoted = false;
    for (char c : header) {
        // A doubled quote flips the flag twice and so leaves it as it was.
        if (c == '"') quoted = !quoted;
        else if (!quoted && (c == ',' || c == ';')) return static_cast<unsigned char>(c);
    }
    return ',';
}

} // namespace

CsvReader::CsvReader(int fd, const CsvLibrary& library) : fd_(fd)
{
    if (const auto* why = std::get_if<std::string>(&library)) {
        fail(0, *why);
        return;
    }
    csv_ = std::get<CsvCalls>(library);
    // The strict flags make libcsv report misplaced quotes while parsing and an unclosed quote at
    // the end. The destructor frees the parser only if this succeeded.
    parserReady_ = csv_.init(&parser_, CSV_STRICT | CSV_STRICT_FINI) == 0;
    if (parserReady_) {
        csv_.setSpaceFunc(&parser_, noSpaces);
    } else {
        fail(0, "nepietiek atmiņas CSV lasīšanai");
    }
}

CsvReader::~CsvReader()
{
    if (parserReady_) csv_.free(&parser_);
}

void CsvReader::fail(std::size_t line, std::string message)
{
    // The first error wins; atEnd_ then keeps next() from feeding more lines.
    if (!error_) error_ = CsvError{line, std::move(message)};
    atEnd_ = true;
}

void CsvReader::onField(void* data, std::size_t size, void* self)
{
    auto* reader = static_cast<CsvReader*>(self);
    reader->fields_.emplace_back(static_cast<const char*>(data), size);
}

void CsvReader::onRowEnd(int, void* self)
{
    auto* reader = static_cast<CsvReader*>(self);
    const bool empty = std::all_of(reader->fields_.begin(), reader->fields_.end(),
                                   [](const std::string& field) { return field.empty(); });
    if (!empty) reader->ready_.push_back({reader->rowStart_, std::move(reader->fields_)});
    // Needed after the move as well as for a skipped row, so the next row starts with no fields.
    reader->fields_.clear();
    reader->betweenRows_ = true;
    reader->rowBytes_ = 0;
}

bool CsvReader::readLine(std::string& line)
{
    for (;;) {
        const std::size_t newline = buffer_.find('\n', bufferStart_);
        if (newline != std::string::npos) {
            line.assign(buffer_, bufferStart_, newline + 1 - bufferStart_);
            bufferStart_ = newline + 1;
            return true;
        }
        // Stops a file without line ends from filling memory: the buffer grows by 64 KiB a read,
        // and is given up once over 1 MiB is waiting.
        if (buffer_.size() - bufferStart_ > MAX_ROW_BYTES) {
            fail(line_ + 1, "rinda ir garāka par 1 MiB");
            return false;
        }
        // Drops the lines already handed out, so only the unfinished tail is carried into the next
        // read.
        buffer_.erase(0, bufferStart_);
        bufferStart_ = 0;
        const std::size_t had = buffer_.size();
        buffer_.resize(had + READ_CHUNK);
        const ssize_t got = readSome(fd_, buffer_.data() + had, READ_CHUNK);
        if (got < 0) {
            fail(line_ + 1, "nevar nolasīt: " + systemMessage(errno));
            return false;
        }
        buffer_.resize(had + static_cast<std::size_t>(got));
        if (got == 0) {
            if (buffer_.empty()) return false;
            line = std::move(buffer_); // a last line without a line end
            buffer_.clear();
            return true;
        }
    }
}

bool CsvReader::feedLine()
{
    std::string line;
    if (!readLine(line)) return false;
    ++line_;
    std::string_view text = line;
    // The BOM would otherwise become part of the first column's name. The delimiter has to be set
    // before libcsv parses anything.
    if (firstLine_) {
        firstLine_ = false;
        if (text.starts_with(BOM)) text.remove_prefix(BOM.size());
        csv_.setDelim(&parser_, delimiterOf(text));
    }
    // Checking line by line is enough, as a line feed byte never occurs inside a multibyte UTF-8
    // character.
    if (!detail::isWellFormedUtf8(text)) {
        fail(line_, "teksts nav derīgs UTF-8");
        return false;
    }
    // Blank lines between rows do not start one, so rowStart_ names the line where the row's text
    // begins, even if a quoted field runs over several lines.
    if (betweenRows_ && text.find_first_not_of("\r\n") != std::string_view::npos) {
        betweenRows_ = false;
        rowStart_ = line_;
    }
    rowBytes_ += text.size();
    // Catches a row of many short lines, such as one left open by a stray quote, which the limit
    // in readLine does not see.
    if (rowBytes_ > MAX_ROW_BYTES) {
        fail(rowStart_, "rinda ir garāka par 1 MiB");
        return false;
    }
    // Any count below the full size means libcsv stopped early; its error code tells bad quoting
    // from lack of memory.
    if (csv_.parse(&parser_, text.data(), text.size(), onField, onRowEnd, this) != text.size()) {
        fail(line_, csv_.error(&parser_) == CSV_EPARSE ? "pēdiņas nav pēc CSV likumiem (RFC 4180)"
                                                      : "nepietiek atmiņas CSV lasīšanai");
        return false;
    }
    return true;
}

std::optional<CsvRow> CsvReader::next()
{
    // A loop, because one line may finish no row, inside an open quote, or more than one.
    while (readyIndex_ >= ready_.size()) {
        ready_.clear();
        readyIndex_ = 0;
        if (atEnd_) return std::nullopt;
        if (!feedLine()) {
            if (error_) return std::nullopt;
            atEnd_ = true;
            // Finishing can still deliver a last row that had no line end. The loop hands it out
            // before atEnd_ ends the reading.
            if (csv_.fini(&parser_, onField, onRowEnd, this) != 0) {
                fail(rowStart_, "pēdiņas nav aizvērtas līdz faila beigām");
                return std::nullopt;
            }
        }
    }
    return std::move(ready_[readyIndex_++]);
}

} // namespace kvikods::batch
