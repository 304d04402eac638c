// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// What the name given to the file writer leads to: a device, a FIFO or
// standard output is written into and never replaced, a symlink is written
// through, and a read-only file is refused, root or not.
#include "files/atomic_write.h"
#include "file_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <optional>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kvikods {
namespace {

using test::contentsOf;
using test::entriesOf;
using test::modeOf;
using test::put;
using test::TempFolder;

ino_t inodeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_ino;
}

// Everything a FIFO at `path` is given, read on a thread of its own.
class FifoReaderThread {
public:
    explicit FifoReaderThread(const std::string& path)
    {
        // Opened before the writer comes, so that a writer that does not wait
        // finds a reader there.
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(fd_, 0) << std::strerror(errno);
        ::fcntl(fd_, F_SETFL, 0);
        thread_ = std::thread([this] {
            char buffer[4096];
            ssize_t got = 0;
            // A FIFO with no writer yet reads as at its end: wait a while for the first bytes.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while ((got = ::read(fd_, buffer, sizeof buffer)) >= 0) {
                if (got == 0 && (!read_.empty() || std::chrono::steady_clock::now() > deadline)) {
                    break;
                }
                if (got == 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                read_.append(buffer, static_cast<std::size_t>(got));
            }
        });
    }
    std::string finish()
    {
        thread_.join();
        ::close(fd_);
        return read_;
    }

private:
    int fd_ = -1;
    std::thread thread_;
    std::string read_;
};

class WriteTarget : public TempFolder {
protected:
    // A character device of our own (null is 1,3; full is 1,7), so that a
    // writer that renames over it does no harm outside the test. Empty where
    // devices cannot be made or opened here.
    std::string device(const std::string& name, unsigned minor)
    {
        const std::string node = path(name);
        if (::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) != 0) {
            return {};
        }
        const int fd = ::open(node.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) {
            ::unlink(node.c_str()); // a nodev mount
            return {};
        }
        ::close(fd);
        return node;
    }
};

// --- devices and FIFOs ------------------------------------------------------

TEST_F(WriteTarget, DeviceIsWrittenIntoAndStaysADevice)
{
    const std::string null = device("null", 3);
    const std::string full = device("full", 7);
    if (null.empty() || full.empty()) {
        GTEST_SKIP() << "cannot make device nodes here (needs root on a file system without nodev)";
    }
    EXPECT_FALSE(atomicWriteFile(null, "jauns", ExistingFile::replaceLinkTarget).has_value());

    const auto failure = atomicWriteFile(full, "jauns", ExistingFile::replaceLinkTarget);
    ASSERT_TRUE(failure.has_value()) << "a write to a full device was reported as done";
    EXPECT_EQ(failure->error, ENOSPC);
    EXPECT_EQ(failure->refusal, WriteRefusal::none);

    EXPECT_TRUE(S_ISCHR(modeOf(null)));
    EXPECT_TRUE(S_ISCHR(modeOf(full)));
    EXPECT_EQ(entriesOf(root), (std::set<std::string>{"full", "null"}));
}

struct FifoCase {
    const char* name;
    bool throughLink; // the name is a symlink to the FIFO
    FifoReader waiting;
    bool readerComesLate; // the writer is there first and must wait for it
};

void PrintTo(const FifoCase& c, std::ostream* out) { *out << c.name; }

class FifoTarget : public WriteTarget, public testing::WithParamInterface<FifoCase> {};

TEST_P(FifoTarget, ItsReaderGetsTheBytesAndItStaysAFifo)
{
    const std::string fifo = path("kanāls");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string name = fifo;
    if (GetParam().throughLink) {
        name = path("saite.png");
        ASSERT_EQ(::symlink("kanāls", name.c_str()), 0);
    }
    const std::string bytes(200000, 'k'); // more than a pipe holds at once
    std::optional<FileWriteFailure> failure;
    auto write = [&] {
        failure = atomicWriteFile(name, bytes, ExistingFile::replaceLinkTarget, Durability::synced, GetParam().waiting);
    };
    std::thread writer;
    if (GetParam().readerComesLate) {
        writer = std::thread(write);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    FifoReaderThread reader(fifo);
    if (!GetParam().readerComesLate) {
        writer = std::thread(write);
    }
    writer.join();
    EXPECT_FALSE(failure.has_value()) << failure->systemMessage;
    EXPECT_EQ(reader.finish(), bytes);
    EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));
    if (GetParam().throughLink) {
        EXPECT_TRUE(S_ISLNK(modeOf(name)));
    }
}

const FifoCase FIFO_CASES[] = {
    {"ReaderThere", false, FifoReader::waitForIt, false},
    {"ReaderComesLate", false, FifoReader::waitForIt, true},
    {"ReaderThereForAWriterThatMustNotWait", false, FifoReader::mustBeThere, false},
    {"ThroughASymlink", true, FifoReader::waitForIt, true},
};

INSTANTIATE_TEST_SUITE_P(Readers, FifoTarget, testing::ValuesIn(FIFO_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A reader that goes away part way is a failure, not the end of the program.
TEST_F(WriteTarget, FifoWhoseReaderLeavesGivesBrokenPipe)
{
    const std::string fifo = path("kanāls");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread reader([&] {
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
        char buffer[16];
        [[maybe_unused]] const ssize_t got = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
    });
    const auto failure = atomicWriteFile(fifo, std::string(4 << 20, 'k'), ExistingFile::replaceLinkTarget);
    reader.join();
    ASSERT_TRUE(failure.has_value()) << "reported as written";
    EXPECT_EQ(failure->error, EPIPE);
    sigset_t pending;
    ASSERT_EQ(::sigpending(&pending), 0);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "a SIGPIPE waits to be delivered";
    EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));
}

// The window must not hang on a FIFO nobody reads.
TEST_F(WriteTarget, FifoWithoutAReaderFailsAtOnceWhenTheWriterMustNotWait)
{
    const std::string fifo = path("kanāls");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto failure =
        atomicWriteFile(fifo, "jauns", ExistingFile::replaceLinkTarget, Durability::synced, FifoReader::mustBeThere);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->error, ENXIO);
    EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));
    EXPECT_EQ(entriesOf(root), std::set<std::string>{"kanāls"});
}

// A batch puts files of its own in its folder: a FIFO planted at a row's name
// would stall it, and a device there is not its to write.
TEST_F(WriteTarget, BatchModesLeaveAFifoAlone)
{
    const std::string fifo = path("kods.png");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto forced = atomicWriteFile(fifo, "jauns", ExistingFile::replace);
    ASSERT_TRUE(forced.has_value());
    EXPECT_EQ(forced->refusal, WriteRefusal::notAFile);
    const auto kept = atomicWriteFile(fifo, "jauns", ExistingFile::keep);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->refusal, WriteRefusal::alreadyExists);
    EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));
    EXPECT_EQ(entriesOf(root), std::set<std::string>{"kods.png"});
}

// --- standard output, as /dev/stdout and /dev/fd/N lead to it ----------------

TEST_F(WriteTarget, OpenPipeBehindDevFdGetsTheBytes)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string writeEnd = "/dev/fd/" + std::to_string(ends[1]);
    const auto failure = atomicWriteFile(writeEnd, "jauns", ExistingFile::replaceLinkTarget);
    ::close(ends[1]);
    EXPECT_FALSE(failure.has_value()) << failure->systemMessage;
    char buffer[16] = {};
    EXPECT_EQ(::read(ends[0], buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "jauns");
    ::close(ends[0]);
}

// What `-o -` would give the same file: `>` starts it afresh, `>>` adds.
TEST_F(WriteTarget, OpenFileBehindDevFdGetsWhatStandardOutputWould)
{
    const struct {
        int flags;
        const char* after;
    } opens[] = {{O_WRONLY | O_TRUNC, "jauns"}, {O_WRONLY | O_APPEND, "vecaisjauns"}};
    for (const auto& open : opens) {
        const std::string file = path("izvade");
        put(file, "vecais");
        const int fd = ::open(file.c_str(), open.flags | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const ino_t before = inodeOf(file);
        const auto failure = atomicWriteFile("/dev/fd/" + std::to_string(fd), "jauns", ExistingFile::replaceLinkTarget);
        ::close(fd);
        EXPECT_FALSE(failure.has_value()) << failure->systemMessage;
        EXPECT_EQ(contentsOf(file), open.after);
        EXPECT_EQ(inodeOf(file), before) << "the open file was replaced, not written";
    }
    EXPECT_EQ(entriesOf(root), std::set<std::string>{"izvade"});
}

// --- symlinks ---------------------------------------------------------------

TEST_F(WriteTarget, SymlinkIsWrittenThroughAtomicallyInItsTargetsFolder)
{
    ASSERT_EQ(::mkdir(path("citur").c_str(), 0755), 0);
    put(path("citur/īstais.png"), "vecais");
    ASSERT_EQ(::symlink("citur/īstais.png", path("vidus").c_str()), 0);
    ASSERT_EQ(::symlink("vidus", path("kods.png").c_str()), 0); // a chain of two, relative
    const ino_t before = inodeOf(path("citur/īstais.png"));

    ASSERT_FALSE(atomicWriteFile(path("kods.png"), "jauns", ExistingFile::replaceLinkTarget).has_value());
    EXPECT_EQ(contentsOf(path("citur/īstais.png")), "jauns");
    EXPECT_NE(inodeOf(path("citur/īstais.png")), before) << "written in place, not replaced whole";
    EXPECT_TRUE(S_ISLNK(modeOf(path("kods.png"))));
    EXPECT_TRUE(S_ISLNK(modeOf(path("vidus"))));
    EXPECT_EQ(entriesOf(root), (std::set<std::string>{"citur", "kods.png", "vidus"}));
    EXPECT_EQ(entriesOf(path("citur")), std::set<std::string>{"īstais.png"});
}

// As editors do: a link to a file not made yet is saved by making that file.
TEST_F(WriteTarget, DanglingSymlinkMakesItsTarget)
{
    ASSERT_EQ(::mkdir(path("citur").c_str(), 0755), 0);
    ASSERT_EQ(::symlink(path("citur/jauns.png").c_str(), path("kods.png").c_str()), 0);
    ASSERT_FALSE(atomicWriteFile(path("kods.png"), "jauns", ExistingFile::replaceLinkTarget).has_value());
    EXPECT_EQ(contentsOf(path("citur/jauns.png")), "jauns");
    EXPECT_TRUE(S_ISLNK(modeOf(path("kods.png"))));
    EXPECT_EQ(entriesOf(path("citur")), std::set<std::string>{"jauns.png"});
}

struct BrokenLinkCase {
    const char* name;
    std::function<void(const std::string& root)> arrange; // makes root + "/kods.png"
    int error;
};

void PrintTo(const BrokenLinkCase& c, std::ostream* out) { *out << c.name; }

class BrokenLink : public WriteTarget, public testing::WithParamInterface<BrokenLinkCase> {};

TEST_P(BrokenLink, FailsAndChangesNothing)
{
    GetParam().arrange(root);
    const std::set<std::string> before = entriesOf(root);
    const auto failure = atomicWriteFile(path("kods.png"), "jauns", ExistingFile::replaceLinkTarget);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->error, GetParam().error) << failure->systemMessage;
    EXPECT_EQ(entriesOf(root), before);
}

const BrokenLinkCase BROKEN_LINK_CASES[] = {
    {"IntoAMissingFolder",
     [](const std::string& root) { ASSERT_EQ(::symlink("nav/kods.png", (root + "/kods.png").c_str()), 0); }, ENOENT},
    {"Loop",
     [](const std::string& root) {
         ASSERT_EQ(::symlink("otra", (root + "/kods.png").c_str()), 0);
         ASSERT_EQ(::symlink("kods.png", (root + "/otra").c_str()), 0);
     },
     ELOOP},
};

INSTANTIATE_TEST_SUITE_P(Links, BrokenLink, testing::ValuesIn(BROKEN_LINK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// --- read-only files --------------------------------------------------------

struct ReadOnlyCase {
    const char* name;
    ExistingFile mode;
    bool throughLink;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }

class ReadOnlyTarget : public WriteTarget, public testing::WithParamInterface<ReadOnlyCase> {};

// Root included: its owner made it read-only so that it stays as it is.
TEST_P(ReadOnlyTarget, IsRefusedAndKept)
{
    const std::string file = path("tikai-lasāms.png");
    put(file, "vecais");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    std::string name = file;
    if (GetParam().throughLink) {
        name = path("saite.png");
        ASSERT_EQ(::symlink("tikai-lasāms.png", name.c_str()), 0);
    }
    const std::set<std::string> before = entriesOf(root);
    const auto failure = atomicWriteFile(name, "jauns", GetParam().mode);
    ASSERT_TRUE(failure.has_value()) << "a read-only file was replaced";
    EXPECT_EQ(failure->refusal, WriteRefusal::readOnly);
    EXPECT_EQ(failure->error, EACCES);
    EXPECT_EQ(contentsOf(file), "vecais");
    EXPECT_EQ(modeOf(file) & 07777, 0444U);
    EXPECT_EQ(entriesOf(root), before);
}

const ReadOnlyCase READ_ONLY_CASES[] = {
    {"Saved", ExistingFile::replaceLinkTarget, false},
    {"SavedThroughALink", ExistingFile::replaceLinkTarget, true},
    {"Forced", ExistingFile::replace, false},
};

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyTarget, testing::ValuesIn(READ_ONLY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Someone else's file that we may not write but whose folder we may: the save
// refuses it as the system would; a batch's --force takes the name, as mv does.
TEST_F(WriteTarget, AnotherUsersFileIsRefusedOnlyBySaving)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    const std::string file = path("svešs.png");
    put(file, "vecais");
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0); // root's, writable by root only
    ASSERT_EQ(::chmod(root.c_str(), 0777), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(3);
        }
        const auto saved = atomicWriteFile(file, "jauns", ExistingFile::replaceLinkTarget);
        if (!saved || saved->error != EACCES || saved->refusal != WriteRefusal::none || contentsOf(file) != "vecais") {
            ::_exit(1);
        }
        ::_exit(atomicWriteFile(file, "jauns", ExistingFile::replace) ? 2 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save replaced it, 2: --force refused it, 3: could not drop root";
    EXPECT_EQ(contentsOf(file), "jauns");
    EXPECT_EQ(entriesOf(root), std::set<std::string>{"svešs.png"});
}

} // namespace
} // namespace kvikods
