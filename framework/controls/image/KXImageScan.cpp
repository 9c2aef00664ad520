/*
 * Brings scanned pages into the panel, unless the host's OnImageScan takes over. ScanWithScanner
 * picks a source, asking the user only when there are several, then sets resolution and colour and
 * starts the scan. Each image handed to the callback becomes a JPEG and goes through UpdateImage,
 * so it is stored as well as shown. Setup and scanning have separate warnings.
 */
#include "KXImage.h"

#include "KXImageDialogs.h"
#include "KXImageMessages.h"

#include "platform/image/PictureWriter.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/scan/Scanner.h"

#include <cmath>
#include <vector>

namespace {

// The resolution requested when neither the panel nor its host gives one.
constexpr int kDefaultScanResolution = 150;

// An inch is 0.0254 metres: 150 dots per inch give 5905.5, rounded to 5906.
int DotsPerMeter(double dotsPerInch) { return int(std::lround(dotsPerInch / 0.0254)); }

// The scanned page as a JPEG picture that carries the resolutions it was scanned at.
TPicture JpegOfScan(const TScannedImage& scanned) {
  TPicture picture{scanned.Image, TPictureKind::pkJpeg};
  // A resolution of zero or less counts as unknown and leaves the image's own value in place.
  if (scanned.XResolution > 0) picture.Image.setDotsPerMeterX(DotsPerMeter(scanned.XResolution));
  if (scanned.YResolution > 0) picture.Image.setDotsPerMeterY(DotsPerMeter(scanned.YResolution));
  return ToJpegPicture(picture);
}

}  // namespace

void TKXImage::Scan() {
  if (OnImageScan) return OnImageScan(this);
  ScanWithScanner();
}

void TKXImage::ScanWithScanner() {
  TScanner scanner;
  if (!scanner.IsConfigured())
    ShowImageInformation("Skenování se nezadřilo, žádný skener nebyl nakonfigurován."_cp);
  const std::vector<TScannerSource> sources = scanner.GetSources();
  if (sources.empty()) return ShowImageInformation("Není nainstalovaný žádný skener."_cp);
  std::size_t chosen = 0;
  if (sources.size() > 1) {
    std::vector<AnsiString> names;
    for (const TScannerSource& source : sources) names.push_back(source.Description + " (" + source.Name + ")");
    const int index = ChooseScanner(names);
    // An installed chooser may answer any number, so an index past the end is treated as no
    // choice.
    if (index < 0 || std::size_t(index) >= sources.size()) return ShowImageInformation("Žádný skener nebyl vybrán."_cp);
    chosen = std::size_t(index);
  }
  try {
    scanner.SelectSource(sources[chosen].Name);
    ObtainResolution();
    // Read only after ObtainResolution; a value still 0 then selects the default of 150.
    const double resolution = ResolutionDPI != 0 ? ResolutionDPI : kDefaultScanResolution;
    scanner.SetResolution(resolution, resolution);
    scanner.SetTrueColor();
  } catch (const EScanError&) {
    return ShowImageWarning("Došlo k neidentifikovatelnému problému při inicializaci skeneru."_cp);
  }
  try {
    scanner.Acquire([this](const TScannedImage& scanned) { UpdateImage(JpegOfScan(scanned), "ScanImg.jpg", true); });
  } catch (const std::exception&) {
    return ShowImageWarning("Dokument se nepodařilo naskenovat"_cp);
  }
  if (displayed_.Empty()) ShowImageWarning("Dokument se nepodařilo naskenovat"_cp);
}
