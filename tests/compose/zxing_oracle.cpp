// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zxing_oracle.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Hands a list of payloads to a Java program and turns its printed lines back into readings.
// readAsZxing writes the payloads to a temporary file as hex lines, runJava starts the program
// with that path and collects its output through a pipe, and parseLine splits one output line into
// a type and fields. Hex keeps tabs, newlines and other raw bytes in the data from being taken for
// separators. A failure to make the temporary file, a failed run or a wrong line count ends in an
// empty list.
extern char** environ;

namespace kvikods::test {

namespace {

std::string toHex(const std::string& bytes)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Unsigned, so a byte of 0x80 or more shifts to an index of 8 to 15 and not to a negative one:
    // 0xC4 gives "c4".
    for (const unsigned char c : bytes) {
        hex += DIGITS[c >> 4];
        hex += DIGITS[c & 15];
    }
    return hex;
}

std::string fromHex(const std::string& hex)
{
    std::string bytes;
    // Stops before a digit without a partner, so "4a4" gives one byte. Digits that are not hex
    // make std::stoi throw.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

ZxingReading parseLine(const std::string& line)
{
    ZxingReading reading;
    std::istringstream parts(line);
    std::getline(parts, reading.type, '\t');
    std::string entry;
    while (std::getline(parts, entry, '\t')) {
        const std::size_t equals = entry.find('=');
        if (equals == std::string::npos) continue;
        // Splits at the first '='. With a multimap, a name seen twice keeps both values.
        reading.fields.emplace(entry.substr(0, equals), fromHex(entry.substr(equals + 1)));
    }
    return reading;
}

// Everything the command writes on standard output; false when it fails.
bool runJava(const std::string& inputPath, std::string& output)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::array<std::string, 5> args{KVIKODS_JAVA, "-cp", KVIKODS_ZXING_CORE_JAR, KVIKODS_ZXING_ORACLE_SOURCE,
                                    inputPath};
    // argv points into the strings of args, so args must live until the spawn call returns.
    std::array<char*, 6> argv{args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data(),
                              nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, KVIKODS_JAVA, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // The parent's write end is closed by now; while it stayed open, the read loop below would not
    // see the end of the output.
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got > 0) {
            // A read may give part of a line, so pieces are joined before anything is parsed.
            output.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::vector<ZxingReading> readAsZxing(const std::vector<std::string>& payloads)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kvikods-zxing-XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0) return {};
    ::close(fd);
    {
        std::ofstream input(path, std::ios::binary);
        // An empty payload still writes its own empty line, which keeps the line count equal to
        // the payload count.
        for (const std::string& payload : payloads) input << toHex(payload) << '\n';
    }
    std::string output;
    const bool ran = runJava(path, output);
    ::unlink(path.c_str());
    if (!ran) return {};

    std::vector<ZxingReading> readings;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) readings.push_back(parseLine(line));
    // Readings are matched to payloads by position, so a missing or extra line would shift the
    // rest.
    if (readings.size() != payloads.size()) return {};
    return readings;
}

} // namespace kvikods::test
