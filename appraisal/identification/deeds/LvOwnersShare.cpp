/*
 * Adds up the owners' fractions of one title deed, starting from 0/1 and passing over null records
 * and, on request, owners not in use.
 */
#include "appraisal/identification/deeds/LvOwnersShare.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"

TKXFraction OwnersShareOfLv(TKXDataObject& deed, bool onlyUsed, bool simplify) {
  TKXFraction sum(0, 1, simplify);
  TKXList* owners = deed.GetList("Vlastnici");
  // A missing owner list counts as empty, so the result is then 0/1.
  const std::uint16_t count = owners ? owners->GetCount() : 0;
  if (count > 1) sum.SetEnableSimplify(true);
  for (std::uint16_t i = 0; i < count; ++i) {
    TKXDataObject* owner = titledeed::RecordAt(owners, i);
    if (!owner || (onlyUsed && !owner->GetBool("IsUsed"))) continue;
    sum = sum + TKXFraction(std::int64_t(owner->GetQword("Podil 1")), std::int64_t(owner->GetQword("Podil 2")), simplify);
  }
  return sum;
}
