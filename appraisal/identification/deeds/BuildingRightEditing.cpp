/*
 * Applies the rules that tie the fields of a building right together while it is edited: what is
 * cleared when its verification or registration lapses, which parcel number it shows and which
 * texts are put together on closing. The functions keep no state of their own; each reads and
 * writes the record it is given. The parcel choices instead gather rows from the identification's
 * current deeds.
 */
#include "appraisal/identification/deeds/BuildingRightEditing.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <utility>
#include <vector>

using titledeed::RecordsOf;

namespace {

// "CislovaniCode" of a parcel numbered as a building plot ("st.").
constexpr std::uint32_t kBuildingPlot = 0;

// "120" with subdivision "3" gives "120/3"; an empty subdivision gives "120" without the slash.
AnsiString ParcelNumber(TKXDataObject& parcel) {
  AnsiString number(parcel.GetString("PCKmen").c_str());
  if (!parcel.GetString("PCPoddeleni").IsEmpty()) number += "/" + AnsiString(parcel.GetString("PCPoddeleni").c_str());
  return number;
}

void TakeParcelNumber(TKXDataObject& right, const char* stem, const char* subdivision) {
  right.SetString("PCKmen", stem);
  right.SetString("PCPoddeleni", subdivision);
}

}  // namespace

ChoiceTable BuildingRightParcelChoices(TKXDataObject* identification) {
  std::vector<ChoiceRow> rows;
  if (identification)
    for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(*identification)) {
      const AnsiString number = ParcelLvNumber(identification, *deed);
      for (TKXDataObject* parcel : RecordsOf(deed->GetList("Pozemky"))) {
        AnsiString text = "p.č. "_cp;
        if (parcel->GetDword("CislovaniCode") == kBuildingPlot) text += "st. ";
        rows.push_back({parcel->GetDword("Index"), text + ParcelNumber(*parcel) + ", LV " + number});
      }
    }
  return ChoiceTable(std::move(rows));
}

void MarkBuildingRightRegistered(TKXDataObject& right) {
  right.SetByte("IsPomocnaIdent", 1);
  right.SetString("PomocnaIdent", "");
}

bool ResetBuildingRightVerification(TKXDataObject& right) {
  if (right.GetBool("IsManual")) return false;
  right.SetString("Konec platnosti", "");
  if (TKXList* purposes = right.GetList("Ucel prava stavby")) purposes->Clear(true);
  right.SetBool("IsValidated", false);
  return true;
}

// Unlike the reset of the verification, this does not ask for "IsManual" and leaves "IsValidated"
// as it is.
void ForgetBuildingRightRegistration(TKXDataObject& right) {
  right.SetString("Konec platnosti", "");
  right.SetDword("StavbaIdx", kEmptyDword);
  if (TKXList* purposes = right.GetList("Ucel prava stavby")) purposes->Clear(true);
}

void ClearBuildingRightIdentifiers(TKXDataObject& right) {
  for (const char* item : {"Id", "IdLV", "IdParcela"}) right.SetString(item, "");
}

void BurdenedParcelAdded(TKXDataObject& right) {
  TKXList* parcels = right.GetList("Pozemky");
  // With a single parcel nothing is written here, so the right's number is then left to the
  // caller.
  if (parcels && parcels->GetCount() > 1) TakeParcelNumber(right, "...", "...");
}

void BurdenedParcelDeleted(TKXDataObject& right) {
  TKXList* parcels = right.GetList("Pozemky");
  // Only a count of exactly one restores a number. Going from three parcels to two keeps "...",
  // and deleting the last one leaves the number it had.
  if (!parcels || parcels->GetCount() != 1) return;
  if (TKXDataObject* parcel = titledeed::RecordAt(parcels, 0))
    TakeParcelNumber(right, parcel->GetString("PCKmen").c_str(), parcel->GetString("PCPoddeleni").c_str());
}

AnsiString BuildingRightVerificationFailure(const AnsiString& serviceText) {
  return "Právo stavby se nepodařilo ověřit."_cp + AnsiString("\r\n\r\n") + serviceText;
}

const char* CloseBuildingRight(TKXDataObject& right) {
  if (right.GetBool("IsManual")) {
    AnsiString purposes;
    bool named = false;
    for (TKXDataObject* purpose : RecordsOf(right.GetList("Ucel prava stavby"))) {
      const AnsiString name(purpose->GetString("Nazev").c_str());
      if (!purposes.empty()) purposes += ", ";
      purposes += name;
      // One purpose with a name is enough; a nameless one beside it does not stop the closing.
      named = named || !name.empty();
    }
    // The text is stored before the check, so it is updated even when the message is answered. "K
    // pozemkům" is then not reached and keeps its former value.
    right.SetString("Ucely prava stavby", purposes.c_str());
    if (!named) return "Musí být vyplněn účel práva stavby."_cp;
  }
  AnsiString parcels;
  for (TKXDataObject* parcel : RecordsOf(right.GetList("Pozemky"))) {
    if (!parcels.empty()) parcels += ", ";
    parcels += ParcelNumber(*parcel);
  }
  right.SetString("K pozemkům"_cp, parcels.c_str());
  return nullptr;
}
