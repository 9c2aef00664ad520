// A units overview exchanged with a spreadsheet: the import updates the units the file names
// line by line and stops at the first faulty line with a message that names it, so that a
// refused file leaves the units as the lines before that one do; what it took is written back
// by the export and reads back unchanged.
#include "FuzzInput.h"
#include "UnitsCsvSample.h"

#include "appraisal/sections/recap/UnitsCsv.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdlib>
#include <string_view>

namespace unitscsvfuzz {

AnsiString ExportedUnits(TKXDataObject& overview) {
  TMemoryStream stream;
  WriteUnitsCsv(stream, overview);
  return stream.Bytes();
}

// The file up to the start of the line (counted from 1; CR, LF and CR LF each end one).
std::string_view LinesBefore(std::string_view bytes, long line) {
  std::size_t i = 0;
  for (long current = 1; current < line && i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    ++current;
  }
  return bytes.substr(0, i);
}

// The line the message of a refused file names; 0 when it names none.
long RefusedLine(const AnsiString& message) {
  const AnsiString marker = "na řádku "_cp;
  const std::size_t at = message.find(marker);
  return at == AnsiString::npos ? 0 : std::strtol(message.c_str() + at + marker.size(), nullptr, 10);
}

// The units after importing the lines before the faulty one into the sample.
AnsiString UnitsBeforeLine(std::string_view bytes, long line) {
  const std::unique_ptr<TKXDataClassObject> overview = UnitsCsvSampleOverview();
  AnsiString message;
  if (!ImportUnitsCsv(LinesBefore(bytes, line), *overview, message)) Broken("the lines before a faulty one are refused");
  return ExportedUnits(*overview);
}

TAXARO_FUZZ_ENTRY(units_csv) {
  const std::unique_ptr<TKXDataClassObject> overview = UnitsCsvSampleOverview();
  const AnsiString before = ExportedUnits(*overview);
  AnsiString message;
  const std::string_view bytes = BytesOf(data, size);
  if (!ImportUnitsCsv(bytes, *overview, message)) {
    if (message.empty()) Broken("a refused file without a message");
    const long line = RefusedLine(message);
    if (line == 0) {
      if (ExportedUnits(*overview) != before) Broken("a file refused as a whole changed the units");
    } else if (ExportedUnits(*overview) != UnitsBeforeLine(bytes, line)) {
      Broken("a refused file took other lines than those before the faulty one");
    }
    return 0;
  }
  const AnsiString taken = ExportedUnits(*overview);
  if (!ImportUnitsCsv(taken, *overview, message)) Broken("an exported file is refused");
  if (ExportedUnits(*overview) != taken) Broken("an exported file changed the units");
  return 0;
}

}  // namespace unitscsvfuzz
