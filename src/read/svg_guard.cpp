// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svg_guard.h"

#include <QHash>
#include <QXmlStreamReader>
#include <libdeflate.h>

#include <memory>
#include <optional>
#include <vector>

namespace kvikods {

namespace {

inline constexpr const char* SVG_TOO_LARGE = "SVG dokuments ir lielāks par 16 MiB";
inline constexpr const char* SVG_DAMAGED = "SVG dokuments ir bojāts";
inline constexpr const char* SVG_REACHES_OUT = "SVG attēls ņem saturu no cita faila vai attēla";
inline constexpr const char* SVG_TOO_COMPLEX = "SVG dokumentā ir pārāk daudz līmeņu vai atkārtojumu";

// Deeper nesting than this is no drawing anyone makes, and the renderer
// walks the tree recursively.
inline constexpr int MAX_DEPTH = 256;
// Elements drawn once every <use> is expanded.
inline constexpr qint64 MAX_DRAWN_ELEMENTS = 2'000'000;

ReadFailure refused(const char* why) { return {ReadFailure::Kind::notAnImage, why}; }

std::variant<QByteArray, ReadFailure> gunzipped(const QByteArray& bytes)
{
    std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!decompressor) return refused(SVG_TOO_LARGE);
    // One byte over the cap tells a document at the cap from a larger one.
    QByteArray text(MAX_SVG_BYTES + 1, Qt::Uninitialized);
    size_t length = 0;
    const libdeflate_result result = libdeflate_gzip_decompress(
        decompressor.get(), bytes.constData(), static_cast<size_t>(bytes.size()), text.data(),
        static_cast<size_t>(text.size()), &length);
    if (result == LIBDEFLATE_INSUFFICIENT_SPACE) return refused(SVG_TOO_LARGE);
    if (result != LIBDEFLATE_SUCCESS) return refused(SVG_DAMAGED);
    if (static_cast<qsizetype>(length) > MAX_SVG_BYTES) return refused(SVG_TOO_LARGE);
    text.truncate(static_cast<qsizetype>(length));
    return text;
}

bool endsWithName(QStringView qualified, QLatin1StringView local)
{
    if (qualified == local) return true;
    return qualified.size() > local.size() && qualified.endsWith(local) &&
           qualified[qualified.size() - local.size() - 1] == u':';
}

// The element tree with the inner references, to count what the renderer
// would draw once every reference is followed.
struct Element {
    std::vector<int> children;
    QString reference; // the id after '#', or empty
    qint64 drawn = -1; // -1: not counted yet; -2: being counted
};

class DrawCount {
public:
    explicit DrawCount(std::vector<Element>& elements, const QHash<QString, int>& ids)
        : elements_(elements), ids_(ids)
    {
    }

    // False for a cycle, too deep a chain or too much drawing.
    bool fits(int root) { return count(root, 0) >= 0; }

private:
    qint64 count(int index, int depth)
    {
        Element& element = elements_[static_cast<size_t>(index)];
        if (element.drawn == -2 || depth > 2 * MAX_DEPTH) return -1;
        if (element.drawn >= 0) return element.drawn;
        element.drawn = -2;
        qint64 total = 1;
        const auto add = [&](int next) {
            const qint64 part = count(next, depth + 1);
            if (part < 0) return false;
            total += part;
            return total <= MAX_DRAWN_ELEMENTS;
        };
        for (int child : element.children) {
            if (!add(child)) return -1;
        }
        if (!element.reference.isEmpty()) {
            const auto target = ids_.constFind(element.reference);
            if (target != ids_.constEnd() && !add(*target)) return -1;
        }
        element.drawn = total;
        return total;
    }

    std::vector<Element>& elements_;
    const QHash<QString, int>& ids_;
};

std::optional<ReadFailure> problemIn(const QByteArray& text)
{
    // The renderer reads without namespace processing, so names are matched
    // by their part after any prefix, whatever the prefix is.
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    std::vector<Element> elements;
    QHash<QString, int> ids;
    std::vector<int> open;
    elements.push_back({}); // the document itself
    open.push_back(0);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
            continue;
        }
        if (token == QXmlStreamReader::DTD) {
            // An entity may name another file; the parser leaves it unread, but
            // nothing outside the document is wanted at all.
            const QXmlStreamEntityDeclarations entities = reader.entityDeclarations();
            for (const QXmlStreamEntityDeclaration& entity : entities) {
                if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty()) return refused(SVG_REACHES_OUT);
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QStringView name = reader.qualifiedName();
        if (endsWithName(name, QLatin1StringView("image")) || endsWithName(name, QLatin1StringView("feImage"))) {
            return refused(SVG_REACHES_OUT);
        }
        if (static_cast<int>(open.size()) > MAX_DEPTH) return refused(SVG_TOO_COMPLEX);
        const int index = static_cast<int>(elements.size());
        elements.push_back({});
        elements[static_cast<size_t>(open.back())].children.push_back(index);
        open.push_back(index);
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& attribute : attributes) {
            const QStringView attributeName = attribute.qualifiedName();
            if (endsWithName(attributeName, QLatin1StringView("href"))) {
                const QStringView value = attribute.value();
                if (!value.startsWith(u'#')) return refused(SVG_REACHES_OUT);
                elements.back().reference = value.mid(1).toString();
            } else if (attributeName == QLatin1StringView("id")) {
                ids.insert(attribute.value().toString(), index);
            }
        }
    }
    if (reader.hasError()) return refused(SVG_DAMAGED);
    if (!DrawCount(elements, ids).fits(0)) return refused(SVG_TOO_COMPLEX);
    return std::nullopt;
}

} // namespace

bool isGzip(const QByteArray& bytes) { return bytes.startsWith("\x1f\x8b"); }

std::variant<QByteArray, ReadFailure> checkedSvg(const QByteArray& bytes)
{
    QByteArray text;
    if (isGzip(bytes)) {
        auto unpacked = gunzipped(bytes);
        if (auto* why = std::get_if<ReadFailure>(&unpacked)) return std::move(*why);
        text = std::move(std::get<QByteArray>(unpacked));
    } else {
        if (bytes.size() > MAX_SVG_BYTES) return refused(SVG_TOO_LARGE);
        text = bytes;
    }
    if (std::optional<ReadFailure> problem = problemIn(text)) return std::move(*problem);
    return text;
}

} // namespace kvikods
