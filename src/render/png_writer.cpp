#include "png_writer.h"

#include <libdeflate.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string_view>

namespace kvikods {

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t FILTER_NONE = 0;
constexpr std::uint8_t FILTER_UP = 2;
constexpr std::uint8_t COLOUR_GREY = 0;
// The image data is deflated in one piece; beyond this the memory it takes
// is not worth it for any picture we make (a captioned code is about 5 MB).
constexpr std::size_t MAX_RAW_BYTES = std::size_t{1} << 30;

// Measured in bench_render: for the 1-bit code level 6 is the fastest level
// whose file stays within a few per cent of the qrencode tool's; for grey
// captioned codes, where repeated rows are all zero after filter Up, level 4
// is as small as 6 and faster.
constexpr int BLACK_WHITE_LEVEL = 6;
constexpr int GREY_LEVEL = 4;

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
using CompressorPtr = std::unique_ptr<libdeflate_compressor, CompressorDeleter>;

// One compressor per thread and level: making one costs more than a small
// code's whole compression, and batches encode on many threads at once.
libdeflate_compressor* compressorFor(int level)
{
    thread_local std::array<CompressorPtr, 13> compressors;
    CompressorPtr& slot = compressors[static_cast<std::size_t>(level)];
    if (!slot) {
        slot.reset(libdeflate_alloc_compressor(level));
    }
    return slot.get();
}

void putUint32(std::string& out, std::uint32_t value)
{
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

// Appends a chunk whose data already follows its type at `typeAt`.
void closeChunk(std::string& out, std::size_t typeAt)
{
    const auto* start = reinterpret_cast<const unsigned char*>(out.data() + typeAt);
    putUint32(out, libdeflate_crc32(0, start, out.size() - typeAt));
}

void putChunk(std::string& out, std::string_view type, std::string_view data)
{
    putUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out += type;
    out += data;
    closeChunk(out, typeAt);
}

std::string uint32Bytes(std::uint32_t value)
{
    std::string out;
    putUint32(out, value);
    return out;
}

// Every row behind its filter byte, as PNG's image data wants it before
// deflate. A 1-bit row's spare bits are made white so that equal pictures
// always give equal files.
bool filteredRows(const PngRows& rows, std::size_t rowBytes, std::string& raw)
{
    const bool grey = rows.pixels == PngPixels::grey;
    const unsigned spareBits = grey ? 0U : static_cast<unsigned>(rowBytes * 8 - static_cast<std::size_t>(rows.width));
    const auto spareMask = static_cast<std::uint8_t>((1U << spareBits) - 1U);
    raw.resize(static_cast<std::size_t>(rows.height) * (rowBytes + 1));
    char* out = raw.data();
    const std::uint8_t* previous = nullptr;
    for (int y = 0; y < rows.height; ++y) {
        const std::uint8_t* row = rows.row(y);
        if (row == nullptr) {
            return false;
        }
        // A grey row equal to the one above becomes all zero under filter Up,
        // which deflate takes in a few long matches.
        if (grey && previous != nullptr && (row == previous || std::memcmp(row, previous, rowBytes) == 0)) {
            *out++ = static_cast<char>(FILTER_UP);
            std::memset(out, 0, rowBytes);
        } else {
            *out++ = static_cast<char>(FILTER_NONE);
            std::memcpy(out, row, rowBytes);
            out[rowBytes - 1] = static_cast<char>(static_cast<std::uint8_t>(out[rowBytes - 1]) | spareMask);
        }
        out += rowBytes;
        previous = row;
    }
    return true;
}

std::optional<std::string> encode(const PngRows& rows)
{
    const bool grey = rows.pixels == PngPixels::grey;
    const auto width = static_cast<std::size_t>(rows.width);
    const std::size_t rowBytes = grey ? width : (width + 7) / 8;
    if (static_cast<std::size_t>(rows.height) > MAX_RAW_BYTES / (rowBytes + 1)) {
        return std::nullopt;
    }
    std::string raw;
    if (!filteredRows(rows, rowBytes, raw)) {
        return std::nullopt;
    }
    libdeflate_compressor* compressor = compressorFor(grey ? GREY_LEVEL : BLACK_WHITE_LEVEL);
    if (compressor == nullptr) {
        return std::nullopt;
    }

    std::string header;
    putUint32(header, static_cast<std::uint32_t>(rows.width));
    putUint32(header, static_cast<std::uint32_t>(rows.height));
    header += static_cast<char>(grey ? 8 : 1);  // bit depth
    header += static_cast<char>(COLOUR_GREY);
    header.append(3, '\0');                      // deflate, adaptive filtering, no interlace
    const std::string density = uint32Bytes(DOTS_PER_METRE_72_DPI) + uint32Bytes(DOTS_PER_METRE_72_DPI) + '\x01';

    const std::size_t bound = libdeflate_zlib_compress_bound(compressor, raw.size());
    std::string out;
    out.reserve(SIGNATURE.size() + 25 + 21 + 12 + bound + 12);
    out += SIGNATURE;
    putChunk(out, "IHDR", header);
    putChunk(out, "pHYs", density);

    const std::size_t lengthAt = out.size();
    putUint32(out, 0); // the length, known once deflated
    const std::size_t typeAt = out.size();
    out += "IDAT";
    const std::size_t dataAt = out.size();
    out.resize(dataAt + bound);
    const std::size_t packed = libdeflate_zlib_compress(compressor, raw.data(), raw.size(), out.data() + dataAt, bound);
    if (packed == 0 || packed > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    out.resize(dataAt + packed);
    for (int i = 0; i < 4; ++i) {
        out[lengthAt + static_cast<std::size_t>(i)] = static_cast<char>(packed >> (24 - 8 * i));
    }
    closeChunk(out, typeAt);
    putChunk(out, "IEND", {});
    return out;
}

} // namespace

std::optional<std::string> writePng(const PngRows& rows)
{
    if (rows.width < 1 || rows.height < 1 || !rows.row) {
        return std::nullopt;
    }
    try {
        return encode(rows);
    } catch (const std::bad_alloc&) {
        // Out of memory for a huge picture is an ordinary failure here.
        return std::nullopt;
    }
}

} // namespace kvikods
