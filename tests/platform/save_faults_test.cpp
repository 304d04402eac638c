// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves that go wrong part way. Whatever happens, the file at the chosen name
// keeps what it held before and nothing half-written is left beside it.
#include "platform/file_writing.h"
#include "test_files.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <spawn.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace kvikods {
namespace {

using test::contentsOf;
using test::put;

// Every entry under `root`, hidden ones included, with a file's size and
// digest or a marker for a folder: two equal snapshots mean nothing was added,
// removed or changed.
std::map<std::string, std::string> snapshot(const QString& root)
{
    std::map<std::string, std::string> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        std::string& entry = entries[base.relativeFilePath(path).toStdString()];
        if (it.fileInfo().isDir()) {
            entry = "folder";
        } else {
            const QByteArray bytes = contentsOf(path);
            entry = std::to_string(bytes.size()) + " bytes, sha1 "
                + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString();
        }
    }
    return entries;
}


QByteArray oldContent() { return QByteArray("vecais saturs, kas jāsaglabā\n").repeated(2048); }

// --- the chosen folder is gone or was never a folder -----------------------

struct UnreachableCase {
    const char* name;
    // Lays out the folder and returns the path the user chose in it.
    std::function<QString(const QDir&)> arrange;
    int expectedError;
};

void PrintTo(const UnreachableCase& row, std::ostream* out) { *out << row.name; }

class UnreachableFolder : public testing::TestWithParam<UnreachableCase> {
protected:
    QTemporaryDir dir;
};

TEST_P(UnreachableFolder, FailsWithSystemTextAndChangesNothing)
{
    ASSERT_TRUE(dir.isValid());
    const QString chosen = GetParam().arrange(QDir(dir.path()));
    ASSERT_FALSE(HasFatalFailure());
    const auto before = snapshot(dir.path());

    const auto failure = writeFileAtomically(chosen, "jaunais kods");

    ASSERT_TRUE(failure.has_value()) << "the save was reported as done";
    EXPECT_EQ(failure->systemMessage, systemFailureMessage(GetParam().expectedError));
    EXPECT_EQ(snapshot(dir.path()), before);
}

const UnreachableCase unreachableCases[] = {
    {"FolderDeletedWhileDialogOpen",
     [](const QDir& root) {
         EXPECT_TRUE(root.mkdir("Saglabātie"));
         const QString chosen = root.filePath("Saglabātie/kods.png");
         EXPECT_TRUE(QDir(root.filePath("Saglabātie")).removeRecursively());
         return chosen;
     },
     ENOENT},
    {"FolderWithOldFileMovedAway",
     [](const QDir& root) {
         EXPECT_TRUE(root.mkdir("Saglabātie"));
         put(root.filePath("Saglabātie/kods.png"), oldContent());
         EXPECT_TRUE(QDir(root).rename("Saglabātie", "Pārvietotie"));
         return root.filePath("Saglabātie/kods.png");
     },
     ENOENT},
    {"ParentIsAFile",
     [](const QDir& root) {
         put(root.filePath("Saglabātie"), oldContent());
         return root.filePath("Saglabātie/kods.png");
     },
     ENOTDIR},
};

INSTANTIATE_TEST_SUITE_P(SaveFaults, UnreachableFolder, testing::ValuesIn(unreachableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the disk fills up -----------------------------------------------------

struct FullDiskCase {
    const char* name;
    qsizetype freeBytes;   // left free on the disk before the save
    qsizetype payloadSize; // what the save tries to write
};

void PrintTo(const FullDiskCase& row, std::ostream* out) { *out << row.name; }

// A 64 KiB tmpfs of our own, filled up to `freeBytes`, with an old file on it.
class FullDisk : public testing::TestWithParam<FullDiskCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (::geteuid() != 0) {
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        }
        mountPoint = QFile::encodeName(dir.path());
        if (::mount("kvikods-full-disk", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    "size=64k,mode=0700") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        mounted = true;
        put(target(), oldContent().left(8192));
        fillLeaving(GetParam().freeBytes);
    }

    void TearDown() override
    {
        if (mounted && ::umount2(mountPoint.constData(), 0) != 0) {
            ::umount2(mountPoint.constData(), MNT_DETACH);
        }
    }

    QString target() const { return dir.filePath("kods.png"); }

    // Writes a filler file until the disk refuses more, then gives back `bytes`.
    void fillLeaving(qsizetype bytes)
    {
        const QByteArray filler = QFile::encodeName(dir.filePath("pildījums"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const std::string chunk(4096, 'f');
        off_t size = 0;
        ssize_t written = 0;
        while ((written = ::write(fd, chunk.data(), chunk.size())) > 0) {
            size += written;
        }
        const int error = errno;
        EXPECT_EQ(error, ENOSPC);
        EXPECT_EQ(::ftruncate(fd, size - static_cast<off_t>(bytes)), 0);
        ::close(fd);
    }

    QTemporaryDir dir;
    QByteArray mountPoint;
    bool mounted = false;
};

TEST_P(FullDisk, FailsWithSystemTextAndKeepsTheOldFile)
{
    const auto before = snapshot(dir.path());

    const auto failure = writeFileAtomically(target(), QByteArray(GetParam().payloadSize, 'n'));

    ASSERT_TRUE(failure.has_value()) << "the save was reported as done";
    EXPECT_EQ(failure->systemMessage, QStringLiteral("Diskā nav vietas."));
    EXPECT_EQ(contentsOf(target()), oldContent().left(8192));
    EXPECT_EQ(snapshot(dir.path()), before);
}

const FullDiskCase fullDiskCases[] = {
    // Small enough to sit in Qt's write buffer until the final flush.
    {"NoRoomForASmallFile", 0, 1024},
    {"NoRoomForALargeFile", 0, 256 * 1024},
    {"FileOutgrowsTheRoomLeft", 16 * 1024, 48 * 1024},
};

INSTANTIATE_TEST_SUITE_P(SaveFaults, FullDisk, testing::ValuesIn(fullDiskCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the program is killed part way through a save --------------------------

constexpr int KILLED_SAVE_MEBIBYTES = 200;
// How much of the new file must be on disk before the writer is killed.
constexpr off_t KILL_AFTER_BYTES = 8 << 20;

// Bytes the process has written so far to any file it holds open in
// `folder`. Qt stages the new file there, named or unnamed (O_TMPFILE).
off_t stagedBytes(pid_t pid, const QString& folder)
{
    off_t largest = -1;
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QByteArray link = QFile::encodeName(fds + QLatin1Char('/') + fd);
        char target[4096];
        const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
        if (length <= 0) {
            continue;
        }
        target[length] = '\0';
        if (!QFile::decodeName(target).startsWith(folder + QLatin1Char('/'))) {
            continue;
        }
        struct stat info {};
        if (::stat(link.constData(), &info) == 0 && info.st_size > largest) {
            largest = info.st_size;
        }
    }
    return largest;
}

struct KilledSaveCase {
    const char* name;
    std::optional<QByteArray> oldFile; // absent: nothing stands at the chosen name yet
};

void PrintTo(const KilledSaveCase& row, std::ostream* out) { *out << row.name; }

class KilledSave : public testing::TestWithParam<KilledSaveCase> {
protected:
    QTemporaryDir dir;
    QString target() const { return dir.filePath("kods.png"); }

    void restoreOldFile()
    {
        QFile::remove(target());
        if (GetParam().oldFile) {
            put(target(), *GetParam().oldFile);
        }
    }
};

enum class KillOutcome { killedMidSave, finishedFirst, failed };

// Starts the writer, waits until its new file has grown, then kills it.
KillOutcome saveAndKill(const QString& target, const QString& folder)
{
    const std::string program = KVIKODS_SLOW_WRITER;
    const std::string path = QFile::encodeName(target).toStdString();
    const std::string mebibytes = std::to_string(KILLED_SAVE_MEBIBYTES);
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()),
                         const_cast<char*>(mebibytes.c_str()), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return KillOutcome::failed;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    bool exited = false;
    while (stagedBytes(child, folder) < KILL_AFTER_BYTES && std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (!exited) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        return KillOutcome::killedMidSave;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return KillOutcome::finishedFirst;
    }
    ADD_FAILURE() << "the writer failed on its own, status " << status;
    return KillOutcome::failed;
}

TEST_P(KilledSave, ChosenNameHoldsTheOldFileWhole)
{
    ASSERT_TRUE(dir.isValid());
    // The writer may, rarely, finish before it is killed; that proves
    // nothing, so it is tried again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        restoreOldFile();
        ASSERT_FALSE(HasFatalFailure());
        const KillOutcome outcome = saveAndKill(target(), dir.path());
        ASSERT_NE(outcome, KillOutcome::failed);
        if (outcome == KillOutcome::finishedFirst) {
            continue;
        }
        const QByteArray now = contentsOf(target());
        if (now.size() == qsizetype(KILLED_SAVE_MEBIBYTES) << 20 && now.count('n') == now.size()) {
            continue; // killed after the new file was already in place
        }
        if (GetParam().oldFile) {
            EXPECT_TRUE(now == *GetParam().oldFile)
                << "the chosen name holds " << now.size() << " bytes, not the old file";
        } else {
            EXPECT_FALSE(QFile::exists(target())) << "a half-written file stands at the chosen name";
        }
        return;
    }
    FAIL() << "the writer finished every time before it could be killed";
}

const KilledSaveCase killedSaveCases[] = {
    {"OverAnExistingFile", oldContent()},
    {"UnderANewName", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(SaveFaults, KilledSave, testing::ValuesIn(killedSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvikods
