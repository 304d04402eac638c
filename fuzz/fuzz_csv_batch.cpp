// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a batch's CSV: the reader and the column and row checks must
// return, keep every field well-formed UTF-8 and within the row bound, count
// lines forwards, give a message with every refusal, and make every accepted
// row a form whose file name stays inside the output folder. The first byte
// stands for --kind.
#include "batch/batch_columns.h"
#include "batch/cli_kind.h"
#include "batch/csv_reader.h"
#include "batch/file_names.h"
#include "compose/payload.h"
#include "compose/utf8_decode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using namespace kvikods;
using namespace kvikods::batch;

void require(bool condition)
{
    if (!condition) std::abort();
}

// The bytes behind a descriptor, as the batch reads a file or a pipe.
int memoryFile(const std::string& bytes)
{
    const int fd = ::memfd_create("csv", MFD_CLOEXEC);
    require(fd >= 0);
    for (std::size_t put = 0; put < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
        require(n > 0);
        put += static_cast<std::size_t>(n);
    }
    require(::lseek(fd, 0, SEEK_SET) == 0);
    return fd;
}

void checkRow(const CsvRow& row, const BatchColumns& columns, const BatchDefaults& defaults)
{
    const auto made = rowForm(row, columns, defaults);
    if (const auto* why = std::get_if<std::string>(&made)) {
        require(!why->empty() && detail::isWellFormedUtf8(*why));
        return;
    }
    const RowForm& form = std::get<RowForm>(made);
    // The builder takes every form a row can give, and the name never leaves the folder.
    (void)buildPayload(form.form);
    const ChosenName name = chooseFileName(form.file, form.form, defaults.format);
    require(!name.name.empty() && name.name.front() != '.');
    require(name.name.find('/') == std::string::npos && name.name.find('\0') == std::string::npos);
    require(detail::isWellFormedUtf8(name.name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // The first byte stands for the command line: --kind, or none.
    const auto kinds = allCliKinds();
    BatchDefaults defaults;
    if (data[0] < kinds.size()) defaults.kind = kinds[data[0]];
    const std::string csv(reinterpret_cast<const char*>(data) + 1, size - 1);

    const int fd = memoryFile(csv);
    {
        CsvReader reader(fd);
        std::optional<BatchColumns> columns;
        std::size_t lastLine = 0;
        while (auto row = reader.next()) {
            // A lone CR ends a row too (old Mac files), so two rows can share a line.
            require(row->line >= lastLine && row->line > 0);
            lastLine = row->line;
            std::size_t bytes = 0;
            for (const std::string& field : row->fields) {
                require(detail::isWellFormedUtf8(field));
                bytes += field.size();
            }
            require(bytes <= CsvReader::MAX_ROW_BYTES);
            if (!columns) {
                auto mapped = mapColumns(row->fields, defaults.kind.has_value());
                if (const auto* why = std::get_if<std::string>(&mapped)) {
                    require(!why->empty());
                    break;
                }
                columns = std::get<BatchColumns>(std::move(mapped));
                continue;
            }
            checkRow(*row, *columns, defaults);
        }
        if (const auto& error = reader.error()) require(!error->message.empty());
    }
    ::close(fd);
    return 0;
}
