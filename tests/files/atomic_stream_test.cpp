// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The file writer in pieces: nothing is at the name until the end, a stream
// dropped or killed part way leaves the folder as it was, and what stands at
// the name is treated as the whole-file writer treats it.
#include "files/atomic_write.h"
#include "file_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

namespace kvikods {
namespace {

using test::contentsOf;
using test::entriesOf;
using test::modeOf;
using test::put;
using test::TempFolder;

// Checks AtomicFileStream by running open, write and commit in a temporary folder and then
// comparing file contents and the whole folder listing, so a forgotten helper file fails a test as
// surely as wrong bytes do. The tests share this fixture, whose open() hands back a ready stream;
// StreamTarget builds on it to run one test body over a table of things that may stand at the
// name. Scenarios that kill or restrict the process run in a forked child through inChild, and the
// parent judges them by the wait status and by what is left in the folder.
class AtomicStream : public TempFolder {
protected:
    // Opens a stream at `name`, failing the test when it cannot.
    AtomicFileStream open(const std::string& name, ExistingFile existing = ExistingFile::replace)
    {
        auto opened = AtomicFileStream::open(path(name), existing, Durability::unsynced);
        if (auto* why = std::get_if<FileWriteFailure>(&opened)) {
            ADD_FAILURE() << why->systemMessage;
            // ADD_FAILURE does not leave the function and there is no stream to return, so the
            // whole test process stops here.
            std::abort();
        }
        return std::get<AtomicFileStream>(std::move(opened));
    }
};

TEST_F(AtomicStream, PiecesLandTogetherOnlyAtCommit)
{
    put(path("lapa.pdf"), "vecais");
    {
        // The inner scope destroys the stream before the last checks, so they also cover what its
        // destructor does after a commit.
        AtomicFileStream stream = open("lapa.pdf");
        ASSERT_TRUE(stream.write("pirmā lapa, "));
        ASSERT_TRUE(stream.write(std::string(100000, 'x')));
        // By now 100013 bytes have been accepted: 13 for the first piece, as "ā" takes two, and
        // 100000 for the second.
        EXPECT_EQ(contentsOf(path("lapa.pdf")), "vecais") << "the old file changed before the end";
        EXPECT_EQ(entriesOf(root), std::set<std::string>{"lapa.pdf"}) << "the new file has a name already";
        ASSERT_TRUE(stream.write("pēdējā"));
        // commit gives an optional failure, so an empty result means success.
        const auto failure = stream.commit();
        ASSERT_FALSE(failure.has_value()) << failure->systemMessage;
    }
    EXPECT_EQ(contentsOf(path("lapa.pdf")), "pirmā lapa, " + std::string(100000, 'x') + "pēdējā");
    EXPECT_EQ(entriesOf(root), std::set<std::string>{"lapa.pdf"});
}

TEST_F(AtomicStream, DroppedWithoutCommitLeavesTheOldFile)
{
    put(path("lapa.pdf"), "vecais");
    {
        AtomicFileStream stream = open("lapa.pdf");
        ASSERT_TRUE(stream.write("daļa"));
    }
    {
        // The second drop is at a free name: a stream that created its file too early would show
        // up as "jauns.pdf" in the listing below.
        AtomicFileStream stream = open("jauns.pdf");
        ASSERT_TRUE(stream.write("daļa"));
    }
    EXPECT_EQ(contentsOf(path("lapa.pdf")), "vecais");
    EXPECT_EQ(entriesOf(root), std::set<std::string>{"lapa.pdf"});
}

// What stands at the name before the stream opens, and what each mode makes of it.
struct TargetCase {
    const char* name;
    ExistingFile mode;
    // May be null, when nothing has to stand at the name.
    std::function<void(const AtomicStream&, const std::string& root)> arrange;
    WriteRefusal refusal; // none: the stream opens and lands
    // The full listing of the folder, not just the names the test cares about.
    std::set<std::string> entriesAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// in place of the raw bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.name; }

class StreamTarget : public AtomicStream, public testing::WithParamInterface<TargetCase> {};

TEST_P(StreamTarget, OpensOrRefusesAsTheWholeFileWriterDoes)
{
    const TargetCase& c = GetParam();
    if (c.arrange) {
        c.arrange(*this, root);
    }
    auto opened = AtomicFileStream::open(path("lapa.pdf"), c.mode, Durability::unsynced);
    if (c.refusal != WriteRefusal::none) {
        // The refusal has to come from open itself, before the caller has produced any bytes.
        ASSERT_TRUE(std::holds_alternative<FileWriteFailure>(opened)) << "opened over what it must not replace";
        EXPECT_EQ(std::get<FileWriteFailure>(opened).refusal, c.refusal);
    } else {
        // The text after << is evaluated only when the assertion fails, and then the variant does
        // hold a failure, so std::get does not throw here.
        ASSERT_TRUE(std::holds_alternative<AtomicFileStream>(opened)) << std::get<FileWriteFailure>(opened).systemMessage;
        auto& stream = std::get<AtomicFileStream>(opened);
        ASSERT_TRUE(stream.write("jauns"));
        ASSERT_FALSE(stream.commit().has_value());
    }
    EXPECT_EQ(entriesOf(root), c.entriesAfter);
}

const TargetCase TARGET_CASES[] = {
    {"KeepRefusesAnOldFile", ExistingFile::keep, [](const AtomicStream&, const std::string& r) { put(r + "/lapa.pdf", "v"); },
     WriteRefusal::alreadyExists, {"lapa.pdf"}},
    {"ReadOnlyFileIsRefused", ExistingFile::replace,
     [](const AtomicStream&, const std::string& r) {
         put(r + "/lapa.pdf", "v");
         // Renaming over a file needs write permission on the folder, not on the file, so the
         // system alone would let a 0444 file be replaced. The refusal has to come from the writer
         // looking at the mode.
         ASSERT_EQ(::chmod((r + "/lapa.pdf").c_str(), 0444), 0);
     },
     WriteRefusal::readOnly, {"lapa.pdf"}},
    {"FifoIsNotRenamedOver", ExistingFile::replace,
     [](const AtomicStream&, const std::string& r) { ASSERT_EQ(::mkfifo((r + "/lapa.pdf").c_str(), 0644), 0); },
     WriteRefusal::notAFile, {"lapa.pdf"}},
    {"NewFileUnderKeep", ExistingFile::keep, nullptr, WriteRefusal::none, {"lapa.pdf"}},
    {"SymlinkIsWrittenThrough", ExistingFile::replaceLinkTarget,
     [](const AtomicStream&, const std::string& r) {
         put(r + "/īstā.pdf", "v");
         // The link text is relative and is resolved from the link's own folder, so it leads to
         // the file just made beside it.
         ASSERT_EQ(::symlink("īstā.pdf", (r + "/lapa.pdf").c_str()), 0);
     },
     WriteRefusal::none, {"lapa.pdf", "īstā.pdf"}},
};

// The case names become the ends of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, StreamTarget, testing::ValuesIn(TARGET_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicStream, SymlinkTargetGetsTheBytesAndTheLinkStays)
{
    put(path("īstā.pdf"), "v");
    ASSERT_EQ(::symlink("īstā.pdf", path("lapa.pdf").c_str()), 0);
    AtomicFileStream stream = open("lapa.pdf", ExistingFile::replaceLinkTarget);
    ASSERT_TRUE(stream.write("jauns"));
    ASSERT_FALSE(stream.commit().has_value());
    // modeOf has to look at the link itself for this check: a mode read through the link would be
    // that of a regular file.
    EXPECT_TRUE(S_ISLNK(modeOf(path("lapa.pdf"))));
    EXPECT_EQ(contentsOf(path("īstā.pdf")), "jauns");
}

TEST_F(AtomicStream, ReplacedFileKeepsItsPermissions)
{
    put(path("lapa.pdf"), "v");
    // 0640 differs from the 0644 that a new file gets under the common umask 022, so a replacement
    // made with default permissions would be noticed.
    ASSERT_EQ(::chmod(path("lapa.pdf").c_str(), 0640), 0);
    AtomicFileStream stream = open("lapa.pdf");
    ASSERT_TRUE(stream.write("jauns"));
    ASSERT_FALSE(stream.commit().has_value());
    // The mask drops the file type bits and keeps the permission, setuid, setgid and sticky bits.
    EXPECT_EQ(modeOf(path("lapa.pdf")) & 07777, 0640U);
}

// Standard output through /dev/fd: written as the pieces come, never replaced.
TEST_F(AtomicStream, OpenPipeGetsThePiecesAsTheyCome)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    {
        // The path names a descriptor this process already has open, so the stream gets to the
        // pipe by name, as a program told to write to /dev/stdout would.
        auto opened = AtomicFileStream::open("/dev/fd/" + std::to_string(pipeEnds[1]), ExistingFile::replaceLinkTarget);
        ASSERT_TRUE(std::holds_alternative<AtomicFileStream>(opened));
        auto& stream = std::get<AtomicFileStream>(opened);
        ASSERT_TRUE(stream.write("pirmā "));
        char early[16] = {};
        // A read on a pipe returns what is there without waiting for a full buffer, so it gives
        // the 7 bytes of "pirmā " alone.
        const ssize_t got = ::read(pipeEnds[0], early, sizeof early);
        ASSERT_GT(got, 0) << "the first piece waited for the end";
        EXPECT_EQ(std::string(early, static_cast<std::size_t>(got)), "pirmā ");
        ASSERT_TRUE(stream.write("otrā"));
        EXPECT_FALSE(stream.commit().has_value());
    }
    ::close(pipeEnds[1]);
    char rest[16] = {};
    // The second piece is still held by the pipe although both the stream and the write end are
    // gone. It is read apart from the first, which shows that commit did not send the earlier
    // bytes again.
    const ssize_t got = ::read(pipeEnds[0], rest, sizeof rest);
    ASSERT_GT(got, 0);
    EXPECT_EQ(std::string(rest, static_cast<std::size_t>(got)), "otrā");
    ::close(pipeEnds[0]);
}

// Runs `body` in a child and gives how it ended.
int inChild(const std::function<void()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // The body may end the child itself with a code of its own; returning counts as success.
        // _exit skips destructors and exit handlers, so the child does not run the fixture's
        // teardown on the folder the parent still uses.
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // This is the raw wait status: callers must take it apart with WIFEXITED or WIFSIGNALED before
    // they read a code from it.
    return status;
}

TEST_F(AtomicStream, KilledPartWayLeavesNothing)
{
    put(path("lapa.pdf"), "vecais");
    const int status = inChild([this] {
        auto opened = AtomicFileStream::open(path("lapa.pdf"));
        auto* stream = std::get_if<AtomicFileStream>(&opened);
        // A failed setup exits with a code, so the parent can tell it from the kill. SIGKILL
        // cannot be caught and no destructor runs after it, so the cleanup cannot depend on the
        // stream's own code.
        if (stream == nullptr || !stream->write(std::string(50000, 'x'))) ::_exit(3);
        ::raise(SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;
    EXPECT_EQ(contentsOf(path("lapa.pdf")), "vecais");
    EXPECT_EQ(entriesOf(root), std::set<std::string>{"lapa.pdf"});
}

// A file size limit makes a write fail part way, as a full disk would.
TEST_F(AtomicStream, FailedWriteIsReportedAtCommitAndNothingLands)
{
    const int status = inChild([this] {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit holds for the whole process, so it is set in the child. With SIGXFSZ ignored,
        // a write past 1000 bytes fails with EFBIG; by default the signal would end the process.
        const rlimit limit{1000, 1000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
        auto opened = AtomicFileStream::open(path("lapa.pdf"));
        auto* stream = std::get_if<AtomicFileStream>(&opened);
        if (stream == nullptr) ::_exit(4);
        // 5000 bytes go past the limit of 1000, so this write has to report false.
        if (stream->write(std::string(5000, 'x'))) ::_exit(5);
        if (stream->write("vēl")) ::_exit(6); // a spoilt stream takes nothing more
        // The reason of the first failed write must survive the second attempt and come out here.
        const auto failure = stream->commit();
        ::_exit(failure && failure->error == EFBIG ? 0 : 7);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "step " << WEXITSTATUS(status) << " went wrong";
    // There was no file at the name before, so the folder must be empty again.
    EXPECT_EQ(entriesOf(root), std::set<std::string>{});
}

#if defined(__x86_64__)
TEST_F(AtomicStream, WithoutUnnamedFilesAHiddenNameStandsInUntilCommit)
{
    put(path("paturētā.pdf"), "vecais");
    const int status = inChild([this] {
        // Code 10 is kept apart from the step codes, so the parent can tell a failed setup from a
        // wrong result.
        if (!test::actLikeAnOldFileSystem()) ::_exit(10);
        for (const auto& [name, mode] : {std::pair{"lapa.pdf", ExistingFile::replace},
                                         std::pair{"cita.pdf", ExistingFile::keep}}) {
            // Counted anew in each round because the first one adds a file: 1 entry before
            // "lapa.pdf" and 2 before "cita.pdf", so 2 and then 3 are expected during the writing.
            const std::size_t before = entriesOf(root).size();
            auto opened = AtomicFileStream::open(path(name), mode, Durability::unsynced);
            auto* stream = std::get_if<AtomicFileStream>(&opened);
            if (stream == nullptr || !stream->write("jauns")) ::_exit(1);
            // One hidden file beside the others while it is written.
            const auto during = entriesOf(root);
            // The final name must still be free while exactly one more entry exists, whatever it
            // is called.
            if (during.count(name) != 0 || during.size() != before + 1) ::_exit(2);
            if (stream->commit().has_value()) ::_exit(3);
        }
        auto refused = AtomicFileStream::open(path("paturētā.pdf"), ExistingFile::keep);
        if (!std::holds_alternative<FileWriteFailure>(refused)) ::_exit(4);
        // This stream is not committed. It is destroyed when the lambda returns, before inChild
        // calls _exit, so its destructor gets the chance to remove the hidden file. The kernel
        // does not remove a named file by itself, and one left behind would show in the parent's
        // listing.
        auto dropped = AtomicFileStream::open(path("paturētā.pdf"));
        if (auto* stream = std::get_if<AtomicFileStream>(&dropped)) {
            if (!stream->write("daļa")) ::_exit(5);
        } else {
            ::_exit(6);
        }
    });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 10) << "could not make the process act like an old file system";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "step " << WEXITSTATUS(status) << " went wrong";
    EXPECT_EQ(entriesOf(root), (std::set<std::string>{"cita.pdf", "lapa.pdf", "paturētā.pdf"}));
    EXPECT_EQ(contentsOf(path("lapa.pdf")), "jauns");
    EXPECT_EQ(contentsOf(path("paturētā.pdf")), "vecais");
}
#endif

} // namespace
} // namespace kvikods
