#include "table_job.h"

#include "compose/caption.h"
#include "generate/finished_image.h"
#include "generate/make_code.h"
#include "render/svg_writer.h"
#include "table_batch.h"

#include <QFileInfo>
#include <QSaveFile>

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

void makeFiles(TableRows& rows, const TableJob& job, TableProgress& progress, TableJobResult& result)
{
    auto opened = batch::OutputFolder::open(job.target, false);
    if (auto* why = std::get_if<batch::FolderWriteFailure>(&opened)) {
        result.failure = why->reason;
        return;
    }
    const batch::OutputFolder& folder = std::get<batch::OutputFolder>(opened);
    while (!progress.cancel.load()) {
        std::optional<TableRow> row = rows.next();
        if (!row) break;
        Made made = codeFor(*row);
        if (!made.code) {
            noteFailure(result, row->line, std::move(made.failure));
        } else if (std::optional<std::string> bytes = fileBytes(*row, *made.code); !bytes) {
            noteFailure(result, row->line, row->form->showLabel && row->fileType == TableFileType::svg
                                               ? "❗ Paraksts var būt tikai PNG attēlā."
                                               : std::string(CODE_FAILED_MESSAGE));
        } else if (auto failed = folder.write(row->fileName, *bytes, false)) {
            if (failed->folderFull) {
                result.failure = failed->reason;
                return;
            }
            noteFailure(result, row->line, "❗ " + failed->reason);
        } else {
            ++result.codes;
        }
        progress.rowsDone.fetch_add(1);
    }
    result.cancelled = progress.cancel.load();
}

void makeSheet(TableRows& rows, const TableJob& job, TableProgress& progress, TableJobResult& result)
{
    const QString path = QString::fromStdString(job.target);
    const QFileInfo existing(path);
    // A device or a FIFO is never replaced by the renamed file.
    if (existing.exists() && !existing.isFile()) {
        result.failure = "„" + job.target + "” nav parasts fails.";
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.failure = file.errorString().toStdString();
        return;
    }
    auto opened = SheetWriter::open(file, job.sheet);
    if (auto* why = std::get_if<std::string>(&opened)) {
        file.cancelWriting();
        result.failure = *why;
        return;
    }
    std::unique_ptr<SheetWriter> writer = std::get<std::unique_ptr<SheetWriter>>(std::move(opened));
    // The writer lets go of the file before it is thrown away.
    const auto discard = [&writer, &file] {
        writer.reset();
        file.cancelWriting();
    };
    while (!progress.cancel.load()) {
        std::optional<TableRow> row = rows.next();
        if (!row) break;
        Made made = codeFor(*row);
        if (!made.code) {
            noteFailure(result, row->line, std::move(made.failure));
        } else {
            const std::string caption = row->form->showLabel ? captionText(*row->form) : std::string();
            SheetRowStatus status = writer->add({std::move(*made.code), caption, row->fontPoints});
            if (!status.placed) {
                noteFailure(result, row->line, "❗ " + status.message);
            } else {
                ++result.codes;
                if (!status.message.empty()) result.notes.push_back({row->line, "⚠ " + status.message, false});
            }
        }
        progress.rowsDone.fetch_add(1);
    }
    if (progress.cancel.load() || rows.problem()) {
        result.cancelled = progress.cancel.load();
        discard();
        return;
    }
    if (std::optional<std::string> why = writer->finish()) {
        discard();
        result.failure = *why;
        return;
    }
    result.pages = writer->pages();
    writer.reset();
    if (!file.commit()) result.failure = file.errorString().toStdString();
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
