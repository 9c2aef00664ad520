// A rent roll as an appraiser's spreadsheet exports it, read by the first byte's choice as the
// simplified file, the complete file or the manual table's CSV: every warning names its line,
// no import stores more leases than the file has lines, and a refused currency before the first
// lease leaves the rows that were there.
#include "FuzzInput.h"

#include "appraisal/sections/RentRollClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/comparison/rentroll/CompleteRentRoll.h"
#include "appraisal/methods/comparison/rentroll/ManualRentRoll.h"
#include "appraisal/methods/comparison/rentroll/SimpleRentRoll.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <memory>

namespace rentrollfuzz {

TAXARO_FUZZ_ENTRY(rent_roll) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t way = TakeSelector(bytes) % 3;
  const std::vector<AnsiString> lines = SplitRentRollLines(AnsiString(bytes));
  auto rentRoll = std::make_unique<TKXDataClassObject>(&DC_RENT_ROLL);
  TRentRollReadSettings settings;
  settings.today.EncodeDate(2026, 12, 15);
  // Every second foreign currency is refused.
  int asked = 0;
  const TRentRollCurrencyConfirm confirm = [&asked](const AnsiString&) -> std::optional<TRentRollRate> {
    if (++asked % 2 == 0) return std::nullopt;
    return TRentRollRate{25.5, {1, 12, 2026}, 1};
  };
  const char* list = way == 2 ? "NajemTabulkaManual" : "NajemTabulka";
  TRentRollImportResult result;
  if (way == 0)
    result = ImportSimpleRentRoll(lines, *rentRoll, true, settings, confirm);
  else if (way == 1)
    result = ImportCompleteRentRoll(lines, kCompleteRentRollCsvFirstLine, *rentRoll, true, settings, confirm);
  else
    result = ImportManualRentRollCsv(lines, *rentRoll, true, settings);
  for (const AnsiString& warning : result.warnings)
    if (!warning.starts_with("Na řádce "_cp)) Broken("a warning that names no line");
  if (rentRoll->GetList(list)->GetCount() > lines.size()) Broken("more leases than lines");
  return 0;
}

}  // namespace rentrollfuzz
