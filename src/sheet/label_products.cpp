// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "label_products.h"

#include "files/fd_io.h"
#include "length_units.h"

#include "compose/ascii_case.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvikods {

namespace {

// Files in the folder that hold no templates.
const QStringList NOT_TEMPLATES{QStringLiteral("paper-sizes.xml"), QStringLiteral("categories.xml"),
                                QStringLiteral("vendors.xml")};

// The whole file when it is a regular file of at most MAX_TEMPLATE_FILE_BYTES.
std::optional<QByteArray> cappedFile(const QString& path)
{
    // O_NONBLOCK keeps a named pipe without a writer from blocking the open. The type and size are
    // then read from the descriptor, so they belong to the very file that is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    QByteArray bytes;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= MAX_TEMPLATE_FILE_BYTES;
    if (ok) {
        bytes.resize(static_cast<qsizetype>(info.st_size));
        // The file may change under us; never read past the size checked.
        const ssize_t got = readFull(fd, bytes.data(), static_cast<std::size_t>(bytes.size()));
        ok = got >= 0;
        // A file that shrank since fstat gives fewer bytes than resize made room for; the unread
        // tail must not reach the parser.
        bytes.truncate(ok ? static_cast<qsizetype>(got) : 0);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
}

std::string attribute(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toString().toStdString();
}

std::optional<double> lengthAttribute(const QXmlStreamAttributes& attributes, const char* name)
{
    // A length left out is nullopt and not 0, so callers can refuse it or fall back to another
    // attribute.
    if (!attributes.hasAttribute(QLatin1String(name))) return std::nullopt;
    return lengthInMm(attribute(attributes, name));
}

// A layout's origin and pitch: gLabels reads one left out or empty as 0
// (its own files have x0=""), and so do we.
std::optional<double> offsetAttribute(const QXmlStreamAttributes& attributes, const char* name)
{
    if (attributes.value(QLatin1String(name)).trimmed().isEmpty()) return 0.0;
    return lengthInMm(attribute(attributes, name));
}

std::optional<int> countAttribute(const QXmlStreamAttributes& attributes, const char* name)
{
    const std::string text = attribute(attributes, name);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "3x" would pass as 3 without the
    // test of the end. An empty text, a leading space and a number too large for int are refused
    // as well.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > MAX_LABELS_PER_SHEET) {
        return std::nullopt;
    }
    return value;
}

// A reader that never expands entities: a DTD that declares any is refused,
// so neither an external entity nor a "billion laughs" can be read.
class TemplateXml {
public:
    explicit TemplateXml(const QByteArray& xml) : reader_(xml) {}

    // The next start element at any depth; false at the end or on any fault.
    bool nextElement()
    {
        while (!reader_.atEnd()) {
            const QXmlStreamReader::TokenType token = reader_.readNext();
            if (token == QXmlStreamReader::DTD && !reader_.entityDeclarations().isEmpty()) {
                // Raising an error makes atEnd() true, which ends the loop and leaves failed()
                // set.
                reader_.raiseError(QStringLiteral("entities"));
            }
            if (token == QXmlStreamReader::EntityReference) reader_.raiseError(QStringLiteral("entity"));
            if (token == QXmlStreamReader::StartElement) return true;
        }
        // The end of the document and a fault look the same here, so callers ask failed() after
        // their loop, before they trust what they gathered.
        return false;
    }

    QStringView name() const { return reader_.name(); }
    QXmlStreamAttributes attributes() const { return reader_.attributes(); }
    bool failed() const { return reader_.hasError(); }

private:
    QXmlStreamReader reader_;
};

// One template while its elements go by. Once usable is cleared nothing sets it again, so a single
// unsuitable part drops the whole template. A non-empty equiv marks a clone, which needs no
// rectangle of its own.
struct Pending {
    LabelTemplate product;
    bool rectangular = false;
    bool usable = true;
    std::string equiv;
};

std::optional<PaperSize> pageOf(const QXmlStreamAttributes& attributes, const std::vector<PaperSize>& papers)
{
    const std::string size = attribute(attributes, "size");
    if (equalsAnyCase(size, "other")) {
        const auto width = lengthAttribute(attributes, "width");
        const auto height = lengthAttribute(attributes, "height");
        if (!width || !height || *width <= 0.0 || *height <= 0.0) return std::nullopt;
        // The empty name makes labelListingLine print the measures instead.
        return PaperSize{"", *width, *height};
    }
    for (const PaperSize& paper : papers) {
        if (paper.name == size) return paper;
    }
    // Rolls and papers the database does not name cannot be laid out as sheets.
    return std::nullopt;
}

bool plausible(const LabelTemplate& product)
{
    if (product.widthMm <= 0.0 || product.heightMm <= 0.0 || product.layouts.empty()) return false;
    // countAttribute caps nx and ny one by one, but 2 valid counts, or several layouts together,
    // can still exceed the limit.
    if (product.labelsPerSheet() > MAX_LABELS_PER_SHEET) return false;
    // Strictly less, so some room for a card is left between the margins.
    return 2.0 * product.marginXMm < product.widthMm && 2.0 * product.marginYMm < product.heightMm;
}

// Called when the next template starts and once more after the last one, because nextElement
// reports no end tags. With nothing pending it does nothing.
void finishPending(std::optional<Pending>& pending, std::vector<Pending>& out)
{
    if (pending && pending->usable && (pending->rectangular || !pending->equiv.empty())) {
        out.push_back(std::move(*pending));
    }
    pending.reset();
}

std::vector<PaperSize> knownPapers(std::vector<PaperSize> papers)
{
    for (PaperSize builtIn : {a4Paper(), letterPaper()}) {
        // A paper the file already names keeps the file's measures; the built-in one only fills a
        // gap.
        const bool named = std::any_of(papers.begin(), papers.end(), [&](const PaperSize& p) { return p.name == builtIn.name; });
        if (!named) papers.push_back(std::move(builtIn));
    }
    return papers;
}

std::string millimetres(double mm)
{
    // Latvian writes a decimal comma; one decimal is what label makers print.
    const long tenths = std::lround(mm * 10.0);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += ',' + std::to_string(tenths % 10);
    return text;
}

// The database's text on one line of the listing: no tab or line break of its own.
std::string oneLine(std::string text)
{
    for (char& c : text) {
        // Without the cast, bytes of UTF-8 letters are negative where char is signed, and would be
        // turned into spaces.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    }
    return text;
}

} // namespace

std::vector<PaperSize> parsePaperSizes(const QByteArray& xml)
{
    std::vector<PaperSize> papers;
    TemplateXml reader(xml);
    while (reader.nextElement()) {
        if (reader.name() != QLatin1String("Paper-size")) continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto width = lengthAttribute(attributes, "width");
        const auto height = lengthAttribute(attributes, "height");
        const std::string id = attribute(attributes, "id");
        // A faulty entry is skipped without losing the others. Two entries with one id both stay,
        // and pageOf takes the first.
        if (!id.empty() && width && height && *width > 0.0 && *height > 0.0) papers.push_back({id, *width, *height});
    }
    // A fault anywhere discards the papers read before it too.
    if (reader.failed()) return {};
    return papers;
}

// Works in two passes: the first gathers templates from the elements, the second checks them and
// resolves clones in document order. A clone can therefore copy a product that stands before it in
// this XML or is in `known`, but not one that follows.
std::vector<LabelTemplate> parseLabelTemplates(const QByteArray& xml, const std::vector<PaperSize>& papers,
                                               const std::vector<LabelTemplate>& known)
{
    std::vector<Pending> found;
    std::optional<Pending> pending;
    bool inRectangle = false;
    TemplateXml reader(xml);
    while (reader.nextElement()) {
        const QStringView name = reader.name();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (name == QLatin1String("Template")) {
            finishPending(pending, found);
            inRectangle = false;
            pending.emplace();
            LabelTemplate& product = pending->product;
            product.brand = attribute(attributes, "brand");
            product.part = attribute(attributes, "part");
            product.description = attribute(attributes, "description");
            if (product.description.empty()) product.description = attribute(attributes, "_description");
            pending->equiv = attribute(attributes, "equiv");
            if (product.brand.empty() || product.part.empty()) pending->usable = false;
            // A clone takes its paper from the original, so its own size attribute is not looked
            // at.
            if (pending->equiv.empty()) {
                const auto paper = pageOf(attributes, papers);
                if (paper) product.paper = *paper;
                else pending->usable = false;
            }
            continue;
        }
        if (!pending) continue;
        if (name.startsWith(QLatin1String("Label-"))) {
            // Exactly one label shape per template; round, elliptic, CD and
            // path labels are not laid out here.
            inRectangle = name == QLatin1String("Label-rectangle") && !pending->rectangular;
            if (!inRectangle) {
                pending->usable = false;
                continue;
            }
            pending->rectangular = true;
            const auto width = lengthAttribute(attributes, "width");
            const auto height = lengthAttribute(attributes, "height");
            if (!width || !height) pending->usable = false;
            pending->product.widthMm = width.value_or(0.0);
            pending->product.heightMm = height.value_or(0.0);
        } else if (inRectangle && name == QLatin1String("Markup-margin")) {
            const auto size = lengthAttribute(attributes, "size");
            const auto x = lengthAttribute(attributes, "x_size");
            const auto y = lengthAttribute(attributes, "y_size");
            if (size || x || y) {
                // The axis's own size wins over the common one: size 1 mm with x_size 2 mm gives 2
                // across and 1 down, while x_size alone leaves 0 down.
                pending->product.marginXMm = x.value_or(size.value_or(0.0));
                pending->product.marginYMm = y.value_or(size.value_or(0.0));
            }
        } else if (inRectangle && name == QLatin1String("Layout")) {
            const auto nx = countAttribute(attributes, "nx");
            const auto ny = countAttribute(attributes, "ny");
            const auto x0 = offsetAttribute(attributes, "x0");
            const auto y0 = offsetAttribute(attributes, "y0");
            const auto dx = offsetAttribute(attributes, "dx");
            const auto dy = offsetAttribute(attributes, "dy");
            if (!nx || !ny || !x0 || !y0 || !dx || !dy) {
                pending->usable = false;
                continue;
            }
            // Layouts add up, so one sheet can combine several grids.
            pending->product.layouts.push_back({*nx, *ny, *x0, *y0, *dx, *dy});
        }
    }
    finishPending(pending, found);
    // Templates completed before the fault are dropped as well: a broken file gives nothing.
    if (reader.failed()) return {};

    std::vector<LabelTemplate> products;
    for (const Pending& entry : found) {
        if (entry.equiv.empty()) {
            // Clones skip this test, since an original found in `products` has passed it, and
            // readLabelProducts hands over as `known` just products that have.
            if (plausible(entry.product)) products.push_back(entry.product);
            continue;
        }
        // A clone of an earlier product of the same brand, under its own part number.
        const auto sameProduct = [&](const LabelTemplate& p) { return p.brand == entry.product.brand && p.part == entry.equiv; };
        // Points into a vector, so the product is copied before push_back, which may move the
        // elements.
        const LabelTemplate* original = nullptr;
        if (auto it = std::find_if(products.begin(), products.end(), sameProduct); it != products.end()) original = &*it;
        else if (auto old = std::find_if(known.begin(), known.end(), sameProduct); old != known.end()) original = &*old;
        // Also the way out when the original was refused. A clone of a clone works, as long as the
        // first clone comes earlier.
        if (!original) continue;
        LabelTemplate clone = *original;
        clone.part = entry.product.part;
        if (!entry.product.description.empty()) clone.description = entry.product.description;
        products.push_back(std::move(clone));
    }
    return products;
}

std::vector<LabelTemplate> readLabelProducts(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists()) return {};
    std::vector<PaperSize> papers;
    // When the file is missing or faulty, the list stays empty and knownPapers still supplies its
    // two sizes.
    if (auto bytes = cappedFile(dir.filePath(QStringLiteral("paper-sizes.xml")))) papers = parsePaperSizes(*bytes);
    papers = knownPapers(std::move(papers));

    // The order by name matters twice: a clone finds originals in files read before its own, and
    // of two products with one name the earlier file's is kept. The limit counts the files without
    // templates too.
    QStringList files = dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    if (files.size() > MAX_TEMPLATE_FILES) files = files.mid(0, MAX_TEMPLATE_FILES);
    std::vector<LabelTemplate> products;
    for (const QString& file : files) {
        if (NOT_TEMPLATES.contains(file)) continue;
        const auto bytes = cappedFile(dir.filePath(file));
        if (!bytes) continue;
        std::vector<LabelTemplate> more = parseLabelTemplates(*bytes, papers, products);
        std::move(more.begin(), more.end(), std::back_inserter(products));
    }
    // unique compares neighbours only, so equal names must first be brought together; a stable
    // sort keeps them in reading order, which leaves the first one in front.
    std::stable_sort(products.begin(), products.end(),
                     [](const LabelTemplate& a, const LabelTemplate& b) { return a.name() < b.name(); });
    // The first of two products with one name wins, as in gLabels.
    products.erase(std::unique(products.begin(), products.end(),
                               [](const LabelTemplate& a, const LabelTemplate& b) { return a.name() == b.name(); }),
                   products.end());
    return products;
}

std::optional<LabelTemplate> findLabelProduct(const std::vector<LabelTemplate>& products, std::string_view name)
{
    for (const LabelTemplate& product : products) {
        // Case is ignored here but not when duplicates are removed, so of two names that differ
        // only in case the first in sorted order is found.
        if (equalsAnyCase(product.name(), name)) return product;
    }
    return std::nullopt;
}

// Five fields parted by tabs: name, description, paper, grid and label size. Two layouts of 2 by 5
// and 1 by 3 give the grid "2×5+1×3". The texts taken from the database pass through oneLine, so a
// tab inside one cannot shift the fields after it.
std::string labelListingLine(const LabelTemplate& product)
{
    std::string paper = product.paper.name;
    if (paper.empty()) paper = millimetres(product.paper.widthMm) + "×" + millimetres(product.paper.heightMm) + " mm";
    std::string grid;
    for (const LabelLayout& layout : product.layouts) {
        if (!grid.empty()) grid += '+';
        grid += std::to_string(layout.nx) + "×" + std::to_string(layout.ny);
    }
    return oneLine(product.name()) + '\t' + oneLine(product.description) + '\t' + oneLine(paper) + '\t' + grid + '\t' +
           millimetres(product.widthMm) + "×" + millimetres(product.heightMm) + " mm";
}

} // namespace kvikods
