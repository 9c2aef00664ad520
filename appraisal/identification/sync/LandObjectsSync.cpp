/*
 * Keeps the land records of the land comparison method in step with the parcels on the title
 * deeds. The rebuild reads the settings, picks the target object, sets the old records aside,
 * empties the list, then builds a record per parcel and lets it take earlier values over. The
 * other path, for appraisals by parts, keeps the rows in place, looks up the parcel of each and
 * rewrites or removes the row. The rebuild puts the second part of a split parcel right after the
 * first, an order on which the refresh relies when it divides the area.
 */
#include "appraisal/identification/sync/LandObjectsSync.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/identification/deeds/LvOwnersShare.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/land/LandRecordCarryOver.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/sync/SyncSettings.h"
#include "appraisal/identification/sync/ValuedObjectsDocument.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr std::uint16_t kLandComparisonMethod = 202;
constexpr const char* kLandSection = "SG_POZEMKY";
// The land appraisal, one land object per title deed.
constexpr std::int16_t kLandAppraisal = 165;

using titledeed::RecordsOf;

// The shares of two owners' fractions of units and of type 83 add up unreduced.
bool SimplifiesOwnersShares(const TSyncSettings& settings) {
  // Type 83 falls in group 8 (83 / 10), so the two group tests alone would miss it; the other
  // types of group 8 have their shares reduced.
  return !(settings.group == 2 || settings.group == 3 || settings.propertyType == 83);
}

double AreaOf(TKXDataObject& parcel) {
  // An empty area becomes 0 here, since its marker value would otherwise be cast and stored as if
  // it were a real area.
  const std::uint32_t area = parcel.GetDword("Vymera");
  return is_NaN(area) ? 0.0 : double(area);
}

// Both numbers are stored as given, so an unreduced 2/4 stays 2/4.
void SetShare(TKXDataObject& record, std::uint64_t numerator, std::uint64_t denominator) {
  record.SetQword("SPodil 1", numerator);
  record.SetQword("SPodil 2", denominator);
}

void SetShare(TKXDataObject& record, const TKXFraction& share) {
  SetShare(record, std::uint64_t(share.GetNumerator()), std::uint64_t(share.GetDenominator()));
}

// The land method's data of a land object and the list it holds.
struct LandTarget {
  TKXDataObject* method = nullptr;
  TKXList* list = nullptr;
};

LandTarget LandTargetOf(TValuedObject& object) {
  // A missing method gives a null list as well, so callers need to test only the list. A list that
  // is there implies a method, which Build dereferences without a test of its own.
  TKXDataObject* method = MethodDataWithId(object, kLandComparisonMethod);
  return {method, method ? method->GetList("Pozemky") : nullptr};
}

// Rebuilding a list: the earlier records serve only as the source of values to take over.
class LandListRebuild {
 public:
  explicit LandListRebuild(const LandTarget& target) : target_(target), earlier_(*target.list) {
    // The member initializer has copied the list before this clear; from here on that copy is the
    // one source of the appraiser's earlier values.
    target_.list->Clear(true);
  }

  // A new record of the parcel on its deed, the cadastre's values set.
  std::unique_ptr<TKXDataClassObject> Build(TKXDataObject* identification, TKXDataObject& lv,
                                            TKXDataObject& parcel) const {
    // The record gets only what the deed and the parcel say. The share is left to the caller, who
    // must set it before Append.
    auto record = std::make_unique<TKXDataClassObject>(target_.method->GetListClass("Pozemky"));
    record->SetDword("Index", parcel.GetDword("Index"));
    record->SetDword("CislovaniCode", parcel.GetDword("CislovaniCode"));
    record->SetDword("DruhPozemkuCode", parcel.GetDword("DruhPozemkuCode"));
    record->SetString("Nazev", parcel.GetString("DruhPozemku"));
    record->SetString("Parcelni cislo.Kmen", parcel.GetString("PCKmen"));
    record->SetString("Parcelni cislo.PozDíl"_cp, parcel.GetString("PCPoddeleni"));
    record->SetString("Parcelni cislo.PC", ParcelLabel(identification, parcel, false, false));
    record->SetDouble("Rozloha", AreaOf(parcel));
    record->SetDword("KU", lv.GetDword("KU"));
    record->SetString("Katastralni uzemi", lv.GetString("KU TXT"));
    return record;
  }

  // Takes the earlier values over and appends the record, and the second part of a parcel the
  // user split right after it.
  void Append(std::unique_ptr<TKXDataClassObject> record) {
    // This runs after the deed's values are set, so that what it takes over, such as a typed
    // share, is not overwritten by them. A returned second part means that the parcel was split.
    // Each release() hands the record on to the list.
    std::unique_ptr<TKXDataClassObject> second = CarryOverLandRecord(*record, &earlier_);
    target_.list->Insert(record.release());
    if (second) target_.list->Insert(second.release());
  }

 private:
  LandTarget target_;
  TKXList earlier_;
};

// The land appraisal: one object per title deed of the list, each with the deed's used
// parcels and the owners' share.
void SyncLandAppraisal(TValuedObjectsDocument& document, TKXDataObject& identification,
                       const TSyncSettings& settings) {
  // The methodology decides whether the current deeds or those of the "BS" list get the land
  // objects.
  const bool currentDeeds = BankHasTrait(TBankTrait::LandFromCurrentDeeds, std::uint16_t(settings.methodology));
  TKXList* lvs = identification.GetList(currentDeeds ? "Listy vlastnictvi" : "Listy vlastnictvi BS");
  // An object with "Ext Data" 0 is tied to no deed. The first such object goes before the loop,
  // which looks objects up by the deed's "Id" and so would leave it standing beside the new ones.
  if (TValuedObject* unbound = FindObjectOfSection(document.Objects(false), kLandSection, 0))
    document.RemoveObject(*unbound);
  for (TKXDataObject* lv : RecordsOf(lvs)) {
    if (lv->GetString("IdKN").IsEmpty()) continue;
    // The objects are read anew for each deed, because the loop itself appends to the document.
    TValuedObject* object = FindObjectOfSection(document.Objects(false), kLandSection, lv->GetDword("Id"));
    if (!object) {
      object = AppendNumberedObject(document, kLandSection);
      if (!object) return;
      // The name and "Ext Data" are written only when the object is made: a later run finds it by
      // the deed's "Id" and leaves its name as it stands. A deed 25 in the area Lhota gives "LV
      // 25, k.ú. Lhota".
      object->Data().SetString("Name", AnsiString("LV ") + lv->GetString("Nazev").c_str() + ", k.ú. "_cp +
                                           lv->GetString("KU TXT").c_str());
      object->Data().SetDword("Ext Data", lv->GetDword("Id"));
    }
    const LandTarget target = LandTargetOf(*object);
    // An object without the land method or its list stays in the document but gets no records, and
    // the next deed still has its turn.
    if (!target.list) continue;
    LandListRebuild rebuild(target);
    const TKXFraction share =
        OwnersShareOfLv(*lv, settings.lvIdentificationMode, SimplifiesOwnersShares(settings));
    for (TKXDataObject* parcel : RecordsOf(lv->GetList("Pozemky"))) {
      if (!parcel->GetBool("IsUsed")) continue;
      std::unique_ptr<TKXDataClassObject> record = rebuild.Build(&identification, *lv, *parcel);
      SetShare(*record, share);
      rebuild.Append(std::move(record));
    }
  }
}

// The functional-unit identification: the parcels of the future state's deeds that belong to
// the functional unit, each with its own share.
void RebuildFromFunctionalUnit(LandListRebuild& rebuild, TKXDataObject& identification) {
  for (TKXDataObject* lv : RecordsOf(identification.GetList("Listy vlastnictvi BS"))) {
    for (TKXDataObject* parcel : RecordsOf(lv->GetList("Pozemky"))) {
      // Deletion outranks the other marks: a used parcel with "FCDelItem" is left out, while an
      // unused one with "FCAddItem" is taken.
      if (parcel->GetBool("FCDelItem") || !(parcel->GetBool("FCAddItem") || parcel->GetBool("IsUsed"))) continue;
      std::unique_ptr<TKXDataClassObject> record = rebuild.Build(&identification, *lv, *parcel);
      record->SetBool("StavbaJeSoucast", parcel->GetBool("StavbaJeSoucasti"));
      SetShare(*record, parcel->GetQword("Podil 1"), parcel->GetQword("Podil 2"));
      rebuild.Append(std::move(record));
    }
  }
}

// A unit appraised on a single deed carries the unit's share of the land ("SPodil P1"/"P2").
bool AppraisedUnitLandShare(TValuedObjectsDocument& document, TKXDataObject& identification,
                            std::uint64_t& numerator, std::uint64_t& denominator) {
  // The unit is the one that the first method of the first "SG_OBJEKTY" object names in
  // "IdxStavbaLV". On false the outputs are left as they were, so the caller must test the result
  // before it uses them.
  TKXDataObject* method = FirstMethodDataOfSection(document, "SG_OBJEKTY", false);
  if (!method) return false;
  AnsiString message;
  TKXDataObject* unit = FindUnitByIndex(&identification, method->GetDword("IdxStavbaLV"), message);
  if (!unit) return false;
  numerator = unit->GetQword("SPodil P1");
  denominator = unit->GetQword("SPodil P2");
  return true;
}

void RebuildFromDeedsInUse(LandListRebuild& rebuild, TValuedObjectsDocument& document,
                           TKXDataObject& identification, const TSyncSettings& settings) {
  // Only groups 2 and 3 with "LV mode" 0 take the share from the unit; every other case works out
  // the owners' share deed by deed.
  const bool unitOnOneLv =
      (settings.group == 2 || settings.group == 3) && identification.GetByte("LV mode") == 0;
  for (TKXDataObject* lv : titledeed::CurrentDeedsInUse(identification)) {
    // 1/1 stays in force when the share should come from the unit but no object names one that can
    // be found, so the parcels then count in full.
    std::uint64_t numerator = 1;
    std::uint64_t denominator = 1;
    if (!unitOnOneLv) {
      const TKXFraction share = OwnersShareOfLv(*lv, false, SimplifiesOwnersShares(settings));
      numerator = std::uint64_t(share.GetNumerator());
      denominator = std::uint64_t(share.GetDenominator());
    } else if (std::uint64_t n = 0, d = 0; AppraisedUnitLandShare(document, identification, n, d)) {
      numerator = n;
      denominator = d;
    }
    for (TKXDataObject* parcel : RecordsOf(lv->GetList("Pozemky"))) {
      if (!parcel->GetBool("IsUsed")) continue;
      std::unique_ptr<TKXDataClassObject> record = rebuild.Build(&identification, *lv, *parcel);
      SetShare(*record, numerator, denominator);
      rebuild.Append(std::move(record));
    }
  }
}

// Every other property type: the first land object holds the records of all parcels in use;
// a complex or set appraised by parts refreshes the records of every land object instead.
void SyncLandOfProperty(TValuedObjectsDocument& document, TKXDataObject& identification,
                        const TSyncSettings& settings) {
  const bool byParts = RefreshesLandByParts(settings);
  LandTarget target;
  // By parts, the loop visits all the land objects and the target stays empty. Otherwise it stops
  // at the first land object that has a list and passes over those without one.
  for (TValuedObject* object : document.Objects(false)) {
    if (object->SectionCode() != kLandSection) continue;
    const LandTarget found = LandTargetOf(*object);
    if (!found.list) continue;
    if (byParts) {
      RefreshLandRecordsFromLv(&document, found.list);
    } else {
      target = found;
      break;
    }
  }
  if (byParts) return;
  // No land object had a list to fill, so one is appended. Its list can be missing too, and then
  // nothing is rebuilt.
  if (!target.list) {
    TValuedObject* object = AppendNumberedObject(document, kLandSection);
    if (!object) return;
    target = LandTargetOf(*object);
    if (!target.list) return;
  }
  LandListRebuild rebuild(target);
  if (settings.lvIdentificationMode)
    RebuildFromFunctionalUnit(rebuild, identification);
  else
    RebuildFromDeedsInUse(rebuild, document, identification, settings);
}

// The parcel of a row being refreshed and the share it gives the row.
struct RowParcel {
  TKXDataObject* lv = nullptr;
  // Null means that no matching parcel counts; the share beside it then has no meaning.
  TKXDataObject* parcel = nullptr;
  std::uint64_t numerator = 1;
  std::uint64_t denominator = 1;
};

// In state class 1 a parcel counts when used; otherwise when active in the functional unit.
bool CountsInState(TKXDataObject& parcel, std::uint8_t stateClass) {
  if (stateClass == 1) return parcel.GetBool("IsUsed");
  return titledeed::IsInFunctionalUnit(parcel);
}

RowParcel FindRowParcel(TKXDataObject& identification, const TSyncSettings& settings, std::uint32_t index) {
  // The first match wins: a parcel on two deeds gives the row the cadastral area and share of the
  // deed that comes first. With deed lists per state the share is the parcel's own, otherwise that
  // of the deed's owners.
  RowParcel found;
  if (settings.lvListsPerState) {
    for (TKXDataObject* lv : RecordsOf(identification.GetList("Listy vlastnictvi BS")))
      for (TKXDataObject* parcel : RecordsOf(lv->GetList("Pozemky")))
        if (parcel->GetDword("Index") == index && CountsInState(*parcel, settings.stateClass))
          return {lv, parcel, parcel->GetQword("Podil 1"), parcel->GetQword("Podil 2")};
    return found;
  }
  for (TKXDataObject* lv : titledeed::CurrentDeedsInUse(identification))
    for (TKXDataObject* parcel : RecordsOf(lv->GetList("Pozemky")))
      if (parcel->GetDword("Index") == index && parcel->GetBool("IsUsed")) {
        const TKXFraction share = OwnersShareOfLv(*lv, false, true);
        return {lv, parcel, std::uint64_t(share.GetNumerator()), std::uint64_t(share.GetDenominator())};
      }
  return found;
}

void SetParcelTexts(TKXDataObject& row, TKXDataObject& parcel) {
  // The second part of a split parcel carries no name or number; whatever stood in these texts is
  // blanked at each refresh.
  if (row.GetByte("KindOfPart") == 2) {
    for (const char* text : {"Nazev", "Parcelni cislo.Kmen", "Parcelni cislo.PozDíl"_cp, "Parcelni cislo.Poz",
                             "Parcelni cislo.Díl"_cp, "Parcelni cislo.PC"})
      row.SetString(text, TKXString());
    return;
  }
  const TKXString& stem = parcel.GetString("PCKmen");
  const TKXString& subdivision = parcel.GetString("PCPoddeleni");
  row.SetString("Nazev", parcel.GetString("DruhPozemku"));
  row.SetString("Parcelni cislo.Kmen", stem);
  row.SetString("Parcelni cislo.PozDíl"_cp, subdivision);
  // With code 0, stem 123 and subdivision 4 the text is "st. 123/4"; another code gives "123/4",
  // and an empty subdivision drops the slash.
  AnsiString number = row.GetDword("CislovaniCode") == 0 ? "st. " : "";
  number += stem.c_str();
  if (!subdivision.IsEmpty()) number += AnsiString("/") + subdivision.c_str();
  row.SetString("Parcelni cislo.PC", number);
}

// The area of a first part stays as the user split it unless the parcel shrank below it; the
// second part gets what the first leaves.
class SplitAreas {
 public:
  void Refresh(TKXDataObject& row, TKXDataObject& parcel) {
    switch (row.GetByte("KindOfPart")) {
      case 0:
        row.SetDouble("Rozloha", AreaOf(parcel));
        break;
      case 1: {
        firstArea_ = row.GetDouble("Rozloha");
        // Truncating lets a fraction in the row's area stand: 120.7 on a parcel of 120 is kept, as
        // 120 < 120 is false, while a parcel of 119 cuts the part to 119.
        if (double(parcel.GetDword("Vymera")) < std::trunc(firstArea_)) {
          firstArea_ = AreaOf(parcel);
          row.SetDouble("Rozloha", firstArea_);
        }
        // Kept so that a second part has the first area taken off only when both rows belong to
        // the same parcel.
        firstIndex_ = row.GetDword("Index");
        break;
      }
      case 2: {
        double rest = AreaOf(parcel);
        // A parcel of 500 with a first part of 300 leaves 200. If the parcel shrinks to 250, the
        // first part is cut to 250 and the second gets 0. When the last first part seen belongs to
        // another parcel, the second gets the whole area.
        if (row.GetDword("Index") == firstIndex_) rest = std::max(rest - firstArea_, 0.0);
        row.SetDouble("Rozloha", rest);
        break;
      }
      default:
        break;
    }
  }

 private:
  double firstArea_ = 0;
  std::uint32_t firstIndex_ = 0;
};

}  // namespace

void SyncLandObjectsWithLv(TValuedObjectsDocument* document) {
  if (!document) return;
  TKXDataObject* identification = document->Root().GetDataObject("Listy vlastnictvi");
  if (!identification) return;
  const TSyncSettings settings = ReadSyncSettings(document->Root());
  if (settings.propertyType == kLandAppraisal)
    SyncLandAppraisal(*document, *identification, settings);
  else
    SyncLandOfProperty(*document, *identification, settings);
}

void RefreshLandRecordsFromLv(TValuedObjectsDocument* document, TKXList* land) {
  if (!document || !land) return;
  TKXDataObject* identification = document->Root().GetDataObject("Listy vlastnictvi");
  if (!identification) return;
  const TSyncSettings settings = ReadSyncSettings(document->Root());
  // One instance serves the whole loop, because the area of a first part must be remembered until
  // its second part comes up.
  SplitAreas areas;
  // The index moves on only when a row stays: after a removal at 2 the next row sits at 2, and a
  // plain increment would skip it.
  for (std::uint16_t i = 0; i < land->GetCount();) {
    TKXDataObject* row = titledeed::RecordAt(land, i);
    if (!row) {
      ++i;
      continue;
    }
    const RowParcel found = FindRowParcel(*identification, settings, row->GetDword("Index"));
    if (!found.parcel) {
      land->Remove(land->GetItem(i));
      continue;
    }
    // This must come before SetParcelTexts, which reads the code back from the row to choose the
    // "st. " prefix.
    row->SetDword("CislovaniCode", found.parcel->GetDword("CislovaniCode"));
    SetParcelTexts(*row, *found.parcel);
    areas.Refresh(*row, *found.parcel);
    row->SetDword("KU", found.lv->GetDword("KU"));
    row->SetString("Katastralni uzemi", found.lv->GetString("KU TXT"));
    // A share the user typed into the row stands, as it does when the list is rebuilt.
    if (!row->GetBool("SPodil")) SetShare(*row, found.numerator, found.denominator);
    ++i;
  }
}
