// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "code_opener.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace kvikods {

namespace {

constexpr int QUIT_GRACE_MS = 2000;

// Reads run on a pool of their own. Quitting waits without a bound for the
// global pool, and a read of a slow or stuck file system must not keep the
// program from ending. This pool is never destroyed; on quit, a read that is
// about to finish gets a moment to end cleanly, and no more.
QThreadPool& readingPool()
{
    static QThreadPool* const pool = [] {
        auto* created = new QThreadPool;
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QObject::connect(application, &QCoreApplication::aboutToQuit, created,
                             [] { waitForReadsToEnd(QUIT_GRACE_MS); });
        }
        return created;
    }();
    return *pool;
}

} // namespace

bool waitForReadsToEnd(int msecs)
{
    return readingPool().waitForDone(msecs);
}

CodeOpener::CodeOpener(DesktopServices& desktop, std::function<void(const FoundCode&)> found,
                       std::function<void(const std::string&)> nothingFound, QObject* parent)
    : QObject(parent), desktop_(desktop), found_(std::move(found)), nothingFound_(std::move(nothingFound))
{
}

void CodeOpener::chooseFile()
{
    // The answer may come after the opener is gone; the QPointer is then null and the path is
    // dropped.
    QPointer<CodeOpener> self(this);
    desktop_.chooseImageToOpen([self](std::optional<QString> path) {
        if (self && path) {
            self->open(ImageFile{*path});
        }
    });
}

bool CodeOpener::pasteImage()
{
    const QMimeData* contents = desktop_.clipboardContents();
    std::optional<ImageSource> source = contents ? imageSourceFrom(*contents) : std::nullopt;
    if (!source) {
        return false;
    }
    open(std::move(*source));
    return true;
}

void CodeOpener::open(ImageSource source)
{
    const unsigned number = ++latest_;
    if (pending_++ == 0) {
        emit readingChanged(true);
    }
    // The watcher is this opener's child: once the opener is gone, so is the
    // report. The worker owns its copy of the source.
    auto* watcher = new QFutureWatcher<ReadOutcome>(this);
    connect(watcher, &QFutureWatcher<ReadOutcome>::finished, this, [this, watcher, number] {
        --pending_;
        watcher->deleteLater();
        if (number == latest_) {
            report(watcher->result());
        }
        if (pending_ == 0) {
            emit readingChanged(false);
        }
    });
    watcher->setFuture(QtConcurrent::run(&readingPool(), [source = std::move(source)] { return readCodes(source); }));
}

void CodeOpener::report(const ReadOutcome& outcome)
{
    if (const auto* codes = std::get_if<std::vector<FoundCode>>(&outcome)) {
        found_(codes->front());
    } else {
        const ReadFailureText text = readFailureText(std::get<ReadFailure>(outcome));
        if (text.title.empty()) {
            nothingFound_(text.message);
        } else {
            desktop_.showAlert(QString::fromStdString(text.title), QString::fromStdString(text.message));
        }
    }
    emit finished();
}

} // namespace kvikods
