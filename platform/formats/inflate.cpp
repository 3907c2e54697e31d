// SPDX-License-Identifier: GPL-3.0-or-later
// A deflate decoder: stored, fixed and dynamic Huffman blocks, canonical codes decoded through
// a count and symbol table per code length. Every read is checked against the input's end and
// every back reference against the output so far, so damaged data is a fault, never a crash.
#include "platform/formats/inflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr int MaxBits = 15;

// Bits from the least significant end of each byte on, kept in a 64-bit buffer. Past the end the
// buffer fills with zero bits; taking one of those is the overrun, which callers test.
struct BitReader {
  const uint8_t* data;
  size_t size;
  size_t byte = 0;  // the next byte to take into the buffer
  uint64_t buffer = 0;
  int held = 0;     // bits in the buffer
  int padding = 0;  // of them, the zero bits past the end
  bool overrun = false;

  void fill() {
    if (size - byte >= 8 && padding == 0) {  // eight bytes at once, as many of them taken as fit
      uint64_t next = 0;
      if constexpr (std::endian::native == std::endian::little)
        std::memcpy(&next, data + byte, 8);
      else
        for (int k = 0; k < 8; ++k) next |= uint64_t(data[byte + size_t(k)]) << (8 * k);
      buffer |= next << held;
      const int taken = (63 - held) / 8;
      byte += size_t(taken);
      held += 8 * taken;
      return;
    }
    while (held <= 56) {
      if (byte < size)
        buffer |= uint64_t(data[byte++]) << held;
      else
        padding += 8;
      held += 8;
    }
  }
  uint32_t peek(int count) {
    if (held < count) fill();
    return uint32_t(buffer & ((uint64_t(1) << count) - 1));
  }
  void drop(int count) {
    if (held < count) fill();
    buffer >>= count;
    held -= count;
    if (held < padding) overrun = true;
  }
  int bits(int count) {
    const uint32_t value = peek(count);
    drop(count);
    return int(value);
  }
  // Drops the bits left in the current byte; the position of the next whole byte.
  size_t toByte() {
    drop(held % 8);
    return byte - size_t((held - padding) / 8);
  }
  void moveTo(size_t at) {
    byte = at;
    buffer = 0;
    held = padding = 0;
  }
};

// A canonical Huffman code: a table for codes of up to FastBits bits, looked up by the next bits
// of the stream, and for longer ones the count of codes of each length with the symbols in code
// order.
constexpr int FastBits = 10;

struct Huffman {
  std::array<uint16_t, MaxBits + 1> counts{};
  std::array<uint16_t, 320> symbols{};
  std::array<uint16_t, 1 << FastBits> fast{};  // symbol << 4 | length; 0: a longer code

  // False when the lengths over-fill the code (an incomplete code is allowed, as zlib allows).
  bool build(const uint8_t* lengths, int n) {
    counts.fill(0);
    for (int s = 0; s < n; ++s) ++counts[lengths[s]];
    counts[0] = 0;
    int left = 1;
    for (int len = 1; len <= MaxBits; ++len) {
      left = 2 * left - counts[len];
      if (left < 0) return false;
    }
    std::array<uint16_t, MaxBits + 2> offsets{};
    for (int len = 1; len <= MaxBits; ++len) offsets[len + 1] = uint16_t(offsets[len] + counts[len]);
    for (int s = 0; s < n; ++s)
      if (lengths[s] != 0) symbols[offsets[lengths[s]]++] = uint16_t(s);
    fast.fill(0);
    int code = 0, index = 0;
    for (int len = 1; len <= FastBits; ++len, code <<= 1)
      for (int i = 0; i < counts[len]; ++i, ++code, ++index) {
        int reversed = 0;  // the stream sends a code's first bit first: the table is indexed reversed
        for (int b = 0; b < len; ++b) reversed |= ((code >> b) & 1) << (len - 1 - b);
        for (int fill = reversed; fill < (1 << FastBits); fill += 1 << len)
          fast[size_t(fill)] = uint16_t(symbols[size_t(index)] << 4 | len);
      }
    return true;
  }

  // The next symbol, or -1 for a code the table does not hold.
  int decode(BitReader& in) const {
    const uint32_t next = in.peek(MaxBits);
    if (const uint16_t entry = fast[next & ((1 << FastBits) - 1)]; entry != 0) {
      in.drop(entry & 15);
      return in.overrun ? -1 : entry >> 4;
    }
    return decodeLong(in, next);
  }

  // A code longer than the table's, bit by bit.
  int decodeLong(BitReader& in, uint32_t next) const {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= MaxBits; ++len) {
      code |= int(next >> (len - 1)) & 1;
      const int count = counts[len];
      if (code - first < count) {
        in.drop(len);
        return in.overrun ? -1 : symbols[size_t(index + code - first)];
      }
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    return -1;
  }
};

constexpr uint16_t LengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t LengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t DistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                       33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                       1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t DistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                       6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The unpacked bytes so far, grown as needed up to the limit: `used` of the vector's bytes hold
// data, the rest is room, cut off when the data is whole.
struct Output {
  std::vector<uint8_t>& bytes;
  size_t start, used, limit;

  Output(std::vector<uint8_t>& out, size_t most) : bytes(out), start(out.size()), used(out.size()), limit(most) {}
  ~Output() { bytes.resize(used); }
  // Room for `count` more bytes; false when they would pass the limit.
  bool room(size_t count) {
    if (count > limit || used > limit - count) return false;
    if (used + count > bytes.size()) bytes.resize(std::min(limit, std::max(2 * bytes.size(), used + count + 4096)));
    return true;
  }
};

// A block's codes up to its end; "" or what is wrong. The bit reader and the output's place are
// copies of its own while it runs: the bytes it writes could alias the originals, which would
// have to be read again from memory after every byte.
std::string codes(BitReader& stream, const Huffman& literals, const Huffman& distances, Output& out) {
  BitReader in = stream;
  size_t used = out.used;
  uint8_t* data = out.bytes.data();
  size_t room = out.bytes.size();
  const auto fits = [&](size_t count) {
    if (used + count <= room) return true;
    out.used = used;
    if (!out.room(count)) return false;
    data = out.bytes.data();
    room = out.bytes.size();
    return true;
  };
  const char* fault = "";
  for (;;) {
    const int symbol = literals.decode(in);
    if (symbol < 0) {
      fault = "a damaged code";
      break;
    }
    if (symbol < 256) {
      if (!fits(1)) {
        fault = "more data than it should hold";
        break;
      }
      data[used++] = uint8_t(symbol);
      continue;
    }
    if (symbol == 256) break;
    if (symbol > 285) {
      fault = "a damaged length";
      break;
    }
    const size_t length = LengthBase[symbol - 257] + size_t(in.bits(LengthExtra[symbol - 257]));
    const int d = distances.decode(in);
    if (d < 0 || d > 29) {
      fault = "a damaged distance";
      break;
    }
    const size_t distance = DistanceBase[d] + size_t(in.bits(DistanceExtra[d]));
    if (in.overrun) {
      fault = "cut short";
      break;
    }
    if (distance > used - out.start) {
      fault = "a reference before the start";
      break;
    }
    if (!fits(length)) {
      fault = "more data than it should hold";
      break;
    }
    uint8_t* to = data + used;
    const uint8_t* from = to - distance;  // may overlap what is being written: byte by byte
    for (size_t i = 0; i < length; ++i) to[i] = from[i];
    used += length;
  }
  out.used = used;
  stream = in;
  return fault;
}

std::string stored(BitReader& in, Output& out) {
  size_t at = in.toByte();
  if (at + 4 > in.size) return "cut short";
  const size_t length = in.data[at] | in.data[at + 1] << 8;
  const size_t check = in.data[at + 2] | in.data[at + 3] << 8;
  at += 4;
  if (length != (~check & 0xFFFF)) return "a damaged stored block";
  if (at + length > in.size) return "cut short";
  if (!out.room(length)) return "more data than it should hold";
  std::copy_n(in.data + at, length, out.bytes.data() + out.used);
  out.used += length;
  in.moveTo(at + length);
  return "";
}

void fixedCodes(Huffman& literals, Huffman& distances) {
  uint8_t lengths[288];
  for (int s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
  literals.build(lengths, 288);
  for (int s = 0; s < 30; ++s) lengths[s] = 5;
  distances.build(lengths, 30);
}

std::string dynamicCodes(BitReader& in, Huffman& literals, Huffman& distances) {
  const int nLiterals = in.bits(5) + 257, nDistances = in.bits(5) + 1, nLengths = in.bits(4) + 4;
  if (nLiterals > 286 || nDistances > 30) return "a damaged code table";
  static constexpr uint8_t Order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  uint8_t lengths[320] = {};
  for (int i = 0; i < nLengths; ++i) lengths[Order[i]] = uint8_t(in.bits(3));
  Huffman lengthCode;
  if (in.overrun || !lengthCode.build(lengths, 19)) return "a damaged code table";
  int n = 0;
  while (n < nLiterals + nDistances) {
    const int symbol = lengthCode.decode(in);
    if (symbol < 0) return "a damaged code table";
    if (symbol < 16) {
      lengths[n++] = uint8_t(symbol);
      continue;
    }
    if (symbol == 16 && n == 0) return "a damaged code table";
    const uint8_t repeated = symbol == 16 ? lengths[n - 1] : 0;
    const int times = symbol == 16 ? 3 + in.bits(2) : symbol == 17 ? 3 + in.bits(3) : 11 + in.bits(7);
    if (n + times > nLiterals + nDistances) return "a damaged code table";
    for (int i = 0; i < times; ++i) lengths[n++] = repeated;
  }
  if (in.overrun || lengths[256] == 0) return "a damaged code table";
  if (!literals.build(lengths, nLiterals) || !distances.build(lengths + nLiterals, nDistances))
    return "a damaged code table";
  return "";
}

}  // namespace

std::string inflateRaw(const uint8_t* data, size_t size, std::vector<uint8_t>& bytes, size_t limit) {
  BitReader in{data, size};
  Output out(bytes, limit);
  for (;;) {
    const int last = in.bits(1), type = in.bits(2);
    if (in.overrun) return "cut short";
    std::string fault;
    if (type == 0) {
      fault = stored(in, out);
    } else if (type == 1 || type == 2) {
      Huffman literals, distances;
      if (type == 1)
        fixedCodes(literals, distances);
      else
        fault = dynamicCodes(in, literals, distances);
      if (fault.empty()) fault = codes(in, literals, distances, out);
    } else {
      fault = "a block of an unknown kind";
    }
    if (!fault.empty()) return fault;
    if (last) return "";
  }
}

std::string inflateZlib(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t limit) {
  if (size < 6) return "cut short";
  if ((data[0] & 0x0F) != 8 || ((data[0] << 8) | data[1]) % 31 != 0 || (data[1] & 0x20)) return "not zlib data";
  const size_t start = out.size();
  if (std::string fault = inflateRaw(data + 2, size - 2, out, limit); !fault.empty()) return fault;
  // The Adler-32 of what was unpacked follows the deflate data; where it ends is not known here,
  // so the last four bytes are taken (PNG's data ends there). The sums are reduced once every
  // 5552 bytes, the most that cannot overflow 32 bits.
  uint32_t a = 1, b = 0;
  for (size_t i = start; i < out.size();) {
    for (const size_t end = std::min(out.size(), i + 5552); i < end; ++i) {
      a += out[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  const uint8_t* tail = data + size - 4;
  const uint32_t expected = uint32_t(tail[0]) << 24 | tail[1] << 16 | tail[2] << 8 | tail[3];
  return (b << 16 | a) == expected ? "" : "a wrong check sum";
}

// Four bytes a step ("slicing by four"): table k gives a byte's effect k bytes further on.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc) {
  static const std::array<std::array<uint32_t, 256>, 4> tables = [] {
    std::array<std::array<uint32_t, 256>, 4> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[0][n] = c;
    }
    for (uint32_t n = 0; n < 256; ++n)
      for (size_t k = 1; k < 4; ++k) t[k][n] = t[0][t[k - 1][n] & 0xFF] ^ (t[k - 1][n] >> 8);
    return t;
  }();
  crc = ~crc;
  size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    crc ^= uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 | uint32_t(data[i + 2]) << 16 | uint32_t(data[i + 3]) << 24;
    crc = tables[3][crc & 0xFF] ^ tables[2][(crc >> 8) & 0xFF] ^ tables[1][(crc >> 16) & 0xFF] ^ tables[0][crc >> 24];
  }
  for (; i < size; ++i) crc = tables[0][(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}
