// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_job.h"

#include "compose/caption.h"
#include "generate/finished_image.h"
#include "make_code/make_code.h"
#include "code/svg_writer.h"
#include "table_batch.h"

#include "files/atomic_write.h"
#include "files/write_refusals.h"

#include <QFile>
#include <QIODevice>

#include <variant>

namespace kvikods {

namespace {

struct Made {
    std::optional<CodeResult> code;
    std::string failure;
};

Made codeFor(const TableRow& row)
{
    if (!row.form) return {std::nullopt, row.message};
    CodeOutcome outcome = makeCode(*row.form);
    if (auto* failure = std::get_if<CodeFailure>(&outcome)) return {std::nullopt, failure->message};
    return {std::get<CodeResult>(std::move(outcome)), {}};
}

std::optional<std::string> fileBytes(const TableRow& row, const CodeResult& code)
{
    if (row.fileType == TableFileType::svg) {
        if (row.form->showLabel) return std::nullopt;
        return makeSVG(code.matrix);
    }
    return finishedPng(code, captionRequest(*row.form));
}

void noteFailure(TableJobResult& result, std::size_t line, std::string message)
{
    ++result.failed;
    result.notes.push_back({line, std::move(message), true});
}

// Makes each row's code until the rows end or the run is cancelled. A row
// without a code is noted as failed and `place` takes every other; a `place`
// that returns false (the disk is full) ends the run at once.
template <class Place>
bool makeEachCode(TableRows& rows, TableProgress& progress, TableJobResult& result, Place place)
{
    while (!progress.cancel.load()) {
        std::optional<TableRow> row = rows.next();
        if (!row) break;
        Made made = codeFor(*row);
        if (!made.code) {
            noteFailure(result, row->line, std::move(made.failure));
        } else if (!place(*row, std::move(*made.code))) {
            return false;
        }
        progress.rowsDone.fetch_add(1);
    }
    return true;
}

void makeFiles(TableRows& rows, const TableJob& job, TableProgress& progress, TableJobResult& result)
{
    auto opened = batch::OutputFolder::open(job.target, false);
    if (auto* why = std::get_if<batch::FolderWriteFailure>(&opened)) {
        result.failure = why->reason;
        return;
    }
    const batch::OutputFolder& folder = std::get<batch::OutputFolder>(opened);
    const bool ran = makeEachCode(rows, progress, result, [&](const TableRow& row, const CodeResult& code) {
        if (std::optional<std::string> bytes = fileBytes(row, code); !bytes) {
            noteFailure(result, row.line, row.form->showLabel && row.fileType == TableFileType::svg
                                              ? "❗ Paraksts var būt tikai PNG attēlā."
                                              : std::string(CODE_FAILED_MESSAGE));
        } else if (auto failed = folder.write(row.fileName, *bytes, false)) {
            if (failed->folderFull) {
                result.failure = failed->reason;
                return false;
            }
            noteFailure(result, row.line, "❗ " + failed->reason);
        } else {
            ++result.codes;
        }
        return true;
    });
    if (ran) result.cancelled = progress.cancel.load();
}

std::string writeFailureText(const FileWriteFailure& failure)
{
    return failure.refusal == WriteRefusal::readOnly ? std::string(READ_ONLY_FILE_REASON) : failure.systemMessage;
}

// The PDF's pages go into the file writer's unnamed file as they come, so the
// sheet takes its name whole at the end or not at all.
class StreamDevice : public QIODevice {
public:
    explicit StreamDevice(AtomicFileStream& stream) : stream_(stream) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        return stream_.write(std::string_view(data, static_cast<std::size_t>(size))) ? size : -1;
    }

private:
    AtomicFileStream& stream_;
};

void makeSheet(TableRows& rows, const TableJob& job, TableProgress& progress, TableJobResult& result)
{
    // A symlink leads to the file the user means and a read-only file is
    // kept; a device or a FIFO is written into and never renamed over, and a
    // FIFO nobody reads fails at once instead of holding the worker.
    auto stream = AtomicFileStream::open(QFile::encodeName(QString::fromStdString(job.target)).toStdString(),
                                         ExistingFile::replaceLinkTarget, Durability::synced,
                                         FifoReader::mustBeThere);
    if (auto* failure = std::get_if<FileWriteFailure>(&stream)) {
        result.failure = "„" + job.target + "”: " + writeFailureText(*failure);
        return;
    }
    AtomicFileStream& pdf = std::get<AtomicFileStream>(stream);
    StreamDevice file(pdf);
    auto opened = SheetWriter::open(file, job.sheet);
    if (auto* why = std::get_if<std::string>(&opened)) {
        result.failure = *why;
        return;
    }
    std::unique_ptr<SheetWriter> writer = std::get<std::unique_ptr<SheetWriter>>(std::move(opened));
    makeEachCode(rows, progress, result, [&](const TableRow& row, CodeResult code) {
        const std::string caption = row.form->showLabel ? captionText(*row.form) : std::string();
        SheetRowStatus status = writer->add({std::move(code), caption, row.fontPoints});
        if (!status.placed) {
            noteFailure(result, row.line, "❗ " + status.message);
        } else {
            ++result.codes;
            if (!status.message.empty()) result.notes.push_back({row.line, "⚠ " + status.message, false});
        }
        return true;
    });
    // Without commit() the unnamed file is dropped when the stream goes; the
    // writer lets go of it first.
    if (progress.cancel.load() || rows.problem()) {
        result.cancelled = progress.cancel.load();
        writer.reset();
        return;
    }
    if (std::optional<std::string> why = writer->finish()) {
        writer.reset();
        result.failure = *why;
        return;
    }
    result.pages = writer->pages();
    writer.reset();
    if (auto failure = pdf.commit()) result.failure = "„" + job.target + "”: " + writeFailureText(*failure);
}

} // namespace

TableJobResult runTableJob(const TableJob& job, TableProgress& progress)
{
    TableJobResult result;
    auto opened = TableRows::open(job.csvPath, job.defaults);
    if (auto* problem = std::get_if<TableProblem>(&opened)) {
        result.failure = std::to_string(problem->line) + ". rinda: " + problem->message;
        return result;
    }
    TableRows& rows = *std::get<std::unique_ptr<TableRows>>(opened);
    if (job.output == TableJob::Output::pdf) {
        makeSheet(rows, job, progress, result);
    } else {
        makeFiles(rows, job, progress, result);
    }
    if (!result.failure && !result.cancelled && rows.problem()) {
        result.failure = std::to_string(rows.problem()->line) + ". rinda: " + rows.problem()->message;
    }
    return result;
}

} // namespace kvikods
