/*
 * Runs the panel's scan command against a SANE test device and follows the page into the record's
 * item. The cases cover where the resolution comes from, the reduction to a print size, the choice
 * between several scanners, and failures. The device is created before the command runs and lives
 * until the checks are done. Results are read from the stored item, the message boxes and the list
 * of changes.
 */
#include "ImageTesting.h"

#include "framework/controls/image/PictureMatrix.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "SaneTestDevice.h"
#include "Shots.h"

#include <gtest/gtest.h>

namespace {

TEST(KXImageScanTest, ScansAPageIntoTheFileItemAtTheRequestedResolution) {
  // Sizes are millimetres / 25.4 * dpi, cut to whole pixels: at 150 dpi, 80 mm gives 472.4, so
  // 472, and 100 mm gives 590.5, so 590. In the last case 4 cm at 100 dpi is 157 pixels, which
  // limits the longer side; the other becomes 157 * 0.8 = 125.
  const struct {
    const char* what;
    int dpi;
    // Zero means that no handler is installed, so the host gives no answer.
    int askedDpi;
    int printWidth;
    QSize stored;
    int storedDpi;
  } cases[] = {
      // SANE's test page is 80 x 100 mm.
      {"150 dpi when neither the panel nor its host gives one", 0, 0, 0, QSize(472, 590), 150},
      {"the panel's resolution", 100, 0, 0, QSize(314, 393), 100},
      {"the host's resolution", 0, 75, 0, QSize(236, 295), 75},
      {"reduced to the print size", 100, 0, 4, QSize(125, 157), 100},
  };
  for (const auto& c : cases) {
    SaneTestDevice device(1);
    ImageFixture fixture;
    fixture.image->ResolutionDPI = c.dpi;
    // One number serves both sides, so the print size is a square that the page must fit into.
    fixture.image->PictureWidth = c.printWidth;
    fixture.image->PictureHeight = c.printWidth;
    if (c.askedDpi)
      fixture.image->OnGetPictureMatrix = [&c](TKXImage*, TPictureMatrix& matrix) { matrix.Resolution = c.askedDpi; };
    AnsiString converted;
    fixture.image->OnConvert = [&converted](TPicture&, AnsiString& name, TKXImage*) { converted = name; };
    fixture.Show();
    fixture.image->RunCommand(TKXImage::icScan);
    EXPECT_TRUE(fixture.Boxes().empty()) << c.what;
    EXPECT_EQ(fixture.Item()->FileName(), "ScanImg.jpg") << c.what;
    EXPECT_EQ(converted, "ScanImg.jpg") << c.what << ": the host converts a scan";
    const TPicture stored = ItemPicture(fixture.Item());
    EXPECT_EQ(stored.Kind, TPictureKind::pkJpeg) << c.what;
    EXPECT_EQ(stored.Image.size(), c.stored) << c.what;
    // Qt keeps whole dots per metre, so turning them back into dots per inch is slightly off: 75
    // dpi is stored as 2953, which gives 75.006.
    EXPECT_NEAR(stored.Image.dotsPerMeterX() * 0.0254, c.storedDpi, 0.5) << c.what << ": the picture carries its resolution";
    EXPECT_FALSE(fixture.image->GetPicture()->Empty()) << c.what;
    EXPECT_EQ(fixture.changes, std::vector<QObject*>{fixture.image}) << c.what;
    if (c.dpi == 0 && c.askedDpi == 0) {
      EXPECT_TRUE(SaveShot(fixture.form->grab(), "taxaro_image_scan.png"));
    }
  }
}

TEST(KXImageScanTest, SeveralScannersLetTheUserChooseOne) {
  SaneTestDevice device(2);
  ImageFixture fixture;
  std::vector<AnsiString> offered;
  // The chooser answers with an index from 0, so 1 takes the second scanner; -1 below means that
  // none was chosen.
  SetScannerChooser([&offered](const std::vector<AnsiString>& scanners) {
    offered = scanners;
    return 1;
  });
  fixture.image->RunCommand(TKXImage::icScan);
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_NE(offered[1].find("test:1"), AnsiString::npos);
  EXPECT_EQ(fixture.Item()->FileName(), "ScanImg.jpg");

  ImageFixture refused;
  SetScannerChooser([](const std::vector<AnsiString>&) { return -1; });
  refused.image->RunCommand(TKXImage::icScan);
  EXPECT_EQ(refused.Boxes(), std::vector<AnsiString>{"Upozornění: Žádný skener nebyl vybrán."_cp});
  EXPECT_TRUE(refused.Item()->IsEmpty());
}

TEST(KXImageScanTest, ScannerProblemsAreToldAndTheDataIsKept) {
  const struct {
    // The scanner options alone cause each failure; the device count stays at one.
    const char* what;
    int devices;
    std::string options;
    const char* box;
  } cases[] = {
      {"no scanner", 1, SaneTestDevice::NoBackend(), "Upozornění: Není nainstalovaný žádný skener."_cp},
      {"the scan fails", 1, "read-status-code \"SANE_STATUS_IO_ERROR\"", "Upozornění: Dokument se nepodařilo naskenovat"_cp},
      {"the feeder is empty", 1, "read-status-code \"SANE_STATUS_NO_DOCS\"", "Upozornění: Dokument se nepodařilo naskenovat"_cp},
  };
  for (const auto& c : cases) {
    SaneTestDevice device(c.devices, c.options);
    ImageFixture fixture;
    // The item starts filled, so a failed scan that cleared or replaced it would be noticed.
    PutInItem(fixture.Item(), "puvodni.jpg", Bytes(Photo(40, 30)));
    fixture.image->RunCommand(TKXImage::icScan);
    // Comparing the whole list also proves that the user is told once, not twice.
    EXPECT_EQ(fixture.Boxes(), std::vector<AnsiString>{c.box}) << c.what;
    EXPECT_EQ(fixture.Item()->FileName(), "puvodni.jpg") << c.what;
    EXPECT_TRUE(fixture.changes.empty()) << c.what;
  }
}

}  // namespace
