#pragma once
// Writing a whole file so that it lands complete or not at all. POSIX only,
// no Qt: the window's save and the command line share it.

#include <optional>
#include <string>
#include <string_view>

namespace kvikods {

enum class ExistingFile {
    replace,           // whatever stands at the name, a symlink too, is replaced
    replaceLinkTarget, // a symlink at the name is kept and the file it leads to replaced
    keep,              // fail with alreadyExists if anything stands at the name
};

struct FileWriteFailure {
    bool alreadyExists = false; // ExistingFile::keep found something at the name
    int error = 0;              // the errno value
    std::string systemMessage;  // the system's description of `error`
};

// Writes `bytes` to a new file beside `path` (permissions 0666 less the
// umask; a replaced file's permissions are kept), syncs it to disk and renames
// it into place. On any failure the new file is removed and the old one, if
// any, is left as it was.
std::optional<FileWriteFailure> atomicWriteFile(const std::string& path, std::string_view bytes,
                                                ExistingFile existing = ExistingFile::replace);

} // namespace kvikods
