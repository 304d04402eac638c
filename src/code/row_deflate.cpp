// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "row_deflate.h"

#include "checksums.h"
#include "deflate_block.h"
#include "deflate_costs.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace kvikods {

namespace {

constexpr std::uint8_t FILTER_NONE = 0;
// A block's codes follow its own counts; past this many tokens a new block
// starts, which also keeps the parse's memory flat for a huge picture.
constexpr std::size_t BLOCK_TOKENS = std::size_t{1} << 16;
constexpr int MIN_HASH_BITS = 8;
constexpr int MAX_HASH_BITS = 15;
// The bytes read at once when hashing and comparing; the window has as many
// spare bytes at its end.
constexpr std::size_t WORD = 8;

// How hard the search looks for a match in a distinct row. Measured on a
// version-40 code at 12 px per module (qrencode's file is 10894 bytes):
// chains hashed on 8 bytes find the long matches that pay (a short one from
// afar costs more than the literals it replaces, and shorter hashes only
// lengthen the chains); 16 steps give 10906 bytes in 0.52 ms, 4 steps 11003
// in 0.50 ms, and more steps gain nothing. Waiting a byte for a better match
// (lazy) gives 10877 bytes in 0.73 ms.
struct Search {
    int chainSteps; // candidates taken from the hash chain at each position
    bool lazy;      // a match waits a byte when the next one would save more
};
constexpr std::size_t HASH_BYTES = 8; // at most WORD: the shortest match the chains find
// The literals a match replaces always sum to less than 2^16, as the row's
// sums, kept modulo 2^16, need.
static_assert(MAX_MATCH * DeflateCosts::MAX_COST < (1 << 16));

Search searchFor(PngEffort effort)
{
    return effort == PngEffort::fastest ? Search{16, false} : Search{16, true};
}

struct Match {
    int length = 0;
    int distance = 0;
    int saving = 0; // quarter bits saved against literals; a match is worth taking above 0
};

// Bytes from `a` and `b` that agree, up to `limit`; both may be read WORD
// bytes at a time up to `limit` rounded up.
int commonLength(const std::uint8_t* a, const std::uint8_t* b, int limit)
{
    int n = 0;
    while (n < limit) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a + n, WORD);
        std::memcpy(&y, b + n, WORD);
        if (x != y) {
            // Little-endian: the first byte is the lowest.
            return std::min(limit, n + std::countr_zero(x ^ y) / 8);
        }
        n += static_cast<int>(WORD);
    }
    return limit;
}

// The stream is rows of `stride` bytes (filter byte and pixels). Each
// distinct row is parsed against itself and the row above it, both held in
// `window_`: the row above in the first half, the row itself in the second.
// Positions in the hash chains count the distinct rows' bytes as if they
// followed one another, which, for the one row above, is their true distance
// in the stream too: the row just above any row holds the last distinct row.
class RowParser {
public:
    RowParser(std::size_t stride, Search search, BitWriter& bits)
        : stride_(stride), search_(search), bits_(bits), window_(2 * stride + WORD),
          hashBits_(std::clamp(static_cast<int>(std::bit_width(2 * stride)), MIN_HASH_BITS, MAX_HASH_BITS)),
          head_(std::size_t{1} << hashBits_, 0), chain_(std::bit_ceil(std::min<std::size_t>(2 * stride, MAX_DISTANCE + 1)), 0)
    {
        tokens_.reserve(std::min<std::size_t>(BLOCK_TOKENS, 64 + 4 * stride));
        literalPrefix_.resize(stride + 1);
    }

    // The last distinct row: where the next row is compared.
    const std::uint8_t* lastRow() const { return window_.data() + stride_; }

    void distinctRow(const std::uint8_t* row)
    {
        // A longer run may go on into this row; a run too short for a match
        // is written now, from the row it repeats.
        if (run_ < MIN_MATCH) {
            flushRun();
        }
        if (rows_ > 0) {
            std::memcpy(window_.data(), window_.data() + stride_, stride_);
        }
        std::memcpy(window_.data() + stride_, row, stride_);
        hasAbove_ = rows_ > 0;
        ++rows_;
        rowStart_ += stride_;
        inserted_ = stride_;
        parseRow();
    }

    // The row above once more: a match at distance `stride`.
    void repeatRow() { run_ += stride_; }

    void finish()
    {
        flushRun();
        writeDynamicBlock(bits_, tokens_, true);
        tokens_.clear();
    }

private:
    std::size_t end() const { return 2 * stride_; }
    std::size_t positionOf(std::size_t at) const { return rowStart_ - stride_ + at; }
    std::size_t lowestPosition() const { return hasAbove_ ? rowStart_ - stride_ : rowStart_; }

    std::uint32_t hashAt(std::size_t at) const
    {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, window_.data() + at, WORD);
        if constexpr (HASH_BYTES < WORD) {
            bytes &= (std::uint64_t{1} << (8 * HASH_BYTES)) - 1;
        }
        return static_cast<std::uint32_t>((bytes * 0x9E3779B97F4A7C15ULL) >> (64 - hashBits_));
    }

    // Enters every position before `at` whose hashed bytes lie in the row.
    void insertUpTo(std::size_t at)
    {
        const std::size_t last = std::min(at, end() + 1 - HASH_BYTES);
        const std::size_t mask = chain_.size() - 1;
        for (; inserted_ < last; ++inserted_) {
            const std::uint32_t hash = hashAt(inserted_);
            const std::size_t position = positionOf(inserted_);
            chain_[position & mask] = head_[hash];
            head_[hash] = static_cast<std::uint32_t>(position + 1);
        }
        inserted_ = std::max(inserted_, at);
    }

    int savingOf(std::size_t at, int length, int distance) const
    {
        const std::size_t from = at - stride_;
        const auto literals =
            static_cast<std::uint16_t>(literalPrefix_[from + static_cast<std::size_t>(length)] - literalPrefix_[from]);
        return literals - costs_.match(length, distance);
    }

    void consider(Match& best, std::size_t at, std::size_t distance, int limit) const
    {
        const int length = commonLength(window_.data() + at, window_.data() + at - distance, limit);
        if (length < MIN_MATCH) {
            return;
        }
        const int saving = savingOf(at, length, static_cast<int>(distance));
        if (saving > best.saving) {
            best = {length, static_cast<int>(distance), saving};
        }
    }

    // The match at window index `at` that saves most, within the row.
    Match find(std::size_t at) const
    {
        const int limit = static_cast<int>(std::min<std::size_t>(MAX_MATCH, end() - at));
        Match best;
        if (limit < MIN_MATCH) {
            return best;
        }
        const std::size_t position = positionOf(at);
        const std::size_t lowest = lowestPosition();
        // A run, and the row above: the two a code's rows offer most.
        if (position > lowest) {
            consider(best, at, 1, limit);
        }
        if (hasAbove_ && stride_ <= MAX_DISTANCE) {
            consider(best, at, stride_, limit);
        }
        if (static_cast<std::size_t>(limit) < HASH_BYTES) {
            return best;
        }
        const std::size_t mask = chain_.size() - 1;
        std::uint32_t entry = head_[hashAt(at)];
        for (int steps = search_.chainSteps; entry != 0 && steps > 0 && best.length < limit; --steps) {
            const std::size_t candidate = entry - 1;
            if (candidate < lowest || position - candidate > MAX_DISTANCE) {
                break;
            }
            consider(best, at, position - candidate, limit);
            entry = chain_[candidate & mask];
        }
        return best;
    }

    void parseRow()
    {
        // After rows 1, 2, 4, 8 and every 16th: soon enough to learn a
        // picture's costs, seldom enough to cost next to nothing.
        if (std::has_single_bit(rows_) || rows_ % 16 == 0) {
            costs_.update();
        }
        literalPrefix_[0] = 0;
        for (std::size_t i = 0; i < stride_; ++i) {
            literalPrefix_[i + 1] = static_cast<std::uint16_t>(literalPrefix_[i] + costs_.literal(window_[stride_ + i]));
        }
        std::size_t at = stride_;
        insertUpTo(at);
        Match current = find(at);
        while (at < end()) {
            if (current.saving <= 0) {
                literal(window_[at]);
                ++at;
                insertUpTo(at);
                current = find(at);
                continue;
            }
            if (search_.lazy && at + 1 < end()) {
                insertUpTo(at + 1);
                const Match next = find(at + 1);
                if (next.saving > current.saving) {
                    literal(window_[at]);
                    ++at;
                    current = next;
                    continue;
                }
            }
            match(current);
            at += static_cast<std::size_t>(current.length);
            insertUpTo(at);
            current = find(at);
        }
    }

    void literal(std::uint8_t byte)
    {
        if (run_ != 0) {
            flushRun();
        }
        push(DeflateToken::literal(byte));
    }

    void match(Match m)
    {
        if (static_cast<std::size_t>(m.distance) == stride_) {
            run_ += static_cast<std::size_t>(m.length);
            return;
        }
        if (run_ != 0) {
            flushRun();
        }
        push(DeflateToken::match(m.length, m.distance));
    }

    // The bytes copied from the row above so far, in pieces deflate takes:
    // at most MAX_MATCH each, none shorter than MIN_MATCH.
    void flushRun()
    {
        std::size_t left = run_;
        run_ = 0;
        const int distance = static_cast<int>(stride_);
        while (left >= MIN_MATCH) {
            std::size_t piece = std::min<std::size_t>(left, MAX_MATCH);
            if (left - piece != 0 && left - piece < MIN_MATCH) {
                piece = left - MIN_MATCH;
            }
            push(DeflateToken::match(static_cast<int>(piece), distance));
            left -= piece;
        }
        // Only one repeat of a one-byte row is this short: its filter byte
        // and its byte, which the last distinct row holds.
        for (std::size_t i = 0; i < left; ++i) {
            push(DeflateToken::literal(window_[stride_ + i]));
        }
    }

    void push(DeflateToken token)
    {
        costs_.count(token);
        tokens_.push_back(token);
        if (tokens_.size() >= BLOCK_TOKENS) {
            writeDynamicBlock(bits_, tokens_, false);
            tokens_.clear();
        }
    }

    std::size_t stride_;
    Search search_;
    BitWriter& bits_;
    std::vector<std::uint8_t> window_;
    int hashBits_;
    std::vector<std::uint32_t> head_;  // newest position + 1 for each hash, 0 for none
    // The position before, by position modulo its size: it outlasts every
    // position a match can still reach.
    std::vector<std::uint32_t> chain_;
    std::vector<DeflateToken> tokens_;
    DeflateCosts costs_;
    // The current row's literals' costs summed up to each byte, modulo 2^16.
    std::vector<std::uint16_t> literalPrefix_;
    std::size_t rows_ = 0;
    std::size_t rowStart_ = 0; // position of the current row's first byte
    std::size_t inserted_ = 0; // window index of the first position not yet in the chains
    std::size_t run_ = 0;      // bytes of a match at distance stride not yet written
    bool hasAbove_ = false;
};

void putBigEndian32(std::string& out, std::uint32_t value)
{
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

} // namespace

std::optional<std::string> zlibBlackWhiteRows(const PngRows& rows, std::size_t rowBytes)
{
    const std::size_t stride = rowBytes + 1;
    // Positions in the hash chains are 32-bit (the PNG writer's cap on the
    // image data is far below).
    if ((static_cast<std::uint64_t>(rows.height) + 2) * stride > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    const auto spareBits = static_cast<unsigned>(rowBytes * 8 - static_cast<std::size_t>(rows.width));
    const auto spareMask = static_cast<std::uint8_t>((1U << spareBits) - 1U);
    // A row that far back cannot be reached by a match: such rows are all
    // parsed as distinct ones.
    const bool repeatsReachable = stride <= MAX_DISTANCE;

    std::string out;
    out += '\x78'; // deflate with a 32 KiB window
    out += '\x9c'; // the default level's flags, a multiple of 31 with the byte before
    BitWriter bits(out);
    RowParser parser(stride, searchFor(rows.effort), bits);
    std::vector<std::uint8_t> incoming(stride);
    incoming[0] = FILTER_NONE;
    const std::uint8_t* previous = nullptr;
    Adler32 adler;
    Adler32::Block rowSums; // of the row last seen: a repeat adds the same again
    for (int y = 0; y < rows.height; ++y) {
        const std::uint8_t* row = rows.row(y);
        if (row == nullptr) {
            return std::nullopt;
        }
        bool repeat = false;
        if (row == previous) {
            repeat = true;
        } else {
            std::memcpy(incoming.data() + 1, row, rowBytes);
            incoming[rowBytes] |= spareMask;
            repeat = previous != nullptr && std::memcmp(incoming.data(), parser.lastRow(), stride) == 0;
        }
        previous = row;
        if (repeat && repeatsReachable) {
            parser.repeatRow();
        } else {
            // `incoming` holds this row: copied now, or for the same pointer before.
            parser.distinctRow(incoming.data());
        }
        if (!repeat) {
            rowSums = Adler32::blockOf(parser.lastRow(), stride);
        }
        adler.append(rowSums);
    }
    parser.finish();
    bits.finish();
    putBigEndian32(out, adler.value());
    return out;
}

} // namespace kvikods
