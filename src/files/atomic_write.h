#pragma once
// Writing a whole file so that it lands complete or not at all. POSIX only,
// no Qt: the window's save and the command line share it.

#include <optional>
#include <string>
#include <string_view>

namespace kvikods {

enum class ExistingFile {
    replace,           // whatever stands at the name, a symlink too, is replaced
    replaceLinkTarget, // as an editor saves: a symlink at the name is kept and the file it leads to
                       // replaced, and a file we may not write (read-only) is refused with EACCES
    keep,              // fail with alreadyExists if anything stands at the name
};

enum class Durability {
    synced,   // fsync before the rename: even after a power cut the name holds the old file or all of the new
    unsynced, // no fsync: a killed program still never leaves part of a file, but a power cut soon after
              // may (the fsync costs 2-4 ms a file on an ext4 disk, more than a small code's whole run)
};

struct FileWriteFailure {
    bool alreadyExists = false; // ExistingFile::keep found something at the name
    int error = 0;              // the errno value
    std::string systemMessage;  // the system's description of `error`
};

// Writes `bytes` to a new file beside `path` (permissions 0666 less the
// umask; a replaced file's permissions are kept), syncs it to disk unless told
// not to, and renames it into place. On any failure the new file is removed
// and the old one, if any, is left as it was.
std::optional<FileWriteFailure> atomicWriteFile(const std::string& path, std::string_view bytes,
                                                ExistingFile existing = ExistingFile::replace,
                                                Durability durability = Durability::synced);

} // namespace kvikods
