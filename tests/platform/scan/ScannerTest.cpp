/*
 * Runs the scanner class against SANE's test backend, which SaneTestDevice sets up with a number
 * of devices and their options. A scan goes from choosing a source through resolution and colour
 * to Acquire, which hands each page to a callback. The device is created before the scanner in
 * each test and so outlives it.
 */
#include "platform/scan/Scanner.h"

#include "SaneTestDevice.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<TScannedImage> ScanWith(TScanner& scanner, const char* source, double resolution, bool colour) {
  scanner.SelectSource(source);
  scanner.SetResolution(resolution, resolution);
  // Colour is only ever switched on; without this call the source keeps its own mode, which the
  // grey case relies on.
  if (colour) scanner.SetTrueColor();
  std::vector<TScannedImage> images;
  scanner.Acquire([&images](const TScannedImage& image) { images.push_back(image); });
  return images;
}

// Compares the channels of each pixel, so a grey page passes even when it is stored in a colour
// format.
bool IsGrey(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)) return false;
    }
  return true;
}

TEST(ScannerTest, ListsTheConfiguredSourcesAndNoneWithoutABackend) {
  {
    SaneTestDevice device(2);
    TScanner scanner;
    EXPECT_TRUE(scanner.IsConfigured());
    // A set makes the comparison independent of the order in which sources are listed.
    std::set<AnsiString> names;
    for (const TScannerSource& source : scanner.GetSources()) names.insert(source.Name);
    EXPECT_EQ(names, (std::set<AnsiString>{"test:0", "test:1"}));
  }
  {
    SaneTestDevice device(1, SaneTestDevice::NoBackend());
    TScanner scanner;
    EXPECT_TRUE(scanner.GetSources().empty());
  }
}

// The expected sizes are millimetres turned into pixels and cut to whole ones: 80 / 25.4 * 150 =
// 472.4 gives 472, and 100 / 25.4 * 150 = 590.6 gives 590.
TEST(ScannerTest, ScansOnePageInTrueColourAtTheRequestedResolution) {
  const struct {
    const char* what;
    const char* options;
    double resolution;
    bool colour;
    int width, height;
    bool grey;
    double taken;
  } cases[] = {
      // The test page is 80 x 100 mm.
      {"true colour at 150 dpi", "", 150, true, 472, 590, false, 150},
      {"the source's grey when colour is not asked for", "", 150, false, 472, 590, true, 150},
      {"true colour from a three-pass scanner", "three-pass true", 100, true, 314, 393, false, 100},
      {"sixteen bits a channel are taken as eight", "depth 16", 75, true, 236, 295, false, 75},
  };
  for (const auto& c : cases) {
    SaneTestDevice device(1, c.options);
    TScanner scanner;
    const std::vector<TScannedImage> images = ScanWith(scanner, "test:0", c.resolution, c.colour);
    ASSERT_EQ(images.size(), 1u) << c.what;
    EXPECT_EQ(images[0].Image.size(), QSize(c.width, c.height)) << c.what;
    EXPECT_EQ(IsGrey(images[0].Image), c.grey) << c.what;
    EXPECT_DOUBLE_EQ(images[0].XResolution, c.taken) << c.what;
    EXPECT_DOUBLE_EQ(images[0].YResolution, c.taken) << c.what;
  }
}

TEST(ScannerTest, FailuresSayWhetherTheyCameWhilePreparingOrScanning) {
  {
    SaneTestDevice device(1);
    TScanner scanner;
    try {
      scanner.SelectSource("test:7");
      // Unlike FAIL, ADD_FAILURE does not leave the test, so the checks below still run.
      ADD_FAILURE() << "a source that is not there opened";
    } catch (const EScanError& error) {
      EXPECT_EQ(error.Stage, EScanError::ssPrepare);
    }
    // The failed selection leaves no source behind, so Acquire must raise instead of scanning.
    std::vector<TScannedImage> images;
    EXPECT_THROW(scanner.Acquire([&images](const TScannedImage& image) { images.push_back(image); }), EScanError)
        << "no source selected";
  }
  {
    // The backend opens normally and fails only on reading, so the error must carry the scanning
    // stage and no partial page may reach the callback.
    SaneTestDevice device(1, "read-status-code \"SANE_STATUS_IO_ERROR\"");
    TScanner scanner;
    scanner.SelectSource("test:0");
    scanner.SetTrueColor();
    int delivered = 0;
    try {
      scanner.Acquire([&delivered](const TScannedImage&) { ++delivered; });
      ADD_FAILURE() << "a failing read gave a page";
    } catch (const EScanError& error) {
      EXPECT_EQ(error.Stage, EScanError::ssAcquire);
    }
    EXPECT_EQ(delivered, 0);
  }
}

}  // namespace
