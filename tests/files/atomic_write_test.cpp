// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared file writer: a file lands whole or not at all, an existing one is
// replaced or refused as asked, and nothing is ever left beside it.
#include "files/atomic_write.h"
#include "files/system_message.h"
#include "file_test_support.h"

#include <gtest/gtest.h>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kvikods {
namespace {

using test::contentsOf;
using test::entriesOf;
using test::modeOf;
using test::put;
using test::TempFolder;

// --- what stands at the name, and what each mode does with it ---------------

struct ExistingCase {
    const char* name;
    ExistingFile mode;
    // Lays out the folder before the write of "jauns" to "kods.png".
    std::function<void(const TempFolder&)> arrange;
    // True when the write must fail with alreadyExists; false when it must succeed.
    bool refused;
    // Compared with the complete listing, so a leftover temporary file fails the case too.
    std::set<std::string> entriesAfter;
    // Checks the folder after the write.
    std::function<void(const TempFolder&)> check;
};

void PrintTo(const ExistingCase& c, std::ostream* out) { *out << c.name; }

class Existing : public TempFolder, public testing::WithParamInterface<ExistingCase> {
public:
    // Gives the lambdas of the table, which are not members, a public way to path(). They receive
    // a TempFolder and cast it down to Existing, which holds because the test passes itself.
    std::string at(const std::string& name) const { return path(name); }
};

TEST_P(Existing, WritesReplacesOrRefusesAsAsked)
{
    const ExistingCase& c = GetParam();
    if (c.arrange) {
        c.arrange(*this);
    }
    // The path and the new bytes are the same for every case; only the mode and what was arranged
    // before differ.
    const auto failure = atomicWriteFile(path("kods.png"), "jauns", c.mode);
    if (c.refused) {
        ASSERT_TRUE(failure.has_value()) << "the existing file was replaced";
        // The refusal, the error number and the message must tell the same story, as a caller may
        // look at any one of them.
        EXPECT_EQ(failure->refusal, WriteRefusal::alreadyExists);
        EXPECT_EQ(failure->error, EEXIST);
        EXPECT_EQ(failure->systemMessage, "fails jau ir");
    } else {
        ASSERT_FALSE(failure.has_value()) << failure->systemMessage;
    }
    EXPECT_EQ(entriesOf(root), c.entriesAfter);
    if (c.check) {
        c.check(*this);
    }
}

const ExistingCase EXISTING_CASES[] = {
    {"NewFileUnderEachMode", ExistingFile::keep, nullptr, false, {"kods.png"},
     [](const TempFolder& f) {
         const auto& e = static_cast<const Existing&>(f);
         EXPECT_EQ(contentsOf(e.at("kods.png")), "jauns");
     }},
    {"ReplaceOverwritesAnOldFile", ExistingFile::replace,
     [](const TempFolder& f) { put(static_cast<const Existing&>(f).at("kods.png"), "vecais, garāks saturs"); },
     false, {"kods.png"},
     [](const TempFolder& f) { EXPECT_EQ(contentsOf(static_cast<const Existing&>(f).at("kods.png")), "jauns"); }},
    {"KeepRefusesAnOldFile", ExistingFile::keep,
     [](const TempFolder& f) { put(static_cast<const Existing&>(f).at("kods.png"), "vecais"); }, true,
     {"kods.png"},
     [](const TempFolder& f) { EXPECT_EQ(contentsOf(static_cast<const Existing&>(f).at("kods.png")), "vecais"); }},
    {"KeepRefusesADanglingSymlink", ExistingFile::keep,
     [](const TempFolder& f) {
         // The link leads nowhere, so a check that follows it would find no file and take the name
         // for free. With keep the link itself counts as something standing there.
         ASSERT_EQ(::symlink("nekur", static_cast<const Existing&>(f).at("kods.png").c_str()), 0);
     },
     true, {"kods.png"},
     [](const TempFolder& f) { EXPECT_TRUE(S_ISLNK(modeOf(static_cast<const Existing&>(f).at("kods.png")))); }},
    // A batch must never write through a link planted in its folder.
    {"ReplaceTakesTheNameFromASymlink", ExistingFile::replace,
     [](const TempFolder& f) {
         const auto& e = static_cast<const Existing&>(f);
         put(e.at("cits"), "svešs");
         ASSERT_EQ(::symlink("cits", e.at("kods.png").c_str()), 0);
     },
     false, {"cits", "kods.png"},
     [](const TempFolder& f) {
         const auto& e = static_cast<const Existing&>(f);
         // The file behind the link keeps its bytes, which shows that the link was replaced and
         // not followed.
         EXPECT_EQ(contentsOf(e.at("cits")), "svešs");
         EXPECT_TRUE(S_ISREG(modeOf(e.at("kods.png"))));
         EXPECT_EQ(contentsOf(e.at("kods.png")), "jauns");
     }},
    // The save dialog's user means the file their link leads to.
    {"ReplaceLinkTargetKeepsTheLink", ExistingFile::replaceLinkTarget,
     [](const TempFolder& f) {
         const auto& e = static_cast<const Existing&>(f);
         put(e.at("īstais.png"), "vecais");
         // The target is relative to the folder of the link, so the writer has to resolve it from
         // there and not from the working directory.
         ASSERT_EQ(::symlink("īstais.png", e.at("kods.png").c_str()), 0);
     },
     false, {"kods.png", "īstais.png"},
     [](const TempFolder& f) {
         const auto& e = static_cast<const Existing&>(f);
         // Both halves matter: the name must still be a link, and the new bytes must be in the
         // file it leads to.
         EXPECT_TRUE(S_ISLNK(modeOf(e.at("kods.png"))));
         EXPECT_EQ(contentsOf(e.at("īstais.png")), "jauns");
     }},
    {"ReplacedFileKeepsItsPermissions", ExistingFile::replace,
     [](const TempFolder& f) {
         const auto& e = static_cast<const Existing&>(f);
         put(e.at("kods.png"), "vecais");
         // A mode that the common umask 022 would not give a new file, so 0640 afterwards must
         // have been taken over from the old one.
         ASSERT_EQ(::chmod(e.at("kods.png").c_str(), 0640), 0);
     },
     false, {"kods.png"},
     [](const TempFolder& f) { EXPECT_EQ(modeOf(static_cast<const Existing&>(f).at("kods.png")) & 07777, 0640U); }},
};

// The last part of each test name comes from the case, which makes a single case easy to pick with
// a filter.
INSTANTIATE_TEST_SUITE_P(Modes, Existing, testing::ValuesIn(EXISTING_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

class AtomicWriteFile : public TempFolder {};

TEST_F(AtomicWriteFile, NewFileGetsTheUsualPermissionsLessTheUmask)
{
    for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
        // The umask belongs to the whole process, so the old one is put back right after the
        // write, before any check.
        const mode_t old = ::umask(mask);
        // The mask is written in decimal here: 022 gives "kods18.png" and 077 gives "kods63.png",
        // so the second round also starts with a free name.
        const std::string name = path("kods" + std::to_string(mask) + ".png");
        EXPECT_FALSE(atomicWriteFile(name, "x").has_value());
        ::umask(old);
        // With 022 the expected mode is 0644, with 077 it is 0600.
        EXPECT_EQ(modeOf(name) & 07777, 0666U & ~mask) << "umask " << mask;
    }
}

TEST_F(AtomicWriteFile, UnsyncedWriteStillLandsWholeUnderItsName)
{
    put(path("kods.png"), "vecais");
    for (const ExistingFile mode : {ExistingFile::replace, ExistingFile::keep}) {
        // keep needs a free name, as "kods.png" already exists and would be refused.
        const std::string name = mode == ExistingFile::keep ? "jauns.png" : "kods.png";
        EXPECT_FALSE(atomicWriteFile(path(name), std::string(70000, 'n'), mode, Durability::unsynced).has_value());
        EXPECT_EQ(contentsOf(path(name)), std::string(70000, 'n'));
    }
    EXPECT_EQ(entriesOf(root), (std::set<std::string>{"jauns.png", "kods.png"}));
}

TEST_F(AtomicWriteFile, EmptyBytesMakeAnEmptyFile)
{
    EXPECT_FALSE(atomicWriteFile(path("tukšs.png"), "").has_value());
    // A file that was not created at all might read as empty too, so the listing below is what
    // proves that it exists.
    EXPECT_EQ(contentsOf(path("tukšs.png")), "");
    EXPECT_EQ(entriesOf(root), std::set<std::string>{"tukšs.png"});
}

// Many writers racing for one name with `keep`: exactly one wins, whole.
TEST_F(AtomicWriteFile, KeepLetsExactlyOneRacingWriterIn)
{
    constexpr int WRITERS = 8;
    std::atomic<int> won{0};
    std::atomic<int> refused{0};
    std::vector<std::thread> writers;
    for (int i = 0; i < WRITERS; ++i) {
        writers.emplace_back([&, i] {
            // Each writer fills its file with one letter of its own, 'a' to 'h', so the winner's
            // bytes can be told from the others'. The index is captured by value because the loop
            // goes on changing it while the threads run.
            const auto failure = atomicWriteFile(path("kods.png"), std::string(100000, static_cast<char>('a' + i)),
                                                 ExistingFile::keep);
            if (!failure) {
                ++won;
            } else if (failure->refusal == WriteRefusal::alreadyExists) {
                // A failure for any other reason is counted nowhere, and the sum below then falls
                // short of 8.
                ++refused;
            }
        });
    }
    for (std::thread& writer : writers) {
        // The counters and the file are final only after every writer has finished, and a thread
        // destroyed without join would end the process.
        writer.join();
    }
    EXPECT_EQ(won + refused, WRITERS);
    EXPECT_EQ(won, 1);
    const std::string now = contentsOf(path("kods.png"));
    ASSERT_EQ(now.size(), 100000U);
    // Whatever letter comes first, the other 99999 bytes must be the same.
    EXPECT_EQ(now.find_first_not_of(now.front()), std::string::npos) << "two writers' bytes are mixed";
    EXPECT_EQ(entriesOf(root), std::set<std::string>{"kods.png"});
}

// --- failures carry the system's reason and leave nothing behind ------------

struct FailureCase {
    const char* name;
    // Builds the obstacle, if one is needed, and returns the full path, as these cases differ in
    // the path itself.
    std::function<std::string(const TempFolder&)> arrange; // gives the path to write
    // The errno value expected under each of the three modes.
    int error;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class Failing : public TempFolder, public testing::WithParamInterface<FailureCase> {
public:
    std::string at(const std::string& name) const { return path(name); }
};

TEST_P(Failing, GivesTheSystemReasonAndChangesNothing)
{
    const std::string target = GetParam().arrange(*this);
    // Taken after arrange, which may have put a file of its own into the folder.
    const std::set<std::string> before = entriesOf(root);
    // One target serves the three modes in turn; this works because a failed write must leave the
    // folder as it found it.
    for (const ExistingFile mode : {ExistingFile::replace, ExistingFile::replaceLinkTarget, ExistingFile::keep}) {
        const auto failure = atomicWriteFile(target, "jauns", mode);
        ASSERT_TRUE(failure.has_value()) << "reported as written";
        // none marks a failure that came from the system, as opposed to the writer declining to
        // replace something.
        EXPECT_EQ(failure->refusal, WriteRefusal::none);
        EXPECT_EQ(failure->error, GetParam().error) << std::strerror(failure->error);
        EXPECT_EQ(failure->systemMessage, systemMessage(GetParam().error));
        EXPECT_EQ(entriesOf(root), before);
    }
}

const FailureCase FAILURE_CASES[] = {
    {"FolderMissing", [](const TempFolder& f) { return static_cast<const Failing&>(f).at("nav/kods.png"); }, ENOENT},
    {"ParentIsAFile",
     [](const TempFolder& f) {
         // A regular file stands where the path needs a folder, which the system reports as
         // ENOTDIR and not as ENOENT.
         put(static_cast<const Failing&>(f).at("fails"), "x");
         return static_cast<const Failing&>(f).at("fails/kods.png");
     },
     ENOTDIR},
    {"EmptyPath", [](const TempFolder&) { return std::string(); }, ENOENT},
};

INSTANTIATE_TEST_SUITE_P(Faults, Failing, testing::ValuesIn(FAILURE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicWriteFile, AFolderAtTheNameIsNotReplacedAndNothingIsLeft)
{
    ASSERT_EQ(::mkdir(path("kods.png").c_str(), 0755), 0);
    // A folder with something in it cannot be removed or renamed over by a plain call, so the
    // obstacle is a firm one.
    put(path("kods.png/iekšā"), "x");
    const auto failure = atomicWriteFile(path("kods.png"), "jauns");
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->systemMessage.empty());
    // The listing does not go down into folders, so the single entry is the folder itself and a
    // temporary file beside it would be seen.
    EXPECT_EQ(entriesOf(root), std::set<std::string>{"kods.png"});
}

// Root ignores permission bits, so the write is tried from a child that has
// dropped to an unprivileged user.
TEST_F(AtomicWriteFile, ReadOnlyFolderGivesPermissionDeniedAndStaysEmpty)
{
    const std::string folder = path("slēgts");
    // Mode 0555 allows entering and listing the folder but not creating names in it.
    ASSERT_EQ(::mkdir(folder.c_str(), 0555), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group has to change first: after setuid the process no longer has the right to
        // change it. A process that is not root skips both calls.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(3);
        }
        // Assertions made in the child would not reach the parent's test result, so the outcome is
        // turned into an exit code.
        const auto failure = atomicWriteFile(folder + "/kods.png", "jauns", ExistingFile::keep);
        ::_exit(!failure ? 1 : failure->error == EACCES && failure->systemMessage == "nav atļaujas" ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written anyway, 2: another reason, 3: could not drop root";
    EXPECT_TRUE(entriesOf(folder).empty());
}

// A 64 KiB tmpfs of our own.
class FullDisk : public TempFolder, public testing::WithParamInterface<ExistingFile> {
protected:
    void SetUp() override
    {
        // Runs first because root has to exist before it can serve as the mount point.
        TempFolder::SetUp();
        if (::geteuid() != 0) {
            // GTEST_SKIP returns from SetUp and the test body is not run, but TearDown still is.
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        }
        if (::mount("kvikods-full", root.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        // Set only after the mount has succeeded, so that TearDown does not try to unmount a
        // folder that was merely skipped.
        mounted = true;
    }
    void TearDown() override
    {
        // The mount goes before the base class cleans up, since a folder cannot be removed while
        // something is mounted on it. MNT_DETACH takes it out of the tree even if a file on it is
        // still open.
        if (mounted) {
            ::umount2(root.c_str(), MNT_DETACH);
        }
        TempFolder::TearDown();
    }
    bool mounted = false;
};

TEST_P(FullDisk, GivesNoSpaceAndLeavesTheFolderAsItWas)
{
    // 56 of the 64 KiB are taken, so at most 8 KiB are left for a new file of 256 KiB.
    put(path("pildījums"), std::string(56 * 1024, 'f')); // a few KiB stay free, far less than the new file
    put(path("kods.png"), "vecais");
    const std::set<std::string> before = entriesOf(root);
    // keep gets a free name, because at "kods.png" it would be refused for the existing file and
    // the lack of space would not be reached.
    const auto failure = atomicWriteFile(path(GetParam() == ExistingFile::keep ? "jauns.png" : "kods.png"),
                                         std::string(256 * 1024, 'n'), GetParam());
    ASSERT_TRUE(failure.has_value()) << "reported as written";
    EXPECT_EQ(failure->error, ENOSPC);
    EXPECT_EQ(failure->systemMessage, "diskā nav vietas");
    // For the two replacing modes this shows that the old file is not touched until the new one is
    // complete.
    EXPECT_EQ(contentsOf(path("kods.png")), "vecais");
    EXPECT_EQ(entriesOf(root), before);
}

INSTANTIATE_TEST_SUITE_P(Modes, FullDisk,
                         testing::Values(ExistingFile::replace, ExistingFile::replaceLinkTarget, ExistingFile::keep),
                         [](const auto& info) {
                             switch (info.param) {
                             case ExistingFile::replace: return std::string("Replace");
                             case ExistingFile::replaceLinkTarget: return std::string("ReplaceLinkTarget");
                             case ExistingFile::keep: return std::string("Keep");
                             }
                             // Reached only by a value outside the three enumerators; the function
                             // must return a name on every path.
                             return std::string("Unknown");
                         });

// --- file systems without unnamed files or RENAME_NOREPLACE ----------------

#if defined(__x86_64__)
using test::actLikeAnOldFileSystem;

TEST_F(AtomicWriteFile, NamedTemporaryAndLinkFallbacksBehaveTheSame)
{
    put(path("vecais.png"), "vecais");
    put(path("paturētais.png"), "paturētais");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opening an unnamed file has to fail now. If it still works, the restriction is not in
        // force and the test would exercise the ordinary path, so the child gives up with 10.
        if (!actLikeAnOldFileSystem() || ::open(root.c_str(), O_TMPFILE | O_WRONLY, 0666) >= 0) {
            ::_exit(10);
        }
        const struct {
            const char* name;
            ExistingFile mode;
            // True when the write must be turned down because the name is taken.
            bool refused;
        } writes[] = {
            {"jauns.png", ExistingFile::replace, false},
            {"vecais.png", ExistingFile::replace, false},
            {"paturētais.png", ExistingFile::keep, true},
            {"vēl viens.png", ExistingFile::keep, false},
        };
        int step = 0;
        for (const auto& write : writes) {
            // Counted from 1, as 0 means success: exit code 3 points at "paturētais.png".
            ++step;
            const auto failure = atomicWriteFile(root + "/" + write.name, "jauns", write.mode);
            // Two things end the run: an outcome other than the expected one, and a failure for a
            // reason other than the name being taken.
            if (failure.has_value() != write.refused || (failure && failure->refusal != WriteRefusal::alreadyExists)) {
                ::_exit(step);
            }
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Checked before the code is read as a step number, so a failed setup is not reported as write
    // 10.
    ASSERT_NE(WEXITSTATUS(status), 10) << "could not make the process act like an old file system";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "write " << WEXITSTATUS(status) << " went wrong";
    // Here the temporary files do have names, so this listing also shows that they were removed or
    // renamed after the three successful writes and the refused one.
    EXPECT_EQ(entriesOf(root), (std::set<std::string>{"jauns.png", "vecais.png", "paturētais.png", "vēl viens.png"}));
    EXPECT_EQ(contentsOf(path("jauns.png")), "jauns");
    EXPECT_EQ(contentsOf(path("vecais.png")), "jauns");
    // The refused write must leave the old bytes, while the three others hold the new ones.
    EXPECT_EQ(contentsOf(path("paturētais.png")), "paturētais");
    EXPECT_EQ(contentsOf(path("vēl viens.png")), "jauns");
}
#endif

} // namespace
} // namespace kvikods
