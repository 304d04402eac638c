// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_writing.h"

#include "files/atomic_write.h"
#include "files/system_message.h"
#include "files/write_refusals.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace kvikods {

namespace {

// A reason written to follow a colon, made a sentence of its own for the alert.
QString sentence(const std::string& reason)
{
    QString text = QString::fromStdString(reason);
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

// A real directory (not a symlink) owned by us and closed to everyone else.
bool isPrivateDirectory(const QString& path)
{
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &info) != 0) {
        return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

std::optional<QString> runtimeSubfolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        return std::nullopt;
    }
    const QString folder = runtime + QStringLiteral("/kvikods");
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        return std::nullopt;
    }
    if (!isPrivateDirectory(folder)) {
        return std::nullopt;
    }
    return folder;
}

std::optional<QString> perRunFolder()
{
    // QTemporaryDir creates its folder 0700 under a unique name.
    static std::unique_ptr<QTemporaryDir> folder = [] {
        auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kvikods-XXXXXX"));
        dir->setAutoRemove(true);
        return dir;
    }();
    if (!folder->isValid() || !isPrivateDirectory(folder->path())) {
        return std::nullopt;
    }
    return folder->path();
}

} // namespace

std::optional<WriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // The name the user chose may be a symlink they keep; its target is the
    // file they mean. A device or FIFO there is written into, and one that
    // nobody reads fails at once rather than freezing the window.
    const std::optional<FileWriteFailure> failure =
        atomicWriteFile(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()),
                        ExistingFile::replaceLinkTarget, Durability::synced, FifoReader::mustBeThere);
    if (!failure) {
        return std::nullopt;
    }
    if (failure->refusal == WriteRefusal::readOnly) {
        return WriteFailure{readOnlyFileMessage()};
    }
    return WriteFailure{systemFailureMessage(failure->error)};
}

QString readOnlyFileMessage()
{
    return sentence(READ_ONLY_FILE_REASON);
}

QString systemFailureMessage(int error) { return sentence(systemMessage(error)); }

std::optional<QString> privateTempDir()
{
    if (auto folder = runtimeSubfolder()) {
        return folder;
    }
    return perRunFolder();
}

std::optional<QString> writePrivateTempFile(const QString& fileName, const QByteArray& bytes)
{
    const std::optional<QString> folder = privateTempDir();
    if (!folder) {
        return std::nullopt;
    }
    const QString target = *folder + QLatin1Char('/') + fileName;
    // A symlink planted at the fixed name is replaced, never followed.
    if (atomicWriteFile(QFile::encodeName(target).toStdString(), std::string_view(bytes.constData(), bytes.size()),
                        ExistingFile::replace)) {
        return std::nullopt;
    }
    return target;
}

} // namespace kvikods
