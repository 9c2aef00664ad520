/*
 * Derives from the role flags of the bank options which panels are open and what "HB.Osobni cislo"
 * holds. The functions keep no state: they read and write the data object they are given, so a
 * field showing the number must read it again afterwards.
 */
#include "program/options/BankIdentity.h"

#include "core/classes/KXBasic.h"
#include "framework/controls/choices/KXChoiceText.h"
#include "core/data/KXDataObject.h"

#include <string>

namespace {

bool HbPrivileged(TKXDataObject& banky) { return banky.GetBool("HB.IsInterni") || banky.GetBool("HB.IsAdmin"); }

}  // namespace

BankPanels BankPanelsOf(TKXDataObject& banky) {
  return BankPanels{
      .hbInternal = HbPrivileged(banky),
      .hbAdmin = banky.GetBool("HB.IsAdmin"),
      .bhInternal = banky.GetBool("BH.IsInterni"),
      .externalAppraiser = banky.GetBool("HB.AllowedChangeIdentity"),
      .testServiceAddress = banky.GetBool("HB.IsTestovaciPodatelna"),
  };
}

const char* BookCodeRowAt(const BookCodeItem* table, std::int32_t row) {
  if (!table || row < 0) return nullptr;
  // Walks the rows instead of indexing, because only the null code at the end tells the table's
  // length.
  for (std::int32_t i = 0; table[i].code; ++i)
    if (i == row) return table[i].code;
  return nullptr;
}

bool TakeTechnicianIdentity(TKXDataObject& banky, const BookCodeItem* technicians, std::int32_t row) {
  // An administrator who is not internal and has the identity switch on gets false here, and his
  // number stays.
  const bool takes = banky.GetBool("HB.IsInterni") ||
                     (banky.GetBool("HB.IsAdmin") && !banky.GetBool("HB.AllowedChangeIdentity"));
  if (!takes) return false;
  const char* code = BookCodeRowAt(technicians, row);
  if (!code) return false;
  banky.SetString("HB.Osobni cislo", code);
  return true;
}

void TakeExternalAppraiserIdentity(TKXDataObject& banky) {
  banky.SetString("HB.Osobni cislo", std::to_string(banky.GetDword("HB.Allowed component")).c_str());
}

void FollowIdentitySwitch(TKXDataObject& banky, const BookCodeItem* technicians) {
  if (banky.GetBool("HB.AllowedChangeIdentity")) {
    const std::uint32_t appraiser = banky.GetDword("HB.Allowed component");
    // Zero means that no external appraiser is chosen, so the number becomes empty instead of "0".
    banky.SetString("HB.Osobni cislo", appraiser ? std::to_string(appraiser).c_str() : "");
    return;
  }
  if (!HbPrivileged(banky)) return;
  const TKXString technician = banky.GetBookCode("HB.Technik banky");
  const std::int32_t row = FindBookCodeRow(technicians, technician.c_str());
  // A technician code that is not in the list leaves the personal number as it was.
  if (row >= 0) banky.SetString("HB.Osobni cislo", technicians[row].code);
}
