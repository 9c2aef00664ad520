/*
 * Verifies one title deed against the land registry and gathers, on the way, what its final checks
 * need. Owners, parcels, buildings, units and building rights are visited in turn; the passes
 * share counters, share sums, the deed identifiers the registry gave and the item number shown in
 * the window. A problem adds a line and makes the result false, but the later passes still run;
 * only a deed without a cadastral area stops at once. The closing checks compare the gathered
 * values, so they must follow the passes, and the chosen deed identifier is stored last.
 */
#include "appraisal/identification/verification/LvCadastreVerification.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "appraisal/identification/verification/KatastrEvalWindow.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstring>

namespace {

using titledeed::RecordsOf;

// The additional co-ownership kinds: of a parcel, a building, a unit, a building right.
constexpr std::uint32_t kLvCheckParcelCoOwner = 3;
constexpr std::uint32_t kLvCheckBuildingCoOwner = 4;
constexpr std::uint32_t kLvCheckUnitCoOwner = 5;
constexpr std::uint32_t kLvCheckRightCoOwner = 6;
// Compared with a building's "TypStavbyCode", whereas the four kinds above belong to an owner's
// "TypVlastnictviCode"; the 4 in both groups is a coincidence of two code lists.
constexpr std::uint32_t kLvCheckUnitsUnderConstruction = 4;
// A sum of shares fails only above this, so that rounded shares summing to 1 pass.
constexpr double kLvCheckShareLimit = 1.0001;

const char* const kLvCheckLandSections[] = {"SG_ORNA_PUDA", "SG_TRAVNI_POROST", "SG_VINICE", "SG_CHMELNICE",
                                            "SG_SADY",      "SG_LESY",          "SG_OSTATNI_ZP"};

bool LvCheckUsed(TKXDataObject& item) { return item.GetBool("IsUsed"); }
bool LvCheckManual(TKXDataObject& item) { return item.GetBool("IsManual"); }
bool LvCheckVerified(TKXDataObject& item) { return item.GetBool("IsValidated"); }
// The field reads the other way round from its name: 0 means auxiliary, any other value means a
// regular item.
bool LvCheckAuxiliary(TKXDataObject& item) { return item.GetByte("IsPomocnaIdent") == 0; }

// A share as a number; a denominator that is not above 0 gives none.
bool LvCheckShare(TKXDataObject& item, const char* numerator, const char* denominator, double& share) {
  // share is left untouched when there is no result, so callers set it beforehand or test the
  // answer.
  const std::uint64_t below = item.GetQword(denominator);
  if (below == 0) return false;
  share = double(item.GetQword(numerator)) / double(below);
  return true;
}

bool LvCheckIsLandSection(const AnsiString& code) {
  for (const char* section : kLvCheckLandSections)
    if (code == section) return true;
  return false;
}

// The cadastre deed identifier seen first among the verified items of one kind.
struct TLvCheckDeedId {
  AnsiString id;
  bool several = false;

  // The first filled identifier becomes the reference and is never replaced. For "A", "A", "B" id
  // stays "A" and several turns true at the third item; empty identifiers ahead of the first
  // filled one are passed over.
  void Collect(const AnsiString& itemLvId) {
    if (id.empty()) id = itemLvId;
    if (itemLvId != id) several = true;
  }
};

// One object serves one Run: the sums, counters and flags start empty in the constructor and
// nothing resets them, so repeating a check takes a new object.
class TLvCadastreCheck {
 public:
  TLvCadastreCheck(TKXDataObject& root, const std::vector<TAppraisalObjectView>* objects, TKXDataObject& deed,
                   int firstItemNumber, std::vector<AnsiString>& messages, bool withPrefix)
      : root_(root),
        objects_(objects),
        deed_(deed),
        identification_(root.GetDataObject("Listy vlastnictvi")),
        flags_(MethodologyIdentFlags(std::int16_t(root.GetDword("Titulni strana.Metodika") & 0xFFFF))),
        formType_(identification_ ? identification_->GetByte("LV form type") : 0),
        itemNumber_(firstItemNumber),
        messages_(messages) {
    // With the prefix a line reads like "125: ...", which tells the deeds apart when several write
    // into the same messages.
    if (withPrefix) {
      const AnsiString number = deed.GetString("Nazev");
      prefix_ = number.empty() ? AnsiString("LV bez čísla: "_cp) : number + ": ";
    }
  }

  // The order matters. CheckOwners must come first because the apartment building check compares
  // against its share sum, and storedId_ must hold the identifier of the parcels, buildings or
  // units before the building rights are compared with it.
  bool Run(TOwnerRule ownerRule, bool checkUnits) {
    if (deed_.GetDword("KU code") == kEmptyDword) {
      Report("Na listě vlastnictví musí být vybráno katastrální území."_cp);
      return false;
    }
    CheckOwners();
    CheckApartmentBuildingShare();
    if (formType_ == 3)
      CheckLandMethodParcels();
    else
      CheckParcels();
    // Each later kind overrides the earlier when it has an identifier: parcels "A", no building,
    // units "B" leaves "B", while without units "A" stays.
    if (!parcels_.id.empty()) storedId_ = parcels_.id;
    if (formType_ == 1) deed_.SetString("IdLVPozemek", parcels_.id);
    CheckBuildings();
    if (!buildings_.id.empty()) storedId_ = buildings_.id;
    if (formType_ == 1) deed_.SetString("IdLVStavba", buildings_.id);
    if (checkUnits) CheckUnits();
    if (!units_.id.empty()) storedId_ = units_.id;
    if (root_.GetBool("Titulni strana.Is pravo stavby")) CheckBuildingRights();
    // In form type 1 parcels and buildings have identifier fields of their own, so "IdKN" takes
    // the units' identifier alone, even an empty one, whatever the steps above have put here.
    if (formType_ == 1) storedId_ = units_.id;
    // These flags tell of differences within one kind of item, or between a building right and the
    // rest; differences between parcels, buildings and units are left to CheckDeedNumbers.
    if (parcels_.several || buildings_.several || units_.several || severalRights_)
      Report("Nemovitosti zadané na tomto LV jsou v katastru nemovitostí evidované na více LV."_cp);
    CheckDeedNumbers();
    CheckRecordedAndUnrecorded();
    CheckOwnerPresent(ownerRule);
    CheckShareSums();
    deed_.SetString("IdKN", storedId_);
    return result_;
  }

 private:
  void Report(const AnsiString& text) {
    messages_.push_back(prefix_ + text);
    result_ = false;
  }
  // Fails the run just as Report does, but the line goes out without the deed's prefix.
  void ReportPlain(const AnsiString& text) {
    messages_.push_back(text);
    result_ = false;
  }
  void ShowItemNumber() { KatastrEvalWindow().SetItemNumber(itemNumber_); }

  // A methodology without flags counts as having each of them switched off.
  bool Flag(bool TBankIdentification::*flag) const { return flags_ && flags_->*flag; }

  void CheckOwners() {
    for (TKXDataObject* owner : RecordsOf(deed_.GetList("Vlastnici"))) {
      double share = 0;
      // Added before any verification, so an owner entered by hand or refused by the registry
      // still counts towards the deed's total.
      if (LvCheckShare(*owner, "Podil 1", "Podil 2", share)) ownersShare_ += share;
      ShowItemNumber();
      if (LvCheckManual(*owner)) {
        ownerFound_ = true;
        CheckManualOwnerNumbers(*owner);
        continue;
      }
      if (!LvCheckVerified(*owner) && !VerifyOwner(*owner)) continue;
      // Read again because VerifyOwner may just have set it. An owner who fails still moves the
      // item number on, unlike one entered by hand.
      if (LvCheckVerified(*owner)) ownerFound_ = true;
      ++itemNumber_;
    }
  }

  // An owner entered by hand is not looked up, so all that is checked is that the number is there,
  // and only where the methodology demands it. "Vlastnik.ICO" holds the birth number of a person
  // as well as the company number of a legal entity. Spouses are tested separately and can give
  // two lines.
  void CheckManualOwnerNumbers(TKXDataObject& owner) {
    if (!Flag(&TBankIdentification::ownerNumberRequired)) return;
    const bool noNumber = owner.GetString("Vlastnik.ICO").IsEmpty();
    switch (owner.GetDword("TypVlastnictviCode")) {
      case kNaturalPerson:
        if (noNumber) ReportPlain("Musí být vyplněné rodné číslo vlastníka."_cp);
        break;
      case kLegalEntity:
        if (noNumber) ReportPlain("Musí být vyplněné rodné IČ vlastníka."_cp);
        break;
      case kSpouses:
        if (noNumber) ReportPlain("Musí být vyplněné rodné číslo prvního z manželů."_cp);
        if (owner.GetString("Vlastnik 2.ICO").IsEmpty())
          ReportPlain("Musí být vyplněné rodné číslo druhého z manželů."_cp);
        break;
      default:
        break;
    }
  }

  // False when the owner's property was entered by hand, which ends its turn at once.
  bool VerifyOwner(TKXDataObject& owner) {
    TCadastreServices& services = CadastreServices();
    AnsiString message;
    bool verified = true;
    switch (owner.GetDword("TypVlastnictviCode")) {
      case kLvCheckParcelCoOwner: {
        TKXDataObject* parcel = owner.GetDataObject("Pozemek");
        // A missing property record reports nothing; the owner merely stays unverified and does
        // not count as found.
        if (!parcel) return true;
        if (LvCheckManual(*parcel)) {
          ownerFound_ = true;
          return false;
        }
        verified = bool(services.VerifyParcelInCadastre(*parcel, deed_, message, false));
        if (!verified) Report(message);
        // What was verified is the parcel, so its flag is carried over to the owner, where
        // CheckOwners looks for it on return.
        owner.SetBool("IsValidated", LvCheckVerified(*parcel));
        return true;
      }
      case kLvCheckBuildingCoOwner:
        return VerifyCoOwnedProperty(owner.GetDataObject("Stavba"), [&](TKXDataObject& building) {
          return bool(services.VerifyBuildingInCadastre(building, message, false));
        }, message);
      case kLvCheckUnitCoOwner:
        return VerifyCoOwnedProperty(owner.GetDataObject("Jednotka"), [&](TKXDataObject& unit) {
          return bool(services.ReadUnitSharesFromRestApi(unit, message, false));
        }, message);
      case kLvCheckRightCoOwner:
        return VerifyCoOwnedProperty(owner.GetDataObject("Pravo stavby"), [&](TKXDataObject& right) {
          return bool(services.VerifyBuildingRightInCadastre(right, deed_, message, false));
        }, message);
      default:
        if (!services.VerifyOwnerInCadastre(owner, message, false)) Report(message);
        return true;
    }
  }

  // The common course for a co-owned building, unit or building right. verify fills message
  // through the caller's reference, so it must run before Report reads it. A failed check still
  // answers true: false is kept for property entered by hand, which counts as a found owner
  // without asking the registry.
  template <class Verify>
  bool VerifyCoOwnedProperty(TKXDataObject* property, Verify verify, AnsiString& message) {
    if (!property) return true;
    if (LvCheckManual(*property)) {
      ownerFound_ = true;
      return false;
    }
    if (!verify(*property)) Report(message);
    return true;
  }

  // Compares the owners' share on an apartment building's deed with what the unit deeds account
  // for. For each deed with units, the land shares of its used units in the building are summed
  // and multiplied by that deed's owners' share; the products add up to total. It concerns deeds
  // that list buildings but no units, in property groups 2 and 3, outside form type 1.
  void CheckApartmentBuildingShare() {
    if (!Flag(&TBankIdentification::sharesValidated) || !identification_ || formType_ == 1) return;
    const std::uint32_t group = PropertyTypeGroup(std::int16_t(root_.GetWord("Titulni strana.Typ nemovitosti")));
    if (group != 2 && group != 3) return;
    const std::vector<TKXDataObject*> buildings = RecordsOf(deed_.GetList("Stavby"));
    if (!RecordsOf(deed_.GetList("Jednotky")).empty() || buildings.empty()) return;
    TKXFraction total(0, 1, true);
    // Without a single used unit in these buildings total would stay 0 and any owner's share would
    // look too large, so the comparison is then left out.
    bool found = false;
    for (TKXDataObject* building : buildings) {
      const std::uint32_t index = building->GetDword("Index");
      for (TKXDataObject* other : RecordsOf(identification_->GetList("Listy vlastnictvi"))) {
        const std::vector<TKXDataObject*> units = RecordsOf(other->GetList("Jednotky"));
        if (units.empty()) continue;
        TKXFraction unitsShare(0, 1, true);
        for (TKXDataObject* unit : units) {
          if (!LvCheckUsed(*unit) || unit->GetDword("StavbaIdx") != index) continue;
          unitsShare = unitsShare + TKXFraction(std::int64_t(unit->GetQword("SPodil P1")),
                                                std::int64_t(unit->GetQword("SPodil P2")), true);
          found = true;
        }
        TKXFraction ownersShare(0, 1, true);
        for (TKXDataObject* owner : RecordsOf(other->GetList("Vlastnici")))
          ownersShare = ownersShare + TKXFraction(std::int64_t(owner->GetQword("Podil 1")),
                                                  std::int64_t(owner->GetQword("Podil 2")), true);
        total = total + unitsShare * ownersShare;
      }
    }
    // The factor allows a fifth above the computed share. Unit deeds giving 1/10 x 1/2 and 1/10 x
    // 1/1 make 3/20, so up to 0.18 passes and an owners' share of 1/5 is reported.
    if (found && !(double(total.GetNumerator()) * 1.2 / double(total.GetDenominator()) >= ownersShare_))
      Report("Zadaný vlastnický podíl na listu vlastnictví bytového domu je příliš velký a neodpovídá "
             "spoluvlastnickému podílu jednotek na společných částech domu."_cp);
  }

  // In form type 3 the parcels are read from the valued land objects and not from the deed. The
  // first method's record is the one verified. Nothing here feeds parcels_ or the recorded count,
  // so the later deed checks rest on the other items.
  void CheckLandMethodParcels() {
    if (!objects_) return;
    const std::uint32_t deedId = deed_.GetDword("Id");
    for (const TAppraisalObjectView& object : *objects_) {
      if (!LvCheckIsLandSection(object.sectionCode) || object.methods.empty() || !object.methods.front()) continue;
      TKXDataObject& first = *object.methods.front();
      for (TKXDataObject* parcel : RecordsOf(first.GetList("Pozemky"))) {
        if (parcel->GetByte("KindOfPart") == 2) continue;
        ShowItemNumber();
        // Advanced before the filter below, so parcels of other deeds, manual ones and those
        // already verified take up a number too.
        ++itemNumber_;
        if (parcel->GetDword("IdxLV") != deedId || LvCheckManual(*parcel) || LvCheckVerified(*parcel)) continue;
        AnsiString message;
        if (!CadastreServices().VerifyParcelInCadastre(*parcel, deed_, message, false)) {
          Report(message);
          continue;
        }
        // The object's other methods receive the whole first record after each verified parcel, so
        // that they hold the same verified data.
        for (std::size_t i = 1; i < object.methods.size(); ++i)
          if (object.methods[i]) object.methods[i]->Assign(&first);
      }
    }
  }

  void CheckParcels() {
    for (TKXDataObject* parcel : RecordsOf(deed_.GetList("Pozemky"))) {
      ShowItemNumber();
      // Label and cadastral area are rewritten on every run, ahead of the manual test, so parcels
      // entered by hand get them as well.
      parcel->SetString("ParcelniCislo", ParcelLabel(identification_, *parcel, false, false));
      parcel->SetDword("Kod KU", deed_.GetDword("KU code"));
      if (LvCheckManual(*parcel)) {
        CountManual(*parcel);
        continue;
      }
      if (!LvCheckVerified(*parcel)) {
        AnsiString message;
        if (!CadastreServices().VerifyParcelInCadastre(*parcel, deed_, message, false)) Report(message);
      }
      // Tested after the attempt and not in an else branch: a parcel verified in an earlier run
      // skips the registry yet must still give its deed identifier and be counted.
      if (LvCheckVerified(*parcel)) {
        parcels_.Collect(parcel->GetString("IdLV"));
        if (LvCheckUsed(*parcel)) ++recorded_;
      }
      ++itemNumber_;
    }
  }

  // Auxiliary comes first: such an item counts as unrecorded even when it is not used, while a
  // regular one counts as recorded only when used.
  void CountManual(TKXDataObject& item) {
    if (LvCheckAuxiliary(item))
      ++unrecorded_;
    else if (LvCheckUsed(item))
      ++recorded_;
  }

  void CheckBuildings() {
    for (TKXDataObject* building : RecordsOf(deed_.GetList("Stavby"))) {
      ShowItemNumber();
      if (LvCheckManual(*building)) {
        CountManual(*building);
        if (LvCheckUsed(*building)) usedBuilding_ = true;
        continue;
      }
      const std::uint32_t kind = building->GetDword("TypStavbyCode");
      // These kinds cannot be searched by a number, so they are verified through the parcels
      // linked to them in the identification. Without an identification they stay unverified and
      // no line is written.
      const bool withoutNumber =
          kind == kWithoutNumber || kind == kUnderConstruction || kind == kLvCheckUnitsUnderConstruction;
      AnsiString message;
      if (withoutNumber) {
        if (!LvCheckVerified(*building) && identification_ &&
            !CadastreServices().CheckBuildingParcels(*identification_, *building, message, false))
          Report("Budovu bez čísla nelze ověřit: "_cp + message);
      } else if (!LvCheckVerified(*building) &&
                 !CadastreServices().VerifyBuildingInCadastre(*building, message, false)) {
        Report(message);
      }
      if (LvCheckVerified(*building)) {
        // Only a building with a number contributes a deed identifier; one verified through its
        // parcels still counts as recorded and used below.
        if (!withoutNumber) buildings_.Collect(building->GetString("IdLV"));
        if (LvCheckUsed(*building)) {
          ++recorded_;
          usedBuilding_ = true;
        }
      }
      ++itemNumber_;
    }
  }

  void CheckUnits() {
    for (TKXDataObject* unit : RecordsOf(deed_.GetList("Jednotky"))) {
      ShowItemNumber();
      AnsiString unused;
      // Searched by index across the identification, since the building may stand on another deed
      // than its unit. It can be null, which the steps below allow for.
      TKXDataObject* building = FindBuildingByIndex(identification_, unit->GetDword("StavbaIdx"), unused);
      if (building && LvCheckAuxiliary(*building) && !LvCheckAuxiliary(*unit))
        Report("Pokud je budova ve které se jednotka nachází v režimu pomocné identifikace musí být jednotka "
               "také v režimu pomocné identifikace."_cp);
      // An auxiliary unit ends here: it is neither looked up nor included in the share sums, but
      // when used it can still make an owner necessary.
      if (LvCheckAuxiliary(*unit)) {
        ++unrecorded_;
        if (LvCheckUsed(*unit)) usedUnit_ = true;
        continue;
      }
      // Stands before the manual test because the shares of units entered by hand belong to the
      // sums too.
      AddUnitShares(*unit, building);
      if (LvCheckManual(*unit)) {
        if (LvCheckUsed(*unit)) {
          usedUnit_ = true;
          ++recorded_;
        }
        continue;
      }
      if (!LvCheckVerified(*unit)) VerifyUnit(*unit);
      if (LvCheckVerified(*unit)) {
        units_.Collect(unit->GetString("IdLV"));
        if (LvCheckUsed(*unit)) {
          ++recorded_;
          usedUnit_ = true;
        }
      }
      ++itemNumber_;
    }
  }

  void AddUnitShares(TKXDataObject& unit, TKXDataObject* building) {
    AddUnitShare(unit, "SPodil 1", "SPodil 2", commonPartsShare_, building, "SummaSPodil");
    // "SPodil dtto" takes the share in the common parts over as the land share. It must be copied
    // before the land share is added: 5/100 then raises both sums by 0.05. An empty value is
    // copied as empty and adds nothing.
    if (unit.GetBool("SPodil dtto") && unit.GetDword("TypPodiluCode") == 1) {
      unit.SetQword("SPodil P1", unit.GetQword("SPodil 1"));
      unit.SetQword("SPodil P2", unit.GetQword("SPodil 2"));
    }
    AddUnitShare(unit, "SPodil P1", "SPodil P2", landShare_, building, "SummaSPodilP");
  }

  // Adds one share to the deed's sum and to the running sum in the building's record. The
  // building's sum also collects units of other deeds and is only ever increased here, so its
  // starting value must be set before the first deed is checked.
  static void AddUnitShare(TKXDataObject& unit, const char* numerator, const char* denominator, double& sum,
                           TKXDataObject* building, const char* buildingSum) {
    // The empty marker is an ordinary number to the division, so it has to be caught before
    // LvCheckShare, which turns away only a zero denominator.
    if (unit.GetQword(numerator) == kEmptyQword || unit.GetQword(denominator) == kEmptyQword) return;
    double share = 0;
    if (!LvCheckShare(unit, numerator, denominator, share)) return;
    sum += share;
    if (building) building->SetDouble(buildingSum, building->GetDouble(buildingSum) + share);
  }

  void VerifyUnit(TKXDataObject& unit) {
    // The identifier of the unit's building is written into the unit before the registry is asked.
    // Only a verified building supplies it; without one the unit keeps what it had, and should
    // several share the index, the last one wins.
    const std::uint32_t buildingIndex = unit.GetDword("StavbaIdx");
    if (identification_)
      for (TKXDataObject* lv : RecordsOf(identification_->GetList("Listy vlastnictvi")))
        for (TKXDataObject* building : RecordsOf(lv->GetList("Stavby")))
          if (building->GetDword("Index") == buildingIndex && LvCheckVerified(*building))
            unit.SetString("IdStavba", building->GetString("Id"));
    AnsiString message;
    if (!CadastreServices().ReadUnitSharesFromRestApi(unit, message, false)) Report(message);
  }

  void CheckBuildingRights() {
    for (TKXDataObject* right : RecordsOf(deed_.GetList("Prava stavby"))) {
      if (LvCheckManual(*right)) {
        if (LvCheckUsed(*right)) ++recorded_;
        continue;
      }
      AnsiString message;
      if (!LvCheckVerified(*right) && !CadastreServices().VerifyBuildingRightInCadastre(*right, deed_, message, false))
        Report(message);
      if (!LvCheckVerified(*right)) continue;
      const AnsiString lvId = right->GetString("IdLV");
      // storedId_ already carries the identifier found for the units, buildings or parcels, if
      // there is one, and each right is measured against it. If it is empty, the first verified
      // right supplies it and the following rights are compared with that.
      if (storedId_.empty()) storedId_ = lvId;
      if (lvId != storedId_) severalRights_ = true;
      if (LvCheckUsed(*right)) ++recorded_;
    }
  }

  // Compares the identifiers across the kinds of items. Outside form type 1 the deed has one
  // number, so differing identifiers are a problem in themselves. In form type 1 buildings, land
  // and units have a number each, and what counts is whether the numbers agree or differ just as
  // the identifiers do.
  void CheckDeedNumbers() {
    const AnsiString& b = buildings_.id;
    const AnsiString& p = parcels_.id;
    const AnsiString& u = units_.id;
    if (formType_ != 1) {
      if (!b.empty() && !p.empty() && b != p)
        Report("Nemovitosti zadané na tomto LV jsou v katastru nemovitostí evidované na více LV."_cp);
      if (!p.empty() && !u.empty() && p != u)
        Report("Nemovitosti zadané na tomto LV jsou v katastru nemovitostí evidované na více LV."_cp);
      return;
    }
    const AnsiString lvBuilding = deed_.GetString("LVStavba");
    const AnsiString lvLand = deed_.GetString("LVPozemek");
    const AnsiString lvMain = deed_.GetString("Nazev");
    CompareDeedNumbers(b, p, lvBuilding, lvLand, "Stavby a Pozemky");
    CompareDeedNumbers(p, u, lvLand, lvMain, "Jednotky a Pozemky");
    CompareDeedNumbers(u, b, lvMain, lvBuilding, "Stavby a Jednotky");
  }

  // Equal identifiers require equal numbers and different identifiers different numbers.
  // Identifiers "A" and "A" with numbers "10" and "12" are reported as being on the same deed; "A"
  // and "B" both numbered "10" as being on different ones. A kind without an identifier is not
  // compared.
  void CompareDeedNumbers(const AnsiString& firstId, const AnsiString& secondId, const AnsiString& firstNumber,
                          const AnsiString& secondNumber, const char* sections) {
    if (firstId.empty() || secondId.empty()) return;
    const AnsiString lead = "Chybně zadány čísla LV, nemovitosti zadané v sekci "_cp + AnsiString(sections);
    if (firstId == secondId && firstNumber != secondNumber)
      Report(lead + " jsou KN evidovány na stejném LV."_cp);
    else if (firstId != secondId && firstNumber == secondNumber)
      Report(lead + " jsou KN evidovány na různých LV."_cp);
  }

  // Where the methodology asks for it, a deed holds either recorded or unrecorded property, and a
  // deed with only unrecorded items must have no number. CheckOwnerPresent demands the opposite of
  // a deed with recorded items, whatever the methodology.
  void CheckRecordedAndUnrecorded() {
    if (!Flag(&TBankIdentification::recordedWithUnrecordedChecked)) return;
    if (recorded_ != 0 && unrecorded_ != 0)
      Report("Na jednom listě vlastnictví nemohou být zároveň uvedeny nemovitosti ověřené v KN a nemovitosti KN "
             "neevidované."_cp);
    else if (unrecorded_ != 0 && !deed_.GetString("Nazev").IsEmpty())
      Report("Na LV obsahujícím nemovitosti neevidované v KN nemůže být vyplněno číslo LV."_cp);
  }

  void CheckOwnerPresent(TOwnerRule rule) {
    if (recorded_ != 0 && deed_.GetString("Nazev").IsEmpty())
      Report("Na listu vlastnictví musí být vyplněno číslo LV."_cp);
    // usedUnit_ is set only by CheckUnits, so in a run without the units' pass the whenUsedUnit
    // rule asks for no owner.
    const bool needed = rule == TOwnerRule::always || (rule == TOwnerRule::whenUsedUnit && usedUnit_) ||
                        (rule == TOwnerRule::whenUsedBuilding && usedBuilding_);
    if (needed && !ownerFound_)
      Report("List vlastnictví musí mít uvedeného alespoň jednoho správně vyplněného vlastníka (ověřeného nebo "
             "zadaného v manuálním režimu)."_cp);
  }

  void CheckShareSums() {
    // Three shares of 33334/100000 sum to 1.00002 and pass; three of 3334/10000 sum to 1.0002 and
    // are reported.
    if (ownersShare_ > kLvCheckShareLimit) Report("Součet vlastnických podílů je větší než 1/1."_cp);
    if (commonPartsShare_ > kLvCheckShareLimit)
      Report("Součet spoluvlastnických podílů jednotek na společných částech a příslušenství je větší než 1/1."_cp);
    if (landShare_ > kLvCheckShareLimit)
      Report("Součet spoluvlastnických podílů jednotek na pozemku je větší než 1/1."_cp);
  }

  TKXDataObject& root_;
  const std::vector<TAppraisalObjectView>* objects_;
  TKXDataObject& deed_;
  // Must stay declared ahead of formType_: members are initialised in the order of declaration,
  // and formType_ is read from this record, or is 0 when it is null.
  TKXDataObject* identification_;
  const TBankIdentification* flags_;
  std::uint8_t formType_;
  int itemNumber_;
  std::vector<AnsiString>& messages_;
  AnsiString prefix_;
  bool result_ = true;
  bool ownerFound_ = false;
  bool usedBuilding_ = false;
  bool usedUnit_ = false;
  bool severalRights_ = false;
  int recorded_ = 0;
  int unrecorded_ = 0;
  TLvCheckDeedId parcels_;
  TLvCheckDeedId buildings_;
  TLvCheckDeedId units_;
  AnsiString storedId_;
  double ownersShare_ = 0;
  double commonPartsShare_ = 0;
  double landShare_ = 0;
};

}  // namespace

bool ValidateLvInCadastre(TKXDataObject& root, const std::vector<TAppraisalObjectView>* objects, TKXDataObject& deed,
                          int firstItemNumber, std::vector<AnsiString>& messages, bool withPrefix,
                          TOwnerRule ownerRule, bool checkUnits) {
  return TLvCadastreCheck(root, objects, deed, firstItemNumber, messages, withPrefix).Run(ownerRule, checkUnits);
}

// Counts whole lists, items entered by hand included, although a run does not advance its number
// for those; a missing list counts 0. In layout 3 the caller supplies the number of parcels,
// because they are not taken from the deed: 2 owners, 1 building, 4 units and 5 such parcels give
// 12.
int OneDeedVerificationItems(TKXDataObject& deed, std::uint8_t layoutType, std::uint16_t landMethodParcels) {
  const auto count = [&deed](const char* list) {
    TKXList* items = deed.GetList(list);
    return items ? int(items->GetCount()) : 0;
  };
  if (layoutType == 3) return count("Vlastnici") + count("Stavby") + count("Jednotky") + landMethodParcels;
  return count("Vlastnici") + count("Stavby") + count("Pozemky") + count("Jednotky") + count("Prava stavby");
}
