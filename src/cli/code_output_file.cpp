// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "code_output_file.h"

#include "files/atomic_write.h"
#include "files/fd_io.h"
#include "files/write_refusals.h"
#include "system_message.h"

#include <cerrno>
#include <unistd.h>

namespace kvikods::cli {

std::optional<std::string> writeCodeOutput(const std::string& path, std::string_view bytes)
{
    if (path == "-") {
        if (!writeAll(STDOUT_FILENO, bytes)) return "standarta izvadē nevar rakstīt: " + systemMessage(errno);
        return std::nullopt;
    }
    // The window's writer, without its fsync: as with other command-line
    // tools the rename alone keeps a kill from leaving part of a file. A
    // symlink is written through, and a device or FIFO written into.
    const auto failure = atomicWriteFile(path, bytes, ExistingFile::replaceLinkTarget, Durability::unsynced);
    if (!failure) return std::nullopt;
    const std::string reason =
        failure->refusal == WriteRefusal::readOnly ? std::string(READ_ONLY_FILE_REASON) : systemMessage(failure->error);
    return "„" + path + "” nevar saglabāt: " + reason;
}

} // namespace kvikods::cli
