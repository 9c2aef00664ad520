/*
 * Checks how raw SANE frames become an image. Each test describes a frame by its parameters and
 * bytes, hands both to PutFrame and looks at the pixels, or at the refusal and its reason. The
 * page is passed in and out, so that the frames of a three-pass scan can gather in one image.
 */
#include "platform/scan/SaneFrames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A frame is the last one unless stated otherwise; only the earlier passes of a three-pass scan
// say false.
SANE_Parameters Parameters(SANE_Frame format, int depth, int pixels, int lines, int bytesPerLine, bool last = true) {
  SANE_Parameters p{};
  p.format = format;
  p.last_frame = last ? SANE_TRUE : SANE_FALSE;
  p.depth = depth;
  p.pixels_per_line = pixels;
  p.lines = lines;
  p.bytes_per_line = bytesPerLine;
  return p;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes += char(value);
  return bytes;
}

// Samples are stored in the byte order of the machine, as SANE delivers them.
std::string Samples16(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) {
    const std::uint16_t sample = std::uint16_t(value);
    bytes.append(reinterpret_cast<const char*>(&sample), 2);
  }
  return bytes;
}

// Each case gives a page of 2 x 1 pixels. Sixteen-bit samples keep their high byte: 0x1200 gives
// 18 and 0x8000 gives 128. In line art 0x80 has only its top bit set, so the first pixel is black
// and the second white. The padded line has 4 bytes for 2 pixels, and both 99s are skipped. With
// lines at -1 the height comes from the data: 2 bytes at 2 a line make one row.
TEST(SaneFramesTest, EachFrameKindGivesItsPixels) {
  const struct {
    const char* what;
    SANE_Parameters parameters;
    std::string bytes;
    QRgb first, second;
  } cases[] = {
      {"grey, eight bits", Parameters(SANE_FRAME_GRAY, 8, 2, 1, 2), Bytes({10, 200}), qRgb(10, 10, 10), qRgb(200, 200, 200)},
      {"colour, eight bits", Parameters(SANE_FRAME_RGB, 8, 2, 1, 6), Bytes({255, 0, 0, 0, 0, 255}), qRgb(255, 0, 0),
       qRgb(0, 0, 255)},
      {"colour, sixteen bits", Parameters(SANE_FRAME_RGB, 16, 2, 1, 12), Samples16({0xFF00, 0x1200, 0, 0, 0x8000, 0xFFFF}),
       qRgb(255, 18, 0), qRgb(0, 128, 255)},
      {"line art: a set bit is black", Parameters(SANE_FRAME_GRAY, 1, 2, 1, 1), Bytes({0x80}), qRgb(0, 0, 0),
       qRgb(255, 255, 255)},
      {"a padded line", Parameters(SANE_FRAME_GRAY, 8, 2, 1, 4), Bytes({1, 2, 99, 99}), qRgb(1, 1, 1), qRgb(2, 2, 2)},
      {"a hand scanner's unknown length", Parameters(SANE_FRAME_GRAY, 8, 2, -1, 2), Bytes({5, 6}), qRgb(5, 5, 5),
       qRgb(6, 6, 6)},
  };
  for (const auto& c : cases) {
    QImage page;
    std::string reason;
    ASSERT_TRUE(PutFrame(c.parameters, c.bytes, page, reason)) << c.what << ": " << reason;
    EXPECT_EQ(page.size(), QSize(2, 1)) << c.what;
    EXPECT_EQ(page.pixel(0, 0), c.first) << c.what;
    EXPECT_EQ(page.pixel(1, 0), c.second) << c.what;
  }
}

TEST(SaneFramesTest, AThreePassScanFillsOneChannelAFrame) {
  // The page starts as a null image; the first frame gives it its size, and later ones must fit it
  // and change only their own channel.
  QImage page;
  std::string reason;
  ASSERT_TRUE(PutFrame(Parameters(SANE_FRAME_RED, 8, 1, 1, 1, false), Bytes({200}), page, reason));
  ASSERT_TRUE(PutFrame(Parameters(SANE_FRAME_GREEN, 8, 1, 1, 1, false), Bytes({100}), page, reason));
  ASSERT_TRUE(PutFrame(Parameters(SANE_FRAME_BLUE, 8, 1, 1, 1), Bytes({50}), page, reason));
  EXPECT_EQ(page.pixel(0, 0), qRgb(200, 100, 50));
  EXPECT_FALSE(PutFrame(Parameters(SANE_FRAME_BLUE, 8, 2, 1, 2), Bytes({50, 50}), page, reason))
      << "a frame of another size";
}

// The sizes are checked against each other: two RGB pixels need 6 bytes but the line has 5; three
// lines of 2 need 6 bytes but 4 came; and one byte at 2 a line makes no whole line when the length
// is unknown.
TEST(SaneFramesTest, RefusesFramesItCannotRead) {
  const struct {
    const char* what;
    SANE_Parameters parameters;
    std::string bytes;
  } cases[] = {
      {"four bits", Parameters(SANE_FRAME_GRAY, 4, 2, 1, 1), Bytes({0})},
      {"a line shorter than its pixels", Parameters(SANE_FRAME_RGB, 8, 2, 1, 5), Bytes({0, 0, 0, 0, 0})},
      {"fewer bytes than its lines", Parameters(SANE_FRAME_GRAY, 8, 2, 3, 2), Bytes({1, 2, 3, 4})},
      {"no pixels", Parameters(SANE_FRAME_GRAY, 8, 0, 1, 0), Bytes({})},
      {"no lines at all", Parameters(SANE_FRAME_GRAY, 8, 2, -1, 2), Bytes({1})},
      {"too wide", Parameters(SANE_FRAME_GRAY, 8, kMaxScanSide + 1, 1, kMaxScanSide + 1), Bytes({})},
      {"an unknown frame", Parameters(SANE_Frame(9), 8, 1, 1, 1), Bytes({1})},
  };
  for (const auto& c : cases) {
    // A new page for each case makes sure that the refusal comes from the frame and not from an
    // earlier page's size.
    QImage page;
    std::string reason;
    EXPECT_FALSE(PutFrame(c.parameters, c.bytes, page, reason)) << c.what;
    EXPECT_FALSE(reason.empty()) << c.what;
  }
}

}  // namespace
