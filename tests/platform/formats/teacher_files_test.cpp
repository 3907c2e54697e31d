// SPDX-License-Identifier: GPL-3.0-or-later
// The files of a teacher's pack: PNG pictures as libpng writes them and as damage leaves them,
// deflate data as zlib packs it, zip archives, dots files, and a picture made a colouring page
// whose outlines a fill stops at.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <random>

#include "platform/desktop/png_file.h"
#include "platform/formats/colouring_page.h"
#include "platform/formats/dots_file.h"
#include "platform/formats/inflate.h"
#include "platform/formats/png.h"
#include "platform/formats/zip.h"
#include "tests/support/scene_pictures.h"

using namespace platform;

namespace {

std::string Bytes(const std::string& path) {
  std::string bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, n);
    std::fclose(f);
  }
  return bytes;
}

std::optional<RgbPicture> Decode(const std::string& bytes, std::string* fault = nullptr) {
  return decodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), fault);
}

constexpr std::array<uint32_t, 16> Colours = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                              0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                              0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// A test picture: every pixel a colour of its own place.
std::vector<uint32_t> Gradient(int w, int h) {
  std::vector<uint32_t> rgb(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rgb[size_t(y) * w + x] = uint32_t((x * 7) & 255) << 16 | uint32_t((y * 5) & 255) << 8 | uint32_t((x + y) & 255);
  return rgb;
}

TEST(TeacherPng, ReadsTruecolourAndPaletteAsLibpngWritesThem) {
  const std::vector<uint32_t> rgb = Gradient(37, 23);
  ASSERT_TRUE(writePng("truecolour.png", 37, 23, rgb));
  const auto truecolour = Decode(Bytes("truecolour.png"));
  ASSERT_TRUE(truecolour);
  EXPECT_EQ(truecolour->width, 37);
  EXPECT_EQ(truecolour->height, 23);
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 37; ++x) {
      const uint8_t* p = truecolour->at(x, y);
      ASSERT_EQ(uint32_t(p[0]) << 16 | p[1] << 8 | p[2], rgb[size_t(y) * 37 + x]) << x << "," << y;
    }
  std::vector<uint8_t> numbers(19 * 11);
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = uint8_t(i % 16);
  FILE* file = std::fopen("palette.png", "wb");
  ASSERT_TRUE(writePalettePng(file, 19, 11, numbers, Colours));
  std::fclose(file);
  const auto palette = Decode(Bytes("palette.png"));
  ASSERT_TRUE(palette);
  for (size_t i = 0; i < numbers.size(); ++i) {
    const uint8_t* p = palette->rgb.data() + 3 * i;
    ASSERT_EQ(uint32_t(p[0]) << 16 | p[1] << 8 | p[2], Colours[numbers[i]]) << i;
  }
}

// A PNG of every kind libpng writes: each sample a pattern of its place, the alpha running from
// clear to opaque, each filter alone or libpng's choice of them, in rows or Adam7's passes.
struct PngKind {
  int colourType, depth;
  bool interlaced;
  int filters = PNG_ALL_FILTERS;  // the filters libpng may choose from for each row
};

constexpr int KindW = 29, KindH = 19;

int KindSample(int x, int y, int channel, int depth) { return (x * 37 + y * 91 + channel * 53) % (1 << depth); }

std::string WriteKind(const PngKind& kind) {
  const std::string path = "kind.png";
  FILE* file = std::fopen(path.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) return "";
  png_init_io(png, file);
  png_set_IHDR(png, info, KindW, KindH, kind.depth, kind.colourType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, 0, kind.filters);
  if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
    png_color colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = {uint8_t(i * 7), uint8_t(i * 13), uint8_t(i * 29)};
    png_set_PLTE(png, info, colours, 1 << kind.depth);
  }
  png_write_info(png, info);
  const int channels = png_get_channels(png, info);
  std::vector<std::vector<uint8_t>> rows(KindH, std::vector<uint8_t>(png_get_rowbytes(png, info), 0));
  for (int y = 0; y < KindH; ++y)
    for (int x = 0; x < KindW; ++x)
      for (int k = 0; k < channels; ++k) {
        const int v = KindSample(x, y, k, kind.depth), at = (x * channels + k) * kind.depth;
        if (kind.depth == 16)
          rows[y][size_t(at / 8)] = uint8_t(v >> 8), rows[y][size_t(at / 8) + 1] = uint8_t(v);
        else
          rows[y][size_t(at / 8)] |= uint8_t(v << (8 - kind.depth - at % 8));
      }
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  return path;
}

// What the reader makes of pixel (x, y): its samples at 16 bits, laid over white by its alpha.
std::array<int, 3> KindPixel(const PngKind& kind, int x, int y) {
  const int most = (1 << kind.depth) - 1;
  auto wide = [&](int channel) { return KindSample(x, y, channel, kind.depth) * 65535 / most; };
  if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
    const int i = KindSample(x, y, 0, kind.depth);
    return {uint8_t(i * 7), uint8_t(i * 13), uint8_t(i * 29)};
  }
  const bool grey = !(kind.colourType & PNG_COLOR_MASK_COLOR);
  const int alpha = kind.colourType & PNG_COLOR_MASK_ALPHA ? wide(grey ? 1 : 3) : 65535;
  std::array<int, 3> rgb{};
  for (int k = 0; k < 3; ++k)
    rgb[size_t(k)] = int((int64_t(wide(grey ? 0 : k)) * alpha + int64_t(65535) * (65535 - alpha)) / 65535 / 257);
  return rgb;
}

TEST(TeacherPng, ReadsEveryKindAsLibpngWritesIt) {
  const PngKind kinds[] = {
      {PNG_COLOR_TYPE_GRAY, 1, false},
      {PNG_COLOR_TYPE_GRAY, 4, true},
      {PNG_COLOR_TYPE_GRAY, 8, false, PNG_FILTER_SUB},
      {PNG_COLOR_TYPE_GRAY, 16, false, PNG_FILTER_AVG},
      {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, PNG_FILTER_PAETH},
      {PNG_COLOR_TYPE_GRAY_ALPHA, 16, true},
      {PNG_COLOR_TYPE_RGB, 8, true, PNG_FILTER_AVG},
      {PNG_COLOR_TYPE_RGB, 16, false, PNG_FILTER_UP},
      {PNG_COLOR_TYPE_RGBA, 8, false, PNG_FILTER_AVG},
      {PNG_COLOR_TYPE_RGBA, 8, true, PNG_FILTER_PAETH},
      {PNG_COLOR_TYPE_RGBA, 16, false},
      {PNG_COLOR_TYPE_PALETTE, 2, false},
      {PNG_COLOR_TYPE_PALETTE, 8, true, PNG_FILTER_SUB},
  };
  for (const PngKind& kind : kinds) {
    const std::string what = "colour type " + std::to_string(kind.colourType) + ", " + std::to_string(kind.depth) +
                             " bits" + (kind.interlaced ? ", interlaced" : "") + ", filters " +
                             std::to_string(kind.filters);
    const std::string path = WriteKind(kind);
    ASSERT_NE(path, "") << what;
    std::string fault;
    const auto read = Decode(Bytes(path), &fault);
    ASSERT_TRUE(read) << what << ": " << fault;
    for (int y = 0; y < KindH; ++y)
      for (int x = 0; x < KindW; ++x) {
        const uint8_t* p = read->at(x, y);
        ASSERT_EQ((std::array<int, 3>{p[0], p[1], p[2]}), KindPixel(kind, x, y)) << what << " at " << x << "," << y;
      }
  }
}

TEST(TeacherPng, DamageIsAFaultNeverACrash) {
  ASSERT_TRUE(writePng("whole.png", 64, 40, Gradient(64, 40)));
  const std::string whole = Bytes("whole.png");
  std::string fault;
  EXPECT_FALSE(Decode("GIF89a...", &fault));
  EXPECT_EQ(fault, "is not a PNG picture");
  EXPECT_FALSE(Decode(whole.substr(0, whole.size() / 2), &fault));
  EXPECT_EQ(fault, "is cut short");
  std::string flipped = whole;
  flipped[whole.size() / 2] ^= 0x10;
  EXPECT_FALSE(Decode(flipped, &fault));
  EXPECT_EQ(fault, "is damaged (a wrong check sum)");
  // Every cut and every flipped byte either decodes or is refused (the fuzzer goes further).
  for (size_t at = 8; at < whole.size(); at += 7) {
    std::string bad = whole;
    bad[at] = char(bad[at] + 1);
    Decode(bad);
    Decode(whole.substr(0, at));
  }
}

TEST(TeacherPng, RefusesAPictureTooLargeBeforeReadingItsPixels) {
  // A header claiming 30000 x 30000 pixels in a file of a few bytes.
  std::string png = "\x89PNG\r\n\x1a\n";
  const uint8_t ihdr[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30, 8, 2, 0, 0, 0};
  png.append(reinterpret_cast<const char*>(ihdr), sizeof ihdr);
  const uint32_t crc = crc32(ihdr + 4, 17);
  for (int shift = 24; shift >= 0; shift -= 8) png += char(crc >> shift);
  std::string fault;
  EXPECT_FALSE(Decode(png, &fault));
  EXPECT_EQ(fault, "is too large (at most 8000 pixels a side)");
}

std::string Chunk(const std::string& type, const std::string& body) {
  std::string chunk;
  for (int shift = 24; shift >= 0; shift -= 8) chunk += char(body.size() >> shift);
  const std::string named = type + body;
  const uint32_t crc = crc32(0, reinterpret_cast<const uint8_t*>(named.data()), uInt(named.size()));
  chunk += named;
  for (int shift = 24; shift >= 0; shift -= 8) chunk += char(crc >> shift);
  return chunk;
}

// An 8-bit grey picture, its top row black and the rest grey 5, with a transparent key.
std::string GreyWithKey(int key) {
  std::string rows;
  for (int y = 0; y < 4; ++y) rows += '\0' + std::string(16, char(y == 0 ? 0 : 5));
  std::string packed(compressBound(uLong(rows.size())), '\0');
  uLongf packedSize = packed.size();
  compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
           uLong(rows.size()));
  packed.resize(packedSize);
  const std::string header("\0\0\0\x10\0\0\0\x04\x08\0\0\0\0", 13);
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("tRNS", {char(key >> 8), char(key)}) +
         Chunk("IDAT", packed) + Chunk("IEND", "");
}

TEST(TeacherPng, AGreyKeyMakesItsPixelsPaperAndAKeyPastTheDepthNone) {
  struct Case {
    int key;
    int top;
    int below;
  } cases[] = {{0, 255, 5}, {5, 0, 255}, {44436, 0, 5}};
  for (const Case& c : cases) {
    std::string fault;
    const auto read = Decode(GreyWithKey(c.key), &fault);
    ASSERT_TRUE(read) << c.key << ": " << fault;
    EXPECT_EQ(read->at(3, 0)[0], c.top) << c.key;
    EXPECT_EQ(read->at(3, 2)[0], c.below) << c.key;
  }
}

// zlib's deflate at every level and strategy, of data with long and short repeats: ours unpacks it whole.
TEST(TeacherInflate, UnpacksWhatZlibPacks) {
  std::mt19937 random(5);
  std::vector<uint8_t> data;
  for (int i = 0; i < 200000; ++i) data.push_back(i % 1000 < 600 ? uint8_t(i % 7) : uint8_t(random() % 40));
  for (int level : {0, 1, 6, 9})
    for (int strategy : {Z_DEFAULT_STRATEGY, Z_FIXED, Z_HUFFMAN_ONLY}) {
      std::vector<uint8_t> packed(compressBound(data.size()) + 64);
      z_stream z{};
      ASSERT_EQ(deflateInit2(&z, level, Z_DEFLATED, -15, 8, strategy), Z_OK);
      z.next_in = data.data();
      z.avail_in = uInt(data.size());
      z.next_out = packed.data();
      z.avail_out = uInt(packed.size());
      ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
      packed.resize(z.total_out);
      deflateEnd(&z);
      std::vector<uint8_t> out;
      EXPECT_EQ(inflateRaw(packed.data(), packed.size(), out, data.size()), "") << level << " " << strategy;
      EXPECT_EQ(out, data) << level << " " << strategy;
      out.clear();
      EXPECT_NE(inflateRaw(packed.data(), packed.size(), out, data.size() - 1), "") << "the limit holds";
      out.clear();
      EXPECT_NE(inflateRaw(packed.data(), packed.size() / 2, out, data.size()), "") << "cut short";
    }
}

// A zip archive of stored and deflated entries, as zip tools write one.
struct ZipFile {
  std::string name, bytes;
  bool deflated;
};

std::string MakeZip(const std::vector<ZipFile>& files) {
  std::string out, directory;
  auto put = [](std::string& to, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) to += char(value >> (8 * i));
  };
  for (const ZipFile& f : files) {
    std::string data = f.bytes;
    if (f.deflated) {
      std::vector<uint8_t> packed(compressBound(f.bytes.size()) + 64);
      z_stream z{};
      deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(f.bytes.data()));
      z.avail_in = uInt(f.bytes.size());
      z.next_out = packed.data();
      z.avail_out = uInt(packed.size());
      deflate(&z, Z_FINISH);
      data.assign(reinterpret_cast<char*>(packed.data()), z.total_out);
      deflateEnd(&z);
    }
    const uint32_t crc = crc32(reinterpret_cast<const uint8_t*>(f.bytes.data()), f.bytes.size());
    const uint32_t offset = uint32_t(out.size()), method = f.deflated ? 8 : 0;
    put(out, 0x04034b50, 4), put(out, 20, 2), put(out, 0, 2), put(out, method, 2), put(out, 0, 4), put(out, crc, 4);
    put(out, uint32_t(data.size()), 4), put(out, uint32_t(f.bytes.size()), 4), put(out, uint32_t(f.name.size()), 2),
        put(out, 0, 2);
    out += f.name + data;
    put(directory, 0x02014b50, 4), put(directory, 20, 2), put(directory, 20, 2), put(directory, 0, 2);
    put(directory, method, 2), put(directory, 0, 4), put(directory, crc, 4), put(directory, uint32_t(data.size()), 4);
    put(directory, uint32_t(f.bytes.size()), 4), put(directory, uint32_t(f.name.size()), 2), put(directory, 0, 2);
    put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 4), put(directory, offset, 4);
    directory += f.name;
  }
  const uint32_t start = uint32_t(out.size());
  out += directory;
  put(out, 0x06054b50, 4), put(out, 0, 4), put(out, uint32_t(files.size()), 2), put(out, uint32_t(files.size()), 2);
  put(out, uint32_t(directory.size()), 4), put(out, start, 4), put(out, 0, 2);
  return out;
}

ZipArchive Read(const std::string& zip) { return readZip(reinterpret_cast<const uint8_t*>(zip.data()), zip.size()); }

TEST(TeacherZip, ReadsStoredAndDeflatedEntriesAndNamesEveryBadOne) {
  const std::string dots = "10 10\n20 20\n", picture(5000, 'x');
  const ZipArchive archive = Read(MakeZip({{"A.dots", dots, false},
                                           {"A.png", picture, true},
                                           {"../B.png", "x", false},
                                           {"/etc/C.png", "x", false},
                                           {"a\\b.png", "x", false},
                                           {"folder/", "", false}}));
  ASSERT_EQ(archive.fault, "");
  ASSERT_EQ(archive.entries.size(), 5u);  // the folder is no file
  EXPECT_EQ(std::string(archive.entries[0].bytes.begin(), archive.entries[0].bytes.end()), dots);
  EXPECT_EQ(std::string(archive.entries[1].bytes.begin(), archive.entries[1].bytes.end()), picture);
  for (size_t i = 2; i < 5; ++i) EXPECT_EQ(archive.entries[i].fault, "has a name that leaves the pack") << i;
  std::string bad = MakeZip({{"A.dots", dots, false}});
  bad[30 + 6] ^= 1;  // a byte of the file's data
  EXPECT_EQ(Read(bad).entries.at(0).fault, "is damaged (a wrong check sum)");
  EXPECT_EQ(Read("not a zip at all, not even close to one").fault, "is not a zip archive");
  const std::string whole = MakeZip({{"A.dots", dots, true}, {"A.png", picture, true}});
  for (size_t cut = 0; cut < whole.size(); ++cut) Read(whole.substr(0, cut));  // never a crash
}

TEST(TeacherZip, EntriesThatWouldUnpackPastTheWholeLimitAreTooLarge) {
  const std::string zeros(3000, '\0');  // packs to a few bytes: a shared archive may claim much more
  const std::string zip = MakeZip({{"A.png", zeros, true}, {"B.png", zeros, true}, {"C.png", zeros, true}});
  const ZipArchive archive = readZip(reinterpret_cast<const uint8_t*>(zip.data()), zip.size(), 7000);
  ASSERT_EQ(archive.entries.size(), 3u);
  EXPECT_EQ(archive.entries[0].fault, "");
  EXPECT_EQ(archive.entries[1].fault, "");
  EXPECT_EQ(archive.entries[2].fault, "is too large");
  EXPECT_TRUE(archive.entries[2].bytes.empty());
}

TEST(TeacherDots, ReadsDotsAndNamesTheLineThatIsWrong) {
  struct Case {
    std::string text, fault;
    size_t dots;
  };
  std::string fifty, fiftyOne;
  for (int k = 0; k < 50; ++k) fifty += std::to_string(k) + " " + std::to_string(2 * k) + "\n";
  fiftyOne = fifty + "1 1\n";
  const Case cases[] = {
      {"# a cat\n10 20  # the ear\n\n30 40\r\n", "", 2},
      {"\xEF\xBB\xBF"
       "1 2\n3 4\n",
       "", 2},
      {fifty, "", 50},
      {fiftyOne, "has more than 50 dots", 0},
      {"10 20\n", "has fewer than 2 dots", 0},
      {"10 20\n10,20\n", "line 2 is not \"x y\", two whole numbers", 0},
      {"10 20\n-3 4\n", "line 2 is not \"x y\", two whole numbers", 0},
      {"10 20\n3 4 5\n", "line 2 is not \"x y\", two whole numbers", 0},
  };
  for (const Case& c : cases) {
    std::string fault;
    const auto dots = readDots(c.text, &fault);
    EXPECT_EQ(fault, c.fault) << c.text;
    EXPECT_EQ(dots ? dots->size() : 0, c.dots) << c.text;
  }
  const auto read = readDots(writeDots({{1, 2}, {30, 40}}, "heading"), nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ((*read)[1].x, 30);
}

// The 4-connected region of non-black pixels around (x, y) of the page, as a fill colours it.
std::vector<bool> FillFrom(const ColouringPage& page, int w, int h, int x, int y) {
  std::vector<bool> filled(size_t(w) * h, false);
  std::vector<std::pair<int, int>> stack{{x, y}};
  while (!stack.empty()) {
    auto [px, py] = stack.back();
    stack.pop_back();
    if (px < 0 || py < 0 || px >= w || py >= h || filled[size_t(py) * w + px] || page.pixels[size_t(py) * w + px] == 0)
      continue;
    filled[size_t(py) * w + px] = true;
    stack.insert(stack.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
  }
  return filled;
}

constexpr int AreaW = 402, AreaH = 285;
constexpr double Aspect = (3.0 / 350) / (4.0 / 640);

// Scans shrunk a little and a lot, and one grown: a stroke's gap and the part of its ends that
// thinning takes differ with the scale, and every outline must still close.
TEST(TeacherColouringPage, AGreyScanGivesClosedOutlinesAndWhitePaperAtAnySize) {
  for (auto [width, height] : {std::pair{200, 250}, {600, 750}, {900, 1100}, {2000, 2000}}) {
    const RgbPicture scan = scene::GreyScan(width, height);
    const ColouringPage page = makeColouringPage(scan, AreaW, AreaH, Aspect, Colours);
    EXPECT_TRUE(page.hasOutline) << width << "x" << height;
    const PictureFit& fit = page.fit;
    // The head's middle, an eye's middle and the paper's corner are apart, although the strokes had gaps.
    const int headX = fit.screenX(width / 2), headY = fit.screenY(int(height * 0.55) + height / 8);
    const std::vector<bool> head = FillFrom(page, AreaW, AreaH, headX, headY);
    EXPECT_TRUE(head[size_t(headY) * AreaW + headX]) << width << "x" << height;
    EXPECT_FALSE(head[size_t(fit.top + 2) * AreaW + fit.left + 2])
        << "a fill of the head leaks out, " << width << "x" << height;
    const double s = std::min(width, height) / 2.6;
    const int eyeX = fit.screenX(int(width / 2.0 + s * 0.4)), eyeY = fit.screenY(int(height * 0.55 - s * 0.15));
    EXPECT_FALSE(head[size_t(eyeY) * AreaW + eyeX]) << "a fill of the head colours an eye, " << width << "x" << height;
    // Both sides of the unevenly lit paper, and the eye, are white.
    EXPECT_EQ(page.pixels[size_t(fit.top + 3) * AreaW + fit.left + 3], 15);
    EXPECT_EQ(page.pixels[size_t(fit.top + 3) * AreaW + fit.left + fit.width - 4], 15);
    EXPECT_EQ(page.pixels[size_t(eyeY) * AreaW + eyeX], 15) << width << "x" << height;
  }
}

// A drawing as a drawing program makes one: a black ring for a face with two filled dots for its
// eyes, on white. The dots stay dots, where thinning would leave a speck of each.
TEST(TeacherColouringPage, ADrawingKeepsItsFilledDots) {
  RgbPicture face{800, 600, std::vector<uint8_t>(800 * 600 * 3, 255)};
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const double ring = std::abs(std::hypot(x - 400.0, y - 300.0) - 250);
      const bool eye = std::hypot(x - 320.0, y - 240.0) < 7 || std::hypot(x - 480.0, y - 240.0) < 7;
      if (ring < 3 || eye) std::fill_n(face.rgb.begin() + 3 * (size_t(y) * 800 + x), 3, uint8_t(0));
    }
  const ColouringPage page = makeColouringPage(face, AreaW, AreaH, Aspect, Colours);
  const PictureFit& fit = page.fit;
  for (const int eyeX : {320, 480})
    EXPECT_EQ(page.pixels[size_t(fit.screenY(240)) * AreaW + fit.screenX(eyeX)], 0) << "the eye at " << eyeX;
  const std::vector<bool> inside = FillFrom(page, AreaW, AreaH, fit.screenX(400), fit.screenY(400));
  EXPECT_FALSE(inside[size_t(fit.top + 2) * AreaW + fit.left + 2]) << "a fill of the face leaks out";
}

TEST(TeacherColouringPage, APhotoGivesShapesAFillStopsAt) {
  const RgbPicture photo = scene::Photo(1600, 1200);
  const ColouringPage page = makeColouringPage(photo, AreaW, AreaH, Aspect, Colours);
  EXPECT_TRUE(page.hasOutline);
  // The sun, the house and the grass are each a fill of their own.
  const PictureFit& fit = page.fit;
  const int sunX = fit.screenX(int(1600 * 0.78)), sunY = fit.screenY(int(1200 * 0.22));
  const std::vector<bool> sun = FillFrom(page, AreaW, AreaH, sunX, sunY);
  EXPECT_TRUE(sun[size_t(sunY) * AreaW + sunX]);
  EXPECT_FALSE(sun[size_t(fit.screenY(1100)) * AreaW + fit.screenX(1500)]) << "the sun's fill reaches the grass";
  EXPECT_FALSE(sun[size_t(fit.screenY(700)) * AreaW + fit.screenX(500)]) << "the sun's fill reaches the house";
}

TEST(TeacherColouringPage, APictureIsShownWholeAtItsOwnAspect) {
  struct Case {
    int width, height, shownWidth, shownHeight;
  };
  // At the 4:3 look a screen pixel is 480/350 times as tall as wide: a square is 391 x 285.
  const Case cases[] = {{2000, 2000, 391, 285}, {1600, 1200, 402, 220}, {100, 1000, 39, 285}, {4, 3, 402, 220}};
  for (const Case& c : cases) {
    const PictureFit fit = fitPicture(c.width, c.height, AreaW, AreaH, Aspect);
    EXPECT_EQ(fit.width, c.shownWidth) << c.width << "x" << c.height;
    EXPECT_EQ(fit.height, c.shownHeight) << c.width << "x" << c.height;
    EXPECT_EQ(fit.left, (AreaW - fit.width) / 2);
    // The last pixel is shown at the right edge, in the middle of the screen pixels it covers.
    EXPECT_LE(fit.screenX(c.width - 1), fit.left + fit.width - 1);
    EXPECT_GE(fit.screenX(c.width - 1), fit.left + fit.width - 1 - fit.width / c.width);
  }
}

TEST(TeacherColouringPage, APlainPictureHasNoUsableOutline) {
  RgbPicture plain{300, 200, std::vector<uint8_t>(300 * 200 * 3, 230)};
  EXPECT_FALSE(makeColouringPage(plain, AreaW, AreaH, Aspect, Colours).hasOutline);
}

}  // namespace
