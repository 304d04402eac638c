// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_writer.h"

#include "card_plan.h"
#include "code_rectangles.h"
#include "forwarding_device.h"
#include "grid_pager.h"
#include "label_pager.h"
#include "render/caption_layout.h"
#include "version/version.h"

#include <QFileDevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <vector>

namespace kvikods {

namespace {

// Fine enough that rounding in the PDF is far below a printer's dot, and
// that fonts are measured without hinting's whole-pixel steps.
constexpr int PDF_DPI = 1200;
// About 47.24 units to a millimetre. Layout stays in millimetres and is multiplied by this only
// where it reaches the painter.
constexpr double UNITS_PER_MM = PDF_DPI / 25.4;
// Cut guides stop short of the cards' area, so they never touch a quiet zone.
constexpr double GUIDE_GAP_MM = 2.0;
constexpr double HAIRLINE_POINTS = 0.25;

// Describes the paper as an upright size plus an orientation, which is how QPageLayout expects it:
// 297 × 210 mm becomes 210 × 297 mm turned to landscape.
QPageLayout pageLayout(const PaperSize& paper)
{
    const bool landscape = paper.widthMm > paper.heightMm;
    const QSizeF portrait = landscape ? QSizeF(paper.heightMm, paper.widthMm) : QSizeF(paper.widthMm, paper.heightMm);
    // A fuzzy match may snap to a standard size a little off the one asked for. Past 0.1 mm on
    // either side the exact size replaces it, so the cards' positions still fit the page.
    QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    if (std::abs(size.size(QPageSize::Millimeter).width() - portrait.width()) > 0.1 ||
        std::abs(size.size(QPageSize::Millimeter).height() - portrait.height()) > 0.1) {
        size = QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// A grid of a size no QR version has did not come from the encoder.
bool squareSymbol(const ModuleMatrix& matrix)
{
    return matrix.size() >= MIN_SYMBOL_SIZE && matrix.size() <= MAX_SYMBOL_SIZE;
}

// The code size at which one card fills the shorter side between the margins. Dividing by the card
// width of a 1 mm code relies on card width growing in proportion to code size.
double largestGridCodeMm(const PaperSize& paper)
{
    const double room = std::min(paper.widthMm, paper.heightMm) - 2.0 * GRID_MARGIN_MM;
    return room / gridCardWidthMm(1.0);
}

// Owns its matrix, because a grid card is drawn only when its page closes, after the row it came
// from is gone.
struct Card {
    ModuleMatrix matrix;
    CardPlan plan;
};

} // namespace

std::optional<std::string> sheetOptionsProblem(const SheetOptions& options)
{
    if (options.label) {
        if (options.label->layouts.empty() || options.label->widthMm <= 0.0 || options.label->heightMm <= 0.0) {
            return std::string("Uzlīmju lapas apraksts nav derīgs.");
        }
        // Written as a negated comparison so that NaN is refused too; infinity passes it and needs
        // the second test. There is no upper limit here, as the size is only a ceiling for labels.
        if (!(options.codeSizeMm >= MIN_SHEET_CODE_MM) || !std::isfinite(options.codeSizeMm)) {
            return "Koda izmēram jābūt vismaz " + std::to_string(static_cast<int>(MIN_SHEET_CODE_MM)) + " mm.";
        }
        return std::nullopt;
    }
    // Rounded down so that the limit checked is the very number shown in the message: with room
    // for 150.7 mm, both say 150 and 150.5 is refused.
    const double largest = std::floor(largestGridCodeMm(options.paper));
    if (!(largest >= MIN_SHEET_CODE_MM)) return std::string("Papīrs ir par mazu kodu lapai.");
    if (!(options.codeSizeMm >= MIN_SHEET_CODE_MM && options.codeSizeMm <= largest)) {
        return "Koda izmēram lapā jābūt no " + std::to_string(static_cast<int>(MIN_SHEET_CODE_MM)) + " līdz " +
               std::to_string(static_cast<int>(largest)) + " mm.";
    }
    return std::nullopt;
}

// The order of the members matters. The PDF writer is built on the forwarding device and the grid
// reads the options, so those come first; the painter follows the PDF writer and is therefore
// destroyed before it.
struct SheetWriter::State {
    State(QIODevice& target, SheetOptions chosen)
        : device(target), forwarding(target), options(std::move(chosen)), pdf(&forwarding),
          grid(GridGeometry{options.paper, gridCardWidthMm(options.codeSizeMm)})
    {
        // From here on, whether this pager exists decides between labels and the grid in add() and
        // pages().
        if (options.label) labels.emplace(*options.label);
    }

    PaperSize paper() const { return options.label ? options.label->paper : options.paper; }

    // Beginning to paint already opens the PDF's first page, so a new one is asked for only from
    // the second page on.
    void beginPage()
    {
        if (pagesBegun > 0) pdf.newPage();
        ++pagesBegun;
    }

    // Takes the card's top-left corner in millimetres from the page's corner; the offsets in the
    // plan are counted from there.
    void draw(const Card& card, double x, double y)
    {
        const CardPlan& plan = card.plan;
        // Drawn in modules: the PDF then holds one transform per code, and
        // the rectangles as small whole numbers in one fill.
        const std::vector<QRect> rectangles = codeRectangles(card.matrix);
        painter.save();
        // Moving comes before scaling, so the shift is in page units and the rectangles after it
        // in modules. A 0.5 mm module gives a scale of about 23.6.
        painter.translate((x + plan.codeLeftMm) * UNITS_PER_MM, (y + plan.codeTopMm) * UNITS_PER_MM);
        painter.scale(plan.moduleMm * UNITS_PER_MM, plan.moduleMm * UNITS_PER_MM);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRects(rectangles.data(), static_cast<int>(rectangles.size()));
        painter.restore();
        if (!plan.caption) return;
        // The clip is as wide as the room and the text box as wide as the caption, both about the
        // card's centre line: a 40 mm caption in 30 mm of room loses 5 mm on each side.
        const CaptionBlock& caption = *plan.caption;
        const double centre = x + plan.widthMm / 2.0;
        const double top = y + plan.captionTopMm;
        painter.save();
        // A caption wider than its room is cut at the edges, as the window cuts it.
        painter.setClipRect(QRectF((centre - plan.captionRoomMm / 2.0) * UNITS_PER_MM, top * UNITS_PER_MM,
                                   plan.captionRoomMm * UNITS_PER_MM, (caption.heightMm + 1.0) * UNITS_PER_MM));
        painter.setFont(caption.font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF((centre - caption.widthMm / 2.0) * UNITS_PER_MM, top * UNITS_PER_MM,
                                (caption.widthMm + 1.0) * UNITS_PER_MM, (caption.heightMm + 1.0) * UNITS_PER_MM),
                         CAPTION_TEXT_FLAGS, caption.lines);
        painter.restore();
    }

    // Short ticks run inwards from all four paper edges, two for each column or row edge. Only
    // grid pages come here, so the paper is the one in the options, not a label's.
    void drawGuides(const GridPage& page)
    {
        const PaperSize& sheet = options.paper;
        const double reach = GRID_MARGIN_MM - GUIDE_GAP_MM;
        painter.save();
        // The pen width is in page units: 0.25 / 72 × 1200 is about 4.2.
        painter.setPen(QPen(Qt::black, HAIRLINE_POINTS / 72.0 * PDF_DPI));
        const auto line = [&](double x1, double y1, double x2, double y2) {
            painter.drawLine(QPointF(x1 * UNITS_PER_MM, y1 * UNITS_PER_MM), QPointF(x2 * UNITS_PER_MM, y2 * UNITS_PER_MM));
        };
        for (double x : page.columnEdges) {
            line(x, 0.0, x, reach);
            line(x, sheet.heightMm - reach, x, sheet.heightMm);
        }
        for (double y : page.rowEdges) {
            line(0.0, y, reach, y);
            line(sheet.widthMm - reach, y, sheet.widthMm, y);
        }
        painter.restore();
    }

    // Labels are drawn at once: their places do not depend on later cards.
    void placeOnLabel(const Card& card)
    {
        // The page count covers the first label, which needs a page begun whatever the pager
        // answers.
        if (labels->startsNewPage() || pagesBegun == 0) {
            labels->closePage();
            beginPage();
        }
        const RectMm label = labels->place();
        const LabelTemplate& product = *options.label;
        // The card is centred in what the margins leave. On a label 63.5 mm wide with 2 mm
        // margins, 59.5 mm remain, and a 30 mm card starts 2 + 14.75 = 16.75 mm from the label's
        // edge.
        const double innerWidth = label.width - 2.0 * product.marginXMm;
        const double innerHeight = label.height - 2.0 * product.marginYMm;
        draw(card, label.x + product.marginXMm + (innerWidth - card.plan.widthMm) / 2.0,
             label.y + product.marginYMm + (innerHeight - card.plan.heightMm) / 2.0);
        lastModuleMm = card.plan.moduleMm;
    }

    // Grid cards wait for their page to fill, since the page's rows are centred.
    void placeOnGrid(Card card)
    {
        // A full page must be drawn before this card is placed, or the card would be counted on
        // the old page. Each place() goes with one push, which keeps `pending` in step with the
        // positions closePage() returns.
        if (grid.startsNewPage(card.plan.heightMm)) flushGrid();
        grid.place(card.plan.heightMm);
        lastModuleMm = card.plan.moduleMm;
        pending.push_back(std::move(card));
    }

    void flushGrid()
    {
        // With nothing waiting no page is begun, so finish() can call this for label sheets and
        // for a writer that got no rows.
        if (grid.empty()) return;
        const GridPage page = grid.closePage();
        beginPage();
        for (std::size_t i = 0; i < pending.size(); ++i) draw(pending[i], page.cards[i].x, page.cards[i].y);
        if (options.cutGuides) drawGuides(page);
        // The next page's positions are indexed from 0 again, so no card of this page may remain.
        pending.clear();
    }

    QIODevice& device;
    ForwardingDevice forwarding;
    SheetOptions options;
    QPdfWriter pdf;
    QPainter painter;
    GridPager grid;
    std::optional<LabelPager> labels;
    std::vector<Card> pending; // the grid's cards of the page being filled
    // Pages begun in the PDF; a grid page still being filled is not among them until flushGrid().
    int pagesBegun = 0;
    // Kept for add(), which needs it after a grid card has been moved into `pending`.
    double lastModuleMm = 0.0;
    bool finished = false;
};

std::variant<std::unique_ptr<SheetWriter>, std::string> SheetWriter::open(QIODevice& device, SheetOptions options)
{
    if (auto problem = sheetOptionsProblem(options)) return *problem;
    if (!device.isWritable()) return std::string("Neizdevās ierakstīt PDF.");
    // The state lives on the heap and stays put when its owner moves, so the PDF writer's pointer
    // to the forwarding device remains valid.
    auto state = std::make_unique<State>(device, std::move(options));
    QPdfWriter& pdf = state->pdf;
    // Resolution, layout and titles are set before the painter begins, since that starts the
    // document and its first page.
    pdf.setResolution(PDF_DPI);
    pdf.setPageLayout(pageLayout(state->paper()));
    pdf.setTitle(QString::fromStdString(state->options.title));
    pdf.setCreator(QStringLiteral("Kvikods ") + QString::fromUtf8(VERSION.data(), static_cast<qsizetype>(VERSION.size())));
    if (!state->painter.begin(&pdf)) return std::string("Neizdevās ierakstīt PDF.");
    state->painter.setRenderHint(QPainter::Antialiasing, false);
    state->painter.setPen(Qt::NoPen);
    return std::unique_ptr<SheetWriter>(new SheetWriter(std::move(state)));
}

SheetWriter::SheetWriter(std::unique_ptr<State> state) : state_(std::move(state)) {}

SheetWriter::~SheetWriter()
{
    // After finish() the painter is no longer active, so a completed PDF is not cut off here.
    if (state_ && state_->painter.isActive()) {
        // Abandoned before finish(): the PDF stays without its tail.
        state_->forwarding.cutOff();
        state_->painter.end();
    }
}

SheetRowStatus SheetWriter::add(SheetRow row)
{
    State& s = *state_;
    // A refused row takes no place on the sheet, and the writer can go on with the next one.
    if (s.finished || !squareSymbol(row.code.matrix)) return {false, std::string(CODE_FAILED_MESSAGE)};
    // Read before the matrix is moved into the card on the way to the plan.
    const int modules = row.code.matrix.size();
    const double points = sheetFontPoints(row.fontPoints);
    Card card{std::move(row.code.matrix), {}};
    if (s.labels) {
        card.plan = labelCard(*s.options.label, s.options.codeSizeMm, modules, row.caption, points, s.pdf);
        s.placeOnLabel(card);
    } else {
        card.plan = gridCard(s.options.codeSizeMm, modules, row.caption, points, s.grid.usableHeightMm(), s.pdf);
        s.placeOnGrid(std::move(card));
    }
    // Strictly smaller: a module of exactly 0.4 mm brings no warning. The card is placed either
    // way.
    const bool small = s.lastModuleMm < SMALL_MODULE_MM;
    return {true, small ? std::string(SMALL_MODULE_WARNING) : std::string()};
}

std::optional<std::string> SheetWriter::finish()
{
    State& s = *state_;
    if (s.finished) return std::nullopt;
    s.finished = true;
    // The last grid page has no later card to push it out, so it is drawn here while the painter
    // is still active.
    s.flushGrid();
    const bool ended = s.painter.end();
    // A file's own buffer hides a full disk until it is flushed.
    auto* file = qobject_cast<QFileDevice*>(&s.device);
    // A device that is not a file, such as a memory buffer, has nothing to flush here and counts
    // as flushed.
    const bool flushed = !file || file->flush();
    if (!ended || s.forwarding.failed() || !flushed) {
        // "Unknown error" is what QIODevice answers when no reason was set, so it is left out of
        // the message.
        const QString why = s.device.errorString();
        return why.isEmpty() || why == QLatin1String("Unknown error") ? std::string("Neizdevās ierakstīt PDF.")
                                                                       : "Neizdevās ierakstīt PDF: " + why.toStdString();
    }
    return std::nullopt;
}

int SheetWriter::pages() const
{
    const State& s = *state_;
    // Waiting grid cards will take one more page than has been begun: two pages drawn and one
    // filling make 3. Labels begin their page at once and need no such addition.
    return s.pagesBegun + (s.labels || s.grid.empty() ? 0 : 1);
}

} // namespace kvikods
