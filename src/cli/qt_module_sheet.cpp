// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_module_sheet.h"

#include "generate/finished_image.h"
#include "sheet/label_products.h"
#include "sheet/sheet_writer.h"

#include <QIODevice>
#include <QString>

#include <memory>

namespace kvikods::cli {

// The program's sink as a device the PDF engine can write to.
class SinkDevice : public QIODevice {
public:
    // QIODevice refuses writes until it is open for writing, so the device opens itself before the
    // PDF engine sees it.
    explicit SinkDevice(SheetSink sink) : sink_(sink) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A chunk counts as written whole or not at all: a false from the sink becomes -1, which
    // QIODevice takes as a write error.
    qint64 writeData(const char* data, qint64 size) override
    {
        return sink_.write(sink_.context, data, static_cast<std::size_t>(size)) ? size : -1;
    }

private:
    SheetSink sink_;
};

struct SheetSession {
    explicit SheetSession(SheetSink sink) : device(sink) {}
    // Declared before the writer, so it is destroyed after it: the writer was opened on this
    // device.
    SinkDevice device;
    std::unique_ptr<SheetWriter> writer;
};

namespace module {

std::vector<std::string> labelListing(const std::string& folder)
{
    std::vector<std::string> lines;
    for (const LabelTemplate& product : readLabelProducts(QString::fromStdString(folder))) {
        lines.push_back(labelListingLine(product));
    }
    return lines;
}

SheetSession* openSheet(const SheetSettings& settings, SheetSink sink, std::string& why)
{
    SheetOptions options;
    options.codeSizeMm = settings.codeSizeMm;
    options.cutGuides = settings.cutGuides;
    options.title = settings.title;
    // The paper's name is checked even when a label product is set, so it must be a known one in
    // both cases; the default "A4" is.
    if (auto paper = gridPaperNamed(settings.paper)) {
        options.paper = *paper;
    } else {
        why = "nezināms papīrs „" + settings.paper + "” (der: A4, Letter)";
        return nullptr;
    }
    if (!settings.label.empty()) {
        const std::vector<LabelTemplate> products = readLabelProducts(QString::fromStdString(settings.templateFolder));
        if (products.empty()) {
            why = "uzlīmju datubāze nav atrasta mapē „" + settings.templateFolder +
                  "” (to dod pakotne glabels-data); bez tās der tikai režģis";
            return nullptr;
        }
        options.label = findLabelProduct(products, settings.label);
        if (!options.label) {
            why = "nezināma uzlīmju lapa „" + settings.label + "” (sarakstu dod --list-labels)";
            return nullptr;
        }
    }
    // The session is made first because the writer opens on its device, and on the heap so that
    // the device keeps its address. A failed open frees it on return; after release() the caller
    // owns it and must end it with finishSheet or dropSheet.
    auto session = std::make_unique<SheetSession>(sink);
    auto opened = SheetWriter::open(session->device, std::move(options));
    if (auto* problem = std::get_if<std::string>(&opened)) {
        why = *problem;
        return nullptr;
    }
    session->writer = std::get<std::unique_ptr<SheetWriter>>(std::move(opened));
    return session.release();
}

SheetCard addToSheet(SheetSession* sheet, const CodeResult& code, const FormState& form,
                     std::optional<double> fontPoints)
{
    SheetRow row{code, {}, fontPoints};
    // A form without a caption request leaves the row's caption as it was initialised, empty.
    if (auto caption = captionRequest(form)) row.caption = std::move(caption->text);
    const SheetRowStatus status = sheet->writer->add(std::move(row));
    return SheetCard{status.placed, status.message};
}

bool finishSheet(SheetSession* sheet, int& pages, std::string& why)
{
    // Takes ownership back from the caller, so the sheet is freed on success and failure alike and
    // the pointer must not be used again.
    const std::unique_ptr<SheetSession> owned(sheet);
    // Read before finish(), so the caller gets the page count even when the ending fails.
    pages = owned->writer->pages();
    if (auto problem = owned->writer->finish()) {
        why = *problem;
        return false;
    }
    return true;
}

void dropSheet(SheetSession* sheet) { delete sheet; }

} // namespace module

} // namespace kvikods::cli
