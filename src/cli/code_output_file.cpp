#include "code_output_file.h"

#include "files/atomic_write.h"
#include "system_message.h"

#include <cerrno>
#include <unistd.h>

namespace kvikods::cli {

std::optional<std::string> writeCodeOutput(const std::string& path, std::string_view bytes)
{
    if (path == "-") {
        while (!bytes.empty()) {
            const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return "standarta izvadē nevar rakstīt: " + systemMessage(errno);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return std::nullopt;
    }
    // The window's writer, without its fsync: as with other command-line
    // tools the rename alone keeps a kill from leaving part of a file.
    if (const auto failure = atomicWriteFile(path, bytes, ExistingFile::replace, Durability::unsynced)) {
        return "„" + path + "” nevar saglabāt: " + systemMessage(failure->error);
    }
    return std::nullopt;
}

} // namespace kvikods::cli
