// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deflate_block.h"

#include "huffman_code.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>

namespace kvikods {

namespace {

// Writes one deflate block with Huffman codes made for its own tokens. writeDynamicBlock() goes
// over the tokens twice: first to count the symbols from which both codes are built, then to write
// each token with them. In between, writeHeader() sends the code lengths, run-length folded and
// Huffman coded themselves, since a reader needs them before the first token. The tables give
// lengths and distances their symbols and extra bits, and a compile-time check holds them against
// the header's arithmetic. Bits short of a whole byte stay in the BitWriter, so that the next
// block can follow directly, until finish() flushes them.
constexpr std::size_t LITERAL_LENGTH_SYMBOLS = 286; // 0-255 bytes, 256 end of block, 257-285 lengths
constexpr std::size_t DISTANCE_SYMBOLS = 30;
constexpr std::size_t CODE_LENGTH_SYMBOLS = 19;
constexpr std::uint16_t END_OF_BLOCK = 256;
constexpr int MAX_CODE_BITS = 15;
constexpr int MAX_CODE_LENGTH_BITS = 7;
constexpr std::uint8_t REPEAT_PREVIOUS = 16; // 3-6 times, 2 extra bits
constexpr std::uint8_t REPEAT_ZERO = 17;     // 3-10 times, 3 extra bits
constexpr std::uint8_t REPEAT_ZERO_LONG = 18; // 11-138 times, 7 extra bits
// The order in which the code-length code's own lengths are sent.
constexpr std::array<std::uint8_t, CODE_LENGTH_SYMBOLS> CODE_LENGTH_ORDER = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                             11, 4,  12, 3, 13, 2, 14, 1, 15};

// Slot i belongs to symbol 257 + i; a length is the slot's base plus the value of its extra bits.
// 258 has a slot of its own, though 227 with 5 extra bits would reach it too.
constexpr std::array<std::uint16_t, 29> LENGTH_BASE = {3,  4,  5,  6,  7,  8,  9,  10,  11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> LENGTH_EXTRA = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, DISTANCE_SYMBOLS> DISTANCE_BASE = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, DISTANCE_SYMBOLS> DISTANCE_EXTRA = {0, 0, 0, 0, 1, 1, 2,  2,  3,  3,  4,  4,  5,  5,  6,
                                                                      6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Length 3-258 to its slot in LENGTH_BASE.
constexpr std::array<std::uint8_t, MAX_MATCH + 1> LENGTH_SLOT = [] {
    std::array<std::uint8_t, MAX_MATCH + 1> slots{};
    std::size_t slot = 0;
    for (std::size_t length = MIN_MATCH; length <= MAX_MATCH; ++length) {
        // Moves on once the next base is reached: 12 stays in slot 8 (base 11), 13 opens slot 9.
        while (slot + 1 < LENGTH_BASE.size() && LENGTH_BASE[slot + 1] <= length) {
            ++slot;
        }
        slots[length] = static_cast<std::uint8_t>(slot);
    }
    return slots;
}();

// The header's arithmetic agrees with RFC 1951's tables: for every length,
// and for the first and last distance of every distance symbol (both are
// monotonic, and the ranges meet end to end up to 32768).
static_assert([] {
    for (int length = MIN_MATCH; length <= MAX_MATCH; ++length) {
        const auto slot = static_cast<std::size_t>(lengthSlot(length));
        if (slot != LENGTH_SLOT[static_cast<std::size_t>(length)] || lengthExtraBits(length) != LENGTH_EXTRA[slot]) {
            return false;
        }
    }
    int next = 1;
    for (std::size_t symbol = 0; symbol < DISTANCE_SYMBOLS; ++symbol) {
        const int first = DISTANCE_BASE[symbol];
        const int last = first + (1 << DISTANCE_EXTRA[symbol]) - 1;
        for (const int distance : {first, last}) {
            if (static_cast<std::size_t>(distanceSymbol(distance)) != symbol ||
                distanceExtraBits(distance) != DISTANCE_EXTRA[symbol]) {
                return false;
            }
        }
        if (first != next) {
            return false;
        }
        next = last + 1;
    }
    return next == MAX_DISTANCE + 1;
}());

// Only the lengths go into the header. The reader rebuilds the codes from them, so the codes here
// must be the canonical ones for the same lengths.
struct Code {
    std::array<std::uint8_t, LITERAL_LENGTH_SYMBOLS> literalLengths{};
    std::array<std::uint16_t, LITERAL_LENGTH_SYMBOLS> literalCodes{};
    std::array<std::uint8_t, DISTANCE_SYMBOLS> distanceLengths{};
    std::array<std::uint16_t, DISTANCE_SYMBOLS> distanceCodes{};
};

// One entry of the run-length coded list of code lengths.
struct LengthRun {
    std::uint8_t symbol;
    std::uint8_t extra; // the repeat count less its minimum
};

// The code lengths of both codes as one list, runs folded into symbols 16-18.
std::size_t foldLengthRuns(std::span<const std::uint8_t> lengths, std::span<LengthRun> runs)
{
    // `runs` needs room for as many entries as there are lengths, since each entry covers at least
    // one.
    std::size_t out = 0;
    for (std::size_t i = 0; i < lengths.size();) {
        const std::uint8_t length = lengths[i];
        std::size_t same = 1;
        while (i + same < lengths.size() && lengths[i + same] == length) {
            ++same;
        }
        i += same;
        if (length == 0) {
            // 140 zeros become one long repeat of 138 and two plain zeros, as the two left are too
            // few for a repeat.
            while (same >= 11) {
                const std::size_t take = same < 138 ? same : 138;
                runs[out++] = {REPEAT_ZERO_LONG, static_cast<std::uint8_t>(take - 11)};
                same -= take;
            }
            if (same >= 3) {
                runs[out++] = {REPEAT_ZERO, static_cast<std::uint8_t>(same - 3)};
                same = 0;
            }
        } else {
            // A repeat copies the length before it, so the first one is sent plainly. Eight 7s
            // become a 7, a repeat of 6 and another 7.
            runs[out++] = {length, 0};
            --same;
            while (same >= 3) {
                const std::size_t take = same < 6 ? same : 6;
                runs[out++] = {REPEAT_PREVIOUS, static_cast<std::uint8_t>(take - 3)};
                same -= take;
            }
        }
        // What is left, at most two, is cheaper to send as it is: no repeat symbol covers fewer
        // than three.
        for (; same > 0; --same) {
            runs[out++] = {length, 0};
        }
    }
    return out;
}

constexpr int extraBitsOf(std::uint8_t symbol)
{
    return symbol == REPEAT_PREVIOUS ? 2 : symbol == REPEAT_ZERO ? 3 : symbol == REPEAT_ZERO_LONG ? 7 : 0;
}

void writeHeader(BitWriter& bits, const Code& code, bool last)
{
    std::size_t literalCount = LITERAL_LENGTH_SYMBOLS;
    // Unused symbols at the end are not sent. 257 lengths always remain, because symbol 256 ends
    // the block and the header field holds the count less 257.
    while (literalCount > 257 && code.literalLengths[literalCount - 1] == 0) {
        --literalCount;
    }
    std::size_t distanceCount = DISTANCE_SYMBOLS;
    // One distance length stays even in a block without matches, as the field holds the count less
    // 1; a single length of 0 then says that no distance is used.
    while (distanceCount > 1 && code.distanceLengths[distanceCount - 1] == 0) {
        --distanceCount;
    }
    // Both lists are joined before folding, since the format lets a repeat run from the literal
    // lengths into the distance lengths.
    std::array<std::uint8_t, LITERAL_LENGTH_SYMBOLS + DISTANCE_SYMBOLS> all{};
    std::copy_n(code.literalLengths.begin(), literalCount, all.begin());
    std::copy_n(code.distanceLengths.begin(), distanceCount, all.begin() + static_cast<std::ptrdiff_t>(literalCount));
    std::array<LengthRun, LITERAL_LENGTH_SYMBOLS + DISTANCE_SYMBOLS> runs{};
    const std::size_t runCount = foldLengthRuns(std::span(all).first(literalCount + distanceCount), runs);

    std::array<std::uint32_t, CODE_LENGTH_SYMBOLS> counts{};
    for (std::size_t i = 0; i < runCount; ++i) {
        ++counts[runs[i].symbol];
    }
    std::array<std::uint8_t, CODE_LENGTH_SYMBOLS> lengths{};
    std::array<std::uint16_t, CODE_LENGTH_SYMBOLS> codes{};
    // This third code covers the folded symbols; its lengths are sent in 3 bits each, hence the
    // limit of 7.
    huffmanLengths(counts, MAX_CODE_LENGTH_BITS, lengths);
    canonicalCodes(lengths, codes);
    std::size_t sentLengths = CODE_LENGTH_SYMBOLS;
    // The sending order puts the lengths least likely to be used last, so that they can be cut off
    // here. At least four are sent, as the field holds the count less 4.
    while (sentLengths > 4 && lengths[CODE_LENGTH_ORDER[sentLengths - 1]] == 0) {
        --sentLengths;
    }

    bits.put(last ? 1U : 0U, 1);
    bits.put(2, 2); // dynamic Huffman codes
    bits.put(static_cast<std::uint32_t>(literalCount - 257), 5);
    bits.put(static_cast<std::uint32_t>(distanceCount - 1), 5);
    bits.put(static_cast<std::uint32_t>(sentLengths - 4), 4);
    for (std::size_t i = 0; i < sentLengths; ++i) {
        bits.put(lengths[CODE_LENGTH_ORDER[i]], 3);
    }
    // The extra bits follow their symbol at once, since the reader needs the repeat count before
    // it can go on.
    for (std::size_t i = 0; i < runCount; ++i) {
        const LengthRun run = runs[i];
        bits.put(codes[run.symbol], lengths[run.symbol]);
        if (const int extra = extraBitsOf(run.symbol); extra != 0) {
            bits.put(run.extra, extra);
        }
    }
}

} // namespace

void BitWriter::finish()
{
    // The low byte goes first, and a partly filled one is written whole: 11 waiting bits make two
    // bytes.
    while (filled_ > 0) {
        out_ += static_cast<char>(pending_);
        pending_ >>= 8;
        filled_ -= 8;
    }
    pending_ = 0;
    filled_ = 0;
}

void writeDynamicBlock(BitWriter& bits, std::span<const DeflateToken> tokens, bool last)
{
    std::array<std::uint32_t, LITERAL_LENGTH_SYMBOLS> literalCounts{};
    std::array<std::uint32_t, DISTANCE_SYMBOLS> distanceCounts{};
    for (const DeflateToken token : tokens) {
        // Distance 0 marks a literal, whose byte value is then in `length`; a real match is at
        // least 1 back.
        if (token.distance == 0) {
            ++literalCounts[token.length];
        } else {
            assert(token.length >= MIN_MATCH && token.length <= MAX_MATCH && token.distance <= MAX_DISTANCE);
            ++literalCounts[257 + LENGTH_SLOT[token.length]];
            ++distanceCounts[static_cast<std::size_t>(distanceSymbol(token.distance))];
        }
    }
    // The end symbol comes once in each block and is not among the tokens, so it is counted by
    // hand; otherwise the code would be built without it.
    literalCounts[END_OF_BLOCK] = 1;

    Code code;
    huffmanLengths(literalCounts, MAX_CODE_BITS, code.literalLengths);
    canonicalCodes(code.literalLengths, code.literalCodes);
    huffmanLengths(distanceCounts, MAX_CODE_BITS, code.distanceLengths);
    canonicalCodes(code.distanceLengths, code.distanceCodes);
    writeHeader(bits, code, last);

    // The tokens must be the ones counted above, as a symbol not counted there has no code.
    for (const DeflateToken token : tokens) {
        if (token.distance == 0) {
            bits.put(code.literalCodes[token.length], code.literalLengths[token.length]);
            continue;
        }
        // Length 20 at distance 100 gives slot 12 (symbol 269, base 19) with 1 in 2 extra bits,
        // then distance symbol 13 (base 97) with 3 in 5 extra bits.
        const std::size_t slot = LENGTH_SLOT[token.length];
        bits.put(code.literalCodes[257 + slot], code.literalLengths[257 + slot]);
        bits.put(token.length - LENGTH_BASE[slot], LENGTH_EXTRA[slot]);
        const auto distance = static_cast<std::size_t>(distanceSymbol(token.distance));
        bits.put(code.distanceCodes[distance], code.distanceLengths[distance]);
        bits.put(token.distance - DISTANCE_BASE[distance], DISTANCE_EXTRA[distance]);
    }
    // Tells the reader where the block stops, as the header holds no token count.
    bits.put(code.literalCodes[END_OF_BLOCK], code.literalLengths[END_OF_BLOCK]);
}

} // namespace kvikods
