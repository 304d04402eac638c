#include "code_output_file.h"

#include "output_folder.h"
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
    // The batch's writer: a hidden temporary file in the same folder, renamed
    // over the name. No fsync per file, as other command-line tools do; the
    // rename alone keeps a kill from leaving half a file.
    const auto slash = path.rfind('/');
    const std::string folderPath = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return "„" + path + "” nevar saglabāt: " + systemMessage(EISDIR);
    auto folder = OutputFolder::openExisting(folderPath);
    if (const int* error = std::get_if<int>(&folder)) return "„" + path + "” nevar saglabāt: " + systemMessage(*error);
    if (auto why = std::get<OutputFolder>(folder).write(name, bytes, true)) {
        return "„" + path + "” nevar saglabāt: " + *why;
    }
    return std::nullopt;
}

} // namespace kvikods::cli
