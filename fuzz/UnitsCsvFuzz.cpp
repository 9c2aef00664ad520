// A units overview exchanged with a spreadsheet: the import either updates the units the file
// names or, with a message, none of them; what it took is written back by the export and
// reads back unchanged.
#include "FuzzInput.h"
#include "UnitsCsvSample.h"

#include "appraisal/recap/UnitsCsv.h"
#include "platform/rtl/files/Stream.h"

namespace {

AnsiString ExportedUnits(TKXDataObject& overview) {
  TMemoryStream stream;
  WriteUnitsCsv(stream, overview);
  return stream.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::unique_ptr<TKXDataClassObject> overview = UnitsCsvSampleOverview();
  const AnsiString before = ExportedUnits(*overview);
  AnsiString message;
  if (!ImportUnitsCsv(BytesOf(data, size), *overview, message)) {
    if (message.empty()) Broken("a refused file without a message");
    if (ExportedUnits(*overview) != before) Broken("a refused file changed the units");
    return 0;
  }
  const AnsiString taken = ExportedUnits(*overview);
  if (!ImportUnitsCsv(taken, *overview, message)) Broken("an exported file is refused");
  if (ExportedUnits(*overview) != taken) Broken("an exported file changed the units");
  return 0;
}
