#include "file_writing.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace kvikods {

namespace {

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return WriteFailure{file.errorString()};
    }
    // A short write carries no error text; writing the rest again brings out
    // the system's reason (a full disk, say).
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 chunk = file.write(bytes.constData() + written, bytes.size() - written);
        if (chunk <= 0) {
            const QString message = file.errorString();
            file.cancelWriting();
            return WriteFailure{message};
        }
        written += chunk;
    }
    // commit() ignores a failure to write out Qt's own buffer and would put
    // a truncated file in place, so the buffer is flushed and checked first.
    if (!file.flush()) {
        const QString message = file.errorString();
        file.cancelWriting();
        return WriteFailure{message};
    }
    if (!file.commit()) {
        return WriteFailure{file.errorString()};
    }
    return std::nullopt;
}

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

    // Write under a fresh unique name, then rename over the fixed name:
    // rename(2) replaces a symlink at the target instead of following it.
    QTemporaryFile staging(*folder + QStringLiteral("/.staging-XXXXXX"));
    if (!staging.open() || staging.write(bytes) != bytes.size() || !staging.flush()) {
        return std::nullopt;
    }
    const QByteArray from = QFile::encodeName(staging.fileName());
    const QByteArray to = QFile::encodeName(target);
    if (std::rename(from.constData(), to.constData()) != 0) {
        return std::nullopt;
    }
    staging.setAutoRemove(false);
    return target;
}

} // namespace kvikods
