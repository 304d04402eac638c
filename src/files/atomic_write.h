// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a whole file so that it lands complete or not at all. POSIX only,
// no Qt: the window's save and the command line share it.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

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

// A file written piece by piece as it is made (a PDF page by page), by the
// same rules as atomicWriteFile: it is an unnamed file in the target's folder
// (a hidden named one where the file system has no O_TMPFILE) until commit()
// gives it its name, so a killed program leaves nothing at the name. Symlinks
// are written through or replaced as `existing` says, a read-only file is
// refused, and what is not a regular file is never renamed over: a device or
// FIFO that replaceLinkTarget accepts is written into as the bytes come.
class AtomicFileStream {
public:
    static std::variant<AtomicFileStream, FileWriteFailure> open(const std::string& path,
                                                                 ExistingFile existing = ExistingFile::replace,
                                                                 Durability durability = Durability::synced,
                                                                 FifoReader fifo = FifoReader::waitForIt);
    AtomicFileStream(AtomicFileStream&& other) noexcept;
    AtomicFileStream& operator=(AtomicFileStream&&) = delete;
    AtomicFileStream(const AtomicFileStream&) = delete;
    // Without commit(), the new file is dropped and the old one stays.
    ~AtomicFileStream();

    // Appends `bytes`. False once any write has failed; commit() then says why.
    bool write(std::string_view bytes);
    // Syncs the file unless told not to and puts it at its name; on any
    // failure, now or in an earlier write(), the new file is dropped.
    std::optional<FileWriteFailure> commit();

private:
    AtomicFileStream() = default;
    void discard();

    int fd_ = -1;
    bool inPlace_ = false;
    bool regularInPlace_ = false;
    std::string target_;
    std::string temp_; // the hidden name, where there is one
    ExistingFile existing_ = ExistingFile::replace;
    Durability durability_ = Durability::synced;
    std::optional<FileWriteFailure> failed_;
};

} // namespace kvikods
