// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv_source.h"

#include "files/fd_io.h"
#include "files/system_message.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kvikods::batch {

// Opens a CSV as a descriptor that rewind() can send back to its starting offset, whatever kind of
// input it was. A regular file is read in place, while a pipe or other stream goes through
// spool(), whose copy then takes its place in fd_. owned_ records whether fd_ is closed here, so a
// regular standard input used directly stays open. open() must succeed before fd() or rewind() is
// of use.
CsvSource::~CsvSource()
{
    if (fd_ >= 0 && owned_) ::close(fd_);
}

std::optional<std::string> CsvSource::open(const std::string& path)
{
    if (path == "-") return openStandardInput();
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    owned_ = true;
    if (fd_ < 0) return "„" + path + "” nevar atvērt: " + systemMessage(errno);
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || S_ISDIR(info.st_mode)) return "„" + path + "” nav fails";
    if (!S_ISREG(info.st_mode)) return spool(fd_);
    return std::nullopt;
}

bool CsvSource::rewind() { return ::lseek(fd_, start_, SEEK_SET) == start_; }

std::optional<std::string> CsvSource::openStandardInput()
{
    struct stat info {};
    const off_t at = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
    if (::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode) && at >= 0) {
        fd_ = STDIN_FILENO;
        // Keeps the offset standard input already had: if a shell command consumed 20 bytes first,
        // both passes begin at byte 20.
        start_ = at;
        return std::nullopt;
    }
    return spool(STDIN_FILENO);
}

std::optional<std::string> CsvSource::spool(int from)
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp != nullptr && *tmp == '/' ? tmp : "/tmp";
    // O_TMPFILE has no name, so nothing is left behind and nobody else can open it.
    const int copy = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (copy < 0) return "standarta ievadi nevar saglabāt mapē „" + folder + "”: " + systemMessage(errno);
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = readSome(from, buffer.data(), buffer.size());
        if (got < 0) {
            // Saved first because close() may overwrite errno.
            const int error = errno;
            ::close(copy);
            return "nevar nolasīt: " + systemMessage(error);
        }
        if (got == 0) break;
        if (!writeAll(copy, std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
            const int error = errno;
            ::close(copy);
            return "standarta ievadi nevar saglabāt: " + systemMessage(error);
        }
    }
    // Closes a pipe that open() opened by path; standard input never sets owned_, so it is left
    // alone.
    if (owned_ && fd_ >= 0) ::close(fd_);
    fd_ = copy;
    owned_ = true;
    start_ = 0;
    // Writing left the offset at the copy's end, where the first read would find no rows.
    if (!rewind()) return std::string("standarta ievadi nevar nolasīt no sākuma");
    return std::nullopt;
}

} // namespace kvikods::batch
