/*
 * Checks an ownership share for the item dialogs, refusing a missing part first and then a share
 * above one.
 */
#include "appraisal/identification/deeds/FcItemChecks.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"

AnsiString FcShareCheck(TKXDataObject& item) {
  const std::uint64_t numerator = item.GetQword("Podil 1");
  const std::uint64_t denominator = item.GetQword("Podil 2");
  if (numerator == kEmptyQword || denominator == kEmptyQword) return "Musí být zadán vlastnický podíl."_cp;
  // 3/4 passes, 5/4 is refused.
  if (numerator > denominator) return "Hodnota vlastnického podílu musí být menší než 1/1"_cp;
  return {};
}
