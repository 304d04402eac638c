// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing files: the user's chosen file atomically, and the fixed-name
// temporary files inside a private per-user folder.

#include <QByteArray>
#include <QString>
#include <optional>

namespace kvikods {

struct WriteFailure {
    QString systemMessage; // the alert's text: why, in Latvian
};

// The bytes land whole or not at all; an existing file is replaced, unless it
// is read-only (root or not). A symlink is written through; a device or a
// FIFO is written into, never replaced.
std::optional<WriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes);

// The alert's text for a read-only file: "Fails ir tikai lasāms (…)."
QString readOnlyFileMessage();

// The alert's text for a failed system call, from the shared Latvian words:
// "Nav atļaujas." for EACCES.
QString systemFailureMessage(int error);

// A folder only this user can enter: $XDG_RUNTIME_DIR/kvikods when the runtime
// folder is usable, else a private temporary folder made once per run.
std::optional<QString> privateTempDir();

// Writes `bytes` as `fileName` in privateTempDir(). A file or symlink at that
// name is replaced, never followed; a device or FIFO there makes it fail.
// Gives the path.
std::optional<QString> writePrivateTempFile(const QString& fileName, const QByteArray& bytes);

} // namespace kvikods
