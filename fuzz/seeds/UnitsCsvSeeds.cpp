// The units overview as the recapitulation exports it, edited as a spreadsheet would leave it,
// and cut short.
#include "SeedFolder.h"
#include "UnitsCsvSample.h"

#include "appraisal/sections/recap/UnitsCsv.h"
#include "platform/rtl/files/Stream.h"

#include <string>

void WriteUnitsCsvSeeds(const std::filesystem::path& corpus) {
  SeedFolder folder(corpus, "units_csv");
  const std::unique_ptr<TKXDataClassObject> overview = UnitsCsvSampleOverview();
  TMemoryStream stream;
  WriteUnitsCsv(stream, *overview);
  const std::string exported = stream.Bytes();
  folder.Add("export", exported);
  folder.Add("header-only", exported.substr(0, exported.find("\r\n") + 2));
  std::string edited = exported;
  for (std::size_t at = edited.find("\r\n"); at != std::string::npos; at = edited.find("\r\n", at + 1))
    edited[at] = ' ';
  folder.Add("lf-only", edited);
  folder.Add("short", exported.substr(0, exported.size() * 2 / 3));
  folder.Add("edited", exported.substr(0, exported.find("\r\n") + 2) +
                           "B;A;1;1;54,50;0,00;0,00;0,00;54,50;54,50;0;0;0;2500000;0;2600000;NAN;2700000\r\n"
                           "g;A;G1;0;15\r\nN;A;N1;0;x\r\n");
}
