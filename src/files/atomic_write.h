#pragma once
// Writing a whole file so that it lands complete or not at all. POSIX only,
// no Qt: the window's save and the command line share it.

#include <optional>
#include <string>
#include <string_view>

namespace kvikods {

enum class ExistingFile {
    replace,           // a batch's --force: a file or a symlink at the name is replaced (the link is never
                       // followed); a device, FIFO or socket there is refused
    replaceLinkTarget, // as an editor saves: a symlink at the name is kept and the file it leads to (made if
                       // missing) replaced in its own folder; a device, FIFO or standard output is written into
                       // in place, never replaced
    keep,              // fail with alreadyExists if anything stands at the name
};

enum class Durability {
    synced,   // fsync before the rename: even after a power cut the name holds the old file or all of the new
    unsynced, // no fsync: a killed program still never leaves part of a file, but a power cut soon after
              // may (the fsync costs 2-4 ms a file on an ext4 disk, more than a small code's whole run)
};

// A FIFO at the name takes the bytes only once someone reads it.
enum class FifoReader {
    waitForIt,   // block until a reader comes, as shell tools do
    mustBeThere, // fail at once with ENXIO: the window's thread must never block
};

enum class WriteRefusal {
    none,
    alreadyExists, // ExistingFile::keep found something at the name
    readOnly,      // the file at the name has no write bit, root or not (error is EACCES)
    notAFile,      // ExistingFile::replace found a device, FIFO or socket at the name
};

struct FileWriteFailure {
    WriteRefusal refusal = WriteRefusal::none;
    int error = 0;             // the errno value
    std::string systemMessage; // `error` in Latvian words, as systemMessage() gives it
};

// Writes `bytes` to a new file beside `path` (permissions 0666 less the
// umask; a replaced file's permissions are kept), syncs it to disk unless told
// not to, and renames it into place. On any failure the new file is removed
// and the old one, if any, is left as it was. What is not a regular file is
// never renamed over: see ExistingFile.
std::optional<FileWriteFailure> atomicWriteFile(const std::string& path, std::string_view bytes,
                                                ExistingFile existing = ExistingFile::replace,
                                                Durability durability = Durability::synced,
                                                FifoReader fifo = FifoReader::waitForIt);

} // namespace kvikods
