// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_preview.h"

#include "compose/caption.h"
#include "compose/kinds.h"
#include "compose/payload.h"
#include "make_code/make_code.h"

namespace kvikods {

namespace {

// Turns a table row into what the window shows and sums these up for a whole file. previewTable()
// opens the table, pulls rows until next() gives none and passes each to previewRow(), which stops
// at the first rule the row breaks. A table that fails part way yields its problem alone, not the
// rows read before it.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string tooLongText(std::size_t bytes, std::size_t most)
{
    return "❗ Teksts ir par garu QR kodam: " + std::to_string(bytes) + " baiti, ietilpst ne vairāk kā " +
           std::to_string(most) + ".";
}

} // namespace

PreviewRow previewRow(const TableRow& row)
{
    PreviewRow out;
    out.line = row.line;
    out.file = qs(row.fileName);
    // A row without a form carries its reason in message, so kind and content stay empty.
    if (!row.form) {
        out.status = qs(row.message);
        out.error = true;
        return out;
    }
    const FormState& form = *row.form;
    out.kind = qs(rawValue(form.currentKind));
    const PayloadResult payload = buildPayload(form);
    if (const auto* invalid = std::get_if<ValidationMessage>(&payload)) {
        out.status = qs(invalid->text);
        out.error = true;
        return out;
    }
    const std::string& bytes = std::get<Payload>(payload).text;
    out.content = qs(form.showLabel ? captionText(form) : firstGraphemes(bytes, CONTENT_GRAPHEMES));
    // This is checked before the length, so a captioned SVG row that is also too long reports the
    // caption.
    if (row.fileType == TableFileType::svg && form.showLabel) {
        out.status = QStringLiteral("❗ Paraksts var būt tikai PNG attēlā.");
        // The limit depends on the row's own correction level; a payload of exactly `most` bytes
        // still fits.
        out.error = true;
    } else if (const std::size_t most = largestPayloadBytes(form.correctionLevel); bytes.size() > most) {
        out.status = qs(tooLongText(bytes.size(), most));
        out.error = true;
    } else {
        out.status = QString::fromUtf8(ROW_READY);
    }
    return out;
}

std::variant<TablePreview, TableProblem> previewTable(const std::string& path, const TableDefaults& defaults)
{
    auto opened = TableRows::open(path, defaults);
    if (auto* problem = std::get_if<TableProblem>(&opened)) return *problem;
    TableRows& rows = *std::get<std::unique_ptr<TableRows>>(opened);
    TablePreview preview;
    while (std::optional<TableRow> row = rows.next()) {
        PreviewRow shown = previewRow(*row);
        ++preview.total;
        // Counted before the cap below, so errors past the last kept row are included.
        preview.errors += shown.error ? 1 : 0;
        if (preview.rows.size() < MAX_SHOWN_ROWS) preview.rows.push_back(std::move(shown));
    }
    // next() ends the loop both at the end of the table and at a problem; only this check tells
    // them apart.
    if (rows.problem()) return *rows.problem();
    return preview;
}

} // namespace kvikods
