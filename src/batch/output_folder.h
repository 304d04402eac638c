// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The folder that receives a batch's codes. Every file is written by the
// app's atomic writer in the folder itself, so a reader — or a kill at any
// moment — only ever sees whole files.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kvikods::batch {

struct FolderWriteFailure {
    std::string reason; // in Latvian
    // The disk is full, the quota spent or the file system read-only: no
    // later file can land in the folder either.
    bool folderFull = false;
    // An entry of that name is there already and was not to be replaced.
    bool exists = false;
};

class OutputFolder {
public:
    // Opens the folder, making it (and its parents) when missing, and checks
    // that a file can be made in it. Gives the Latvian reason when not.
    static std::variant<OutputFolder, FolderWriteFailure> open(const std::string& path, bool create);

    OutputFolder(OutputFolder&& other) noexcept;
    OutputFolder& operator=(OutputFolder&&) = delete;
    OutputFolder(const OutputFolder&) = delete;
    ~OutputFolder();

    // Writes `bytes` as `name`, a single name inside the folder (no "/").
    // Without `replace` an existing entry of that name stays and the write
    // fails; with it, a file or symlink there is replaced (the link never
    // followed), but a read-only file, a device or a FIFO is left alone and
    // the write fails. Safe to call from several threads.
    std::optional<FolderWriteFailure> write(std::string_view name, std::string_view bytes, bool replace) const;

    // Removes the probe files of open() that runs killed at that moment left
    // behind; those of runs still going are left alone.
    void removeLeftovers() const;

    const std::string& path() const { return path_; }

private:
    OutputFolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

    int fd_ = -1;
    std::string path_;
};

// The hidden probe names open() writes: ".kvikods-cli-PID-N.tmp".
bool isTemporaryName(std::string_view name);

} // namespace kvikods::batch
