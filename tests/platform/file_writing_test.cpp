// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_writing.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvikods {
namespace {

using test::contentsOf;
using test::put;

// Checks two ways of writing a file: writeFileAtomically for a path the caller picks, and
// writePrivateTempFile for a plain name inside the folder privateTempDir gives. Their results read
// in opposite ways: the first returns a failure, so an empty result means success, while the
// second returns the written path, so an empty result means failure. The AtomicWrite tests each
// get a new temporary folder, removed afterwards. The PrivateTempFile tests use fixed names in the
// private folder and so clear away or overwrite what is already there.
class AtomicWrite : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

TEST_F(AtomicWrite, WritesAndReplaces)
{
    const QString target = path("kods.png");
    EXPECT_FALSE(writeFileAtomically(target, "first").has_value());
    EXPECT_EQ(contentsOf(target), "first");
    EXPECT_FALSE(writeFileAtomically(target, "second, longer").has_value());
    EXPECT_EQ(contentsOf(target), "second, longer");
    // Hidden files are listed too, so a temporary file left behind by either write would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kods.png"});
}

TEST_F(AtomicWrite, ParentIsAFileFailsWithSystemText)
{
    put(path("plain"), "x");
    // "plain" is a regular file, so the path cannot be walked through it, and the failure comes
    // from the folder part and not from kods.png.
    const auto failure = writeFileAtomically(path("plain/kods.png"), "bytes");
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->systemMessage, QStringLiteral("Ceļā ir kas cits, ne mape."));
}

// Root ignores permission bits, so the write is tried from a child that has
// dropped to an unprivileged user.
TEST_F(AtomicWrite, ReadOnlyFolderFailsAndLeavesNothing)
{
    const QString folder = path("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + "/kods.png";
    // QTemporaryDir makes its folder for the owner only. Without this the unprivileged child could
    // not even reach "locked", and the write would fail for the wrong reason.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // 0555 lets everyone enter and list the folder but create nothing in it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    // The child works on its own copy of memory, so the failure text has to come back through a
    // pipe, which must exist before the fork.
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child ends with _exit on each path, so GoogleTest does not carry on in a second process
    // and the destructor of dir does not delete the folder under the parent. Its status is 0 when
    // the write failed as expected, 1 when it succeeded and 2 when the user could not be changed.
    if (child == 0) {
        ::close(report[0]);
        // The group is dropped first, because after setuid the process would no longer have the
        // right to change it.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        const auto failure = writeFileAtomically(target, "bytes");
        const QByteArray message = failure ? failure->systemMessage.toUtf8() : QByteArray();
        [[maybe_unused]] auto written = ::write(report[1], message.constData(), message.size());
        ::_exit(failure ? 0 : 1);
    }
    ::close(report[1]);
    char buffer[512] = {};
    // The parent has closed its own write end by now, so a child that sends nothing gives end of
    // file and a length of 0 instead of an endless wait.
    const auto length = ::read(report[0], buffer, sizeof buffer - 1);
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
    ASSERT_GT(length, 0) << "the failure should carry the system's text";
    // The command line's words for EACCES, as a sentence; never glibc's English.
    EXPECT_EQ(QString::fromUtf8(buffer, length), QStringLiteral("Nav atļaujas."));
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// Root included: a file its owner made read-only stays as it is, and the
// alert says why in Latvian.
TEST_F(AtomicWrite, ReadOnlyFileIsRefusedInLatvian)
{
    const QString target = path("tikai-lasāms.png");
    put(target, "vecais");
    // Permission bits do not stop root, and replacing a file by rename needs rights on the folder
    // only. The refusal therefore has to come from the writer looking at the file's mode.
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const auto failure = writeFileAtomically(target, "jauns");
    ASSERT_TRUE(failure.has_value()) << "a read-only file was replaced";
    EXPECT_EQ(failure->systemMessage, readOnlyFileMessage());
    EXPECT_EQ(failure->systemMessage.toStdString(),
              "Fails ir tikai lasāms (lai to aizstātu, vispirms atļauj tajā rakstīt).");
    // Both the old content and the folder listing are checked, so a refusal that damages the file
    // or leaves a temporary one behind is caught as well.
    EXPECT_EQ(contentsOf(target), "vecais");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"tikai-lasāms.png"});
}

// A device chosen in the dialog (a full one here, made in the test's folder
// so that a writer that renames over it harms nothing else) is written into:
// the failure is told, and the device is still there.
TEST_F(AtomicWrite, FullDeviceFailsAndStaysADevice)
{
    const QByteArray node = QFile::encodeName(path("full"));
    // On Linux, character device 1, 7 is the one behind /dev/full: it opens normally and each
    // write fails with ENOSPC. Making a node needs privileges, so the test is skipped where that
    // is not allowed.
    if (::mknod(node.constData(), S_IFCHR | 0666, ::makedev(1, 7)) != 0) {
        GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
    }
    const auto failure = writeFileAtomically(path("full"), "jauns");
    ASSERT_TRUE(failure.has_value()) << "a write to a full device was reported as done";
    EXPECT_EQ(failure->systemMessage, QStringLiteral("Diskā nav vietas."));
    struct stat info {};
    // lstat looks at the name itself, so a regular file or a link put in the device's place would
    // be noticed.
    ASSERT_EQ(::lstat(node.constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device was replaced";
}

// The save runs on the window's thread: a FIFO nobody reads must not freeze it.
TEST_F(AtomicWrite, FifoWithoutAReaderFailsAtOnce)
{
    const QByteArray fifo = QFile::encodeName(path("kanāls"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const auto failure = writeFileAtomically(path("kanāls"), "jauns");
    ASSERT_TRUE(failure.has_value());
    // ENXIO is what a non-blocking open for writing gives when a FIFO has no reader. A blocking
    // open would wait here and hang the test.
    EXPECT_EQ(failure->systemMessage, systemFailureMessage(ENXIO));
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(AtomicWrite, SymlinkKeptAndItsTargetSaved)
{
    put(path("īstais.png"), "vecais");
    ASSERT_TRUE(QFile::link(path("īstais.png"), path("saite.png")));
    ASSERT_FALSE(writeFileAtomically(path("saite.png"), "jauns").has_value());
    // Renaming a new file over the link would turn it into a regular file and leave the old
    // content in īstais.png; these two checks rule out both.
    EXPECT_TRUE(QFileInfo(path("saite.png")).isSymLink());
    EXPECT_EQ(contentsOf(path("īstais.png")), "jauns");
}

TEST(PrivateTempFile, LivesInAFolderOnlyWeCanEnter)
{
    const auto written = writePrivateTempFile("qr_preview.png", "png bytes");
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(contentsOf(*written), "png bytes");

    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(*written).path()).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // 077 masks the group and other bits: a mode of 0700 gives 0, while 0755 would give 055 and
    // fail.
    EXPECT_EQ(info.st_mode & 077, 0u);
    EXPECT_EQ(info.st_uid, ::geteuid());
}

TEST(PrivateTempFile, PlantedSymlinkIsReplacedNotFollowed)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim.txt");
    put(victim, "precious");

    const auto folder = privateTempDir();
    ASSERT_TRUE(folder.has_value());
    const QString planted = *folder + "/qr_drag.png";
    // A file left by an earlier run would make the link below fail, since QFile::link does not
    // replace an existing name.
    QFile::remove(planted);
    ASSERT_TRUE(QFile::link(victim, planted));

    const auto written = writePrivateTempFile("qr_drag.png", "new code");
    ASSERT_TRUE(written.has_value());
    // Writing through the link would have put "new code" into the victim file; only the link
    // itself may be replaced.
    EXPECT_EQ(contentsOf(victim), "precious");
    EXPECT_FALSE(QFileInfo(planted).isSymLink());
    EXPECT_EQ(contentsOf(planted), "new code");
}

// Another user's file at the fixed name keeps its content: the new file takes
// the name, the old inode is never written through.
TEST(PrivateTempFile, ForeignOwnedFileIsNotWrittenThrough)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    const auto folder = privateTempDir();
    ASSERT_TRUE(folder.has_value());
    const QString planted = *folder + "/qr_preview.png";
    QFile::remove(planted);
    put(planted, "theirs");
    ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), 65534, 65534), 0);
    QTemporaryDir elsewhere;
    const QString sameInode = elsewhere.filePath("their-link");
    // A second hard link keeps the old inode reachable after its first name is taken over. Hard
    // links cannot cross file systems, so both temporary folders have to be on the same one.
    ASSERT_EQ(::link(QFile::encodeName(planted).constData(), QFile::encodeName(sameInode).constData()), 0);

    ASSERT_TRUE(writePrivateTempFile("qr_preview.png", "ours").has_value());
    EXPECT_EQ(contentsOf(sameInode), "theirs");
    EXPECT_EQ(contentsOf(planted), "ours");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(planted).constData(), &info), 0);
    // Rewriting the old file in place would have kept the foreign owner, so our own id here shows
    // that a new file took the name.
    EXPECT_EQ(info.st_uid, ::geteuid());
}

TEST(PrivateTempFile, SecondWriteReplacesFirst)
{
    ASSERT_TRUE(writePrivateTempFile("qr_preview.png", "one").has_value());
    const auto written = writePrivateTempFile("qr_preview.png", "two");
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(contentsOf(*written), "two");
}

// The name is blocked by a folder and not by permissions, so the write fails for root as well.
TEST(PrivateTempFile, UnwritableNameGivesNothing)
{
    const auto folder = privateTempDir();
    ASSERT_TRUE(folder.has_value());
    const QString blocker = *folder + "/blocked.png";
    ASSERT_TRUE(QDir().mkpath(blocker + "/inside")); // a non-empty folder cannot be renamed over
    EXPECT_FALSE(writePrivateTempFile("blocked.png", "bytes").has_value());
    // The private folder may outlive this test, so the blocker is removed to leave the name free
    // again.
    QDir(blocker).removeRecursively();
}

} // namespace
} // namespace kvikods
