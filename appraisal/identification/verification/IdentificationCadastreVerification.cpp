/*
 * Checks a property identification against the land registry and renews the links between its
 * buildings, parcels and units on the way. One checker object serves one run: the deeds in use are
 * collected when it is built, and the steps work on that same set. The deeds are verified first,
 * because later steps read the "IsValidated" flags and registry identifiers this leaves in the
 * items. Share sums, duplicates, links, units and building rights follow, adding messages and
 * clearing a shared result when something is wrong. A failed step does not stop the ones after it,
 * so one run can report several kinds of problem.
 */
#include "appraisal/identification/verification/IdentificationCadastreVerification.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/checks/DuplicateChecks.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ItemSearch.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/verification/KatastrEvalWindow.h"
#include "appraisal/identification/verification/LvCadastreVerification.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <map>
#include <utility>

namespace {

using titledeed::RecordsOf;

// Shares are summed as floating-point numbers, so a full 1/1 may come out slightly above 1. A sum
// of 1.00005 still passes, while 1.0002 is reported.
constexpr double kIdentCheckShareLimit = 1.0001;
constexpr std::uint32_t kIdentCheckUnitsUnderConstruction = 4;

bool IdentCheckWithoutNumber(std::uint32_t kind) {
  return kind == kWithoutNumber || kind == kUnderConstruction || kind == kIdentCheckUnitsUnderConstruction;
}

// The separator goes before a part only once there is text, so "12" and "12/1" give "12, 12/1" and
// an empty list gives the empty text.
AnsiString IdentCheckJoin(const std::vector<AnsiString>& parts) {
  AnsiString text;
  for (const AnsiString& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

class TIdentificationCadastreCheck {
 public:
  TIdentificationCadastreCheck(TKXDataObject& root, const std::vector<TAppraisalObjectView>* objects,
                               std::vector<AnsiString>& messages, TKXDataObject& identification, bool protocol)
      : root_(root),
        objects_(objects),
        messages_(messages),
        identification_(identification),
        protocol_(protocol),
        formType_(identification.GetByte("LV form type")),
        deeds_(titledeed::CurrentDeedsInUse(identification)),
        verifyUnits_(formType_ == 1 || formType_ == 2) {}

  bool Run() {
    OpenWindow();
    // The sums are stored in the building records and grow while units are verified. Without this
    // reset a repeated check would add the same shares again and pass the limit.
    for (TKXDataObject* building : Items("Stavby")) {
      building->SetDouble("SummaSPodil", 0);
      building->SetDouble("SummaSPodilP", 0);
    }
    // The first pass writes its messages into a list that is thrown away. Deeds that failed get a
    // second try, and only what still fails then reaches the caller, so a problem that goes away
    // between the passes leaves no message and no failed result.
    std::vector<AnsiString> firstPass;
    VerifyDeeds(firstPass, true);
    if (!result_) {
      // Must be set back before the second pass; VerifyDeeds only ever clears it, so otherwise the
      // first failure would stand even when every deed passes now.
      result_ = true;
      VerifyDeeds(messages_, false);
    }
    CheckShareSums();
    if (!CheckIdentificationDuplicates(identification_, root_, messages_, !protocol_)) result_ = false;
    // This has to follow the verification, which supplies the building identifiers and flags it
    // reads. The part-of-parcel check comes second because it counts the links that the first call
    // has just renewed.
    if (formType_ != 3) {
      LinkBuildingsAndParcels();
      CheckParcelsPartOfBuilding();
    }
    if (verifyUnits_) CheckUnitsBuildings();
    if (root_.GetBool("Titulni strana.Is pravo stavby")) CheckBuildingRights();
    // Stored last, when all the steps have had their chance to clear the result.
    identification_.SetBool("IsValidated", result_);
    return result_;
  }

 private:
  // The way for a step to fail with a message: the text and the cleared result go together, so a
  // reported problem cannot leave the identification validated.
  void Report(const AnsiString& text) {
    messages_.push_back(text);
    result_ = false;
  }

  std::vector<TKXDataObject*> Items(const char* list) const {
    std::vector<TKXDataObject*> items;
    for (TKXDataObject* deed : deeds_)
      for (TKXDataObject* item : RecordsOf(deed->GetList(list))) items.push_back(item);
    return items;
  }

  // The sum must cover the items that the verification numbers in the window. For form type 3 the
  // parcels are counted from the appraisal's objects and not from the deed's own list.
  int ItemCount(TKXDataObject& deed) const {
    int count = int(RecordsOf(deed.GetList("Vlastnici")).size() + RecordsOf(deed.GetList("Stavby")).size() +
                    RecordsOf(deed.GetList("Jednotky")).size());
    return count + (formType_ == 3 ? CountLandMethodParcels(objects_) : int(RecordsOf(deed.GetList("Pozemky")).size()));
  }

  void OpenWindow() {
    int count = 0;
    for (TKXDataObject* deed : deeds_) count += ItemCount(*deed);
    KatastrEvalWindow().BeginItems(count);
  }

  // The buildings whose share sums the deeds' units add to: those of the appraisal's own
  // identification.
  std::vector<TKXDataObject*> SummedBuildings() const {
    std::vector<TKXDataObject*> buildings;
    if (TKXDataObject* own = root_.GetDataObject("Listy vlastnictvi"))
      for (TKXDataObject* deed : RecordsOf(own->GetList("Listy vlastnictvi")))
        for (TKXDataObject* building : RecordsOf(deed->GetList("Stavby"))) buildings.push_back(building);
    return buildings;
  }

  // Each deed's item numbers follow those of the deeds before it, so that the window counts
  // up to the total it was opened with. A deed that fails the first pass takes its units'
  // shares back, as the second pass adds them again.
  void VerifyDeeds(std::vector<AnsiString>& lines, bool firstPass) {
    // Numbering starts at 1 in both passes. With 10 items in the first deed and 4 in the second,
    // the second deed starts at 11 and a third would start at 15.
    int firstItem = 1;
    for (TKXDataObject* deed : deeds_) {
      const int items = ItemCount(*deed);
      // A deed that passed is not asked about again, which is what limits the second pass to the
      // failed ones. Its items still advance the numbering below.
      if (!deed->GetBool("IsValidated")) {
        // A snapshot taken before the deed is verified. With a sum of 0.4 before and 0.7 after a
        // failed first try, 0.4 is put back, so the second try ends at 0.7 and not at 1.0. In the
        // second pass the map stays empty and the sums remain as they are.
        std::map<TKXDataObject*, std::pair<double, double>> sums;
        if (firstPass)
          for (TKXDataObject* building : SummedBuildings())
            sums[building] = {building->GetDouble("SummaSPodil"), building->GetDouble("SummaSPodilP")};
        const bool verified =
            ValidateLvInCadastre(root_, objects_, *deed, firstItem, lines, true, TOwnerRule::always, verifyUnits_);
        deed->SetBool("IsValidated", verified);
        if (!verified) {
          result_ = false;
          for (const auto& [building, sum] : sums) {
            building->SetDouble("SummaSPodil", sum.first);
            building->SetDouble("SummaSPodilP", sum.second);
          }
        }
      }
      firstItem += items;
    }
  }

  void CheckShareSums() {
    // Runs after both passes, when the sums are complete. The two shares, in the common parts of
    // the house and in the land, are tested separately, so one building can give two messages.
    for (TKXDataObject* building : Items("Stavby")) {
      if (building->GetDouble("SummaSPodil") > kIdentCheckShareLimit)
        Report("Součet spoluvlastnických podílů jednotek na společných částech domu je větší než 1/1."_cp);
      if (building->GetDouble("SummaSPodilP") > kIdentCheckShareLimit)
        Report("Součet spoluvlastnických podílů jednotek na pozemcích větší než 1/1."_cp);
    }
  }

  // Works in three steps: link the buildings one by one, carry the result over to the parcels,
  // then use the parcels still without a building for a single building without number. The last
  // step reads the "StavbaIdx" that the middle one writes, so the order matters.
  void LinkBuildingsAndParcels() {
    TKXDataObject* numberless = nullptr;
    int numberlessCount = 0;
    for (TKXDataObject* building : Items("Stavby")) {
      const std::uint32_t kind = building->GetDword("TypStavbyCode");
      const bool numbered = kind == kWithHouseNumber || kind == kWithRegistrationNumber;
      // Outside the protocol check a building without a number is not linked by its identifier. It
      // is only remembered if it has no parcel yet, and no missing parcel is reported for it. In
      // the protocol check every building goes on to the linking below, so the count stays 0.
      if (!numbered && !protocol_) {
        if (IdentCheckWithoutNumber(kind) && building->GetDword("IdxParcela") == kEmptyDword) {
          numberless = building;
          ++numberlessCount;
        }
        continue;
      }
      if (building->GetBool("IsValidated")) LinkVerifiedBuilding(*building, numbered);
      // Asked after the linking, so a parcel found a moment ago through the registry identifier
      // already counts.
      if (ParcelUnderBuilding(identification_, building->GetDword("Index")) == kEmptyDword)
        Report(itemsearch::MissingParcelMessage());
    }
    MarkBuildingsOnParcels();
    // Only a single candidate is unambiguous. With two such buildings nothing tells which of them
    // a leftover parcel belongs to, so none is linked.
    if (numberlessCount != 1) return;
    for (TKXDataObject* parcel : Items("Pozemky"))
      if (!parcel->GetString("IdStavba").IsEmpty() && parcel->GetDword("StavbaIdx") == kEmptyDword)
        LinkParcelToBuilding(identification_, numberless->GetDword("Index"), parcel->GetDword("Index"));
  }

  // Rebuilds the building's links from the registry identifier its parcels carry, and lists their
  // numbers in "NaPozemkuPC". The old links are dropped first only for a numbered building; one
  // without a number keeps those it has and gains the ones found.
  void LinkVerifiedBuilding(TKXDataObject& building, bool unlinkFirst) {
    const std::uint32_t index = building.GetDword("Index");
    if (unlinkFirst) UnlinkBuilding(identification_, index);
    TKXList parcels;
    AnsiString unused;
    CollectParcelsOfBuildingId(&identification_, building.GetString("Id"), parcels, unused);
    std::vector<AnsiString> numbers;
    for (TKXDataObject* parcel : RecordsOf(&parcels)) {
      LinkParcelToBuilding(identification_, index, parcel->GetDword("Index"));
      numbers.push_back(parcel->GetString("ParcelniCislo"));
    }
    building.SetString("NaPozemkuPC", IdentCheckJoin(numbers));
  }

  void MarkBuildingsOnParcels() {
    for (TKXDataObject* parcel : Items("Pozemky")) {
      // A parcel entered by hand keeps the building chosen for it; for the others the index is
      // derived anew from the links, replacing the stored value.
      if (!parcel->GetBool("IsManual"))
        parcel->SetDword("StavbaIdx", BuildingOnParcel(identification_, parcel->GetDword("Index")));
      const std::uint32_t buildingIndex = parcel->GetDword("StavbaIdx");
      if (buildingIndex == kEmptyDword) continue;
      AnsiString unused;
      TKXDataObject* building = FindBuildingByIndex(&identification_, buildingIndex, unused);
      if (!building) continue;
      // The same answer is stored as a flag, a code, a short word and a sentence. They must change
      // together, or the places that read them would disagree.
      const bool part = parcel->GetBool("StavbaJeSoucasti");
      building->SetBool("JeSoucasti", part);
      building->SetDword("JeSoucastiCode", part ? 1 : 0);
      building->SetString("JeSoucastiAnoNe", part ? "ANO" : "NE");
      building->SetString("JeSoucastiTxt", part ? "Stavba je součástí pozemku"_cp
                                                : "Stavba není součástí pozemku ani práva stavby"_cp);
    }
  }

  void CheckParcelsPartOfBuilding() {
    const std::vector<TKXDataObject*> links = RecordsOf(identification_.GetList("Vazby"));
    for (TKXDataObject* building : Items("Stavby")) {
      // Counts the building's linked parcels that claim it as their component part. A building can
      // be part of one parcel only, so two such parcels give one message for the building, and so
      // do three. A link whose parcel cannot be found is passed over.
      int parts = 0;
      for (TKXDataObject* link : links) {
        if (link->GetDword("IdxStavba") != building->GetDword("Index")) continue;
        AnsiString unused;
        TKXDataObject* parcel = FindParcelByIndex(&identification_, link->GetDword("IdxParcela"), unused);
        if (parcel && parcel->GetBool("StavbaJeSoucasti")) ++parts;
      }
      if (parts > 1) Report("U stavby je evidováno více pozemků, které mají jako součást stavbu."_cp);
    }
  }

  // Ties each unit to its building. A verified unit is matched by the registry's building
  // identifier, one entered by hand by the building index it already holds. A unit that is neither
  // is skipped and does not count as filled in.
  void CheckUnitsBuildings() {
    bool filled = false;
    for (TKXDataObject* unit : Items("Jednotky")) {
      AnsiString message;
      if (unit->GetBool("IsValidated")) {
        filled = true;
        TKXDataObject* building = FindBuildingByIdInLvs(&identification_, unit->GetString("IdStavba"), message);
        // The empty value replaces an earlier index when the building is not found, so the unit
        // does not go on pointing to a building the registry does not confirm.
        unit->SetDword("StavbaIdx", building ? building->GetDword("Index") : kEmptyDword);
        if (!building) Report(message);
      } else if (unit->GetBool("IsManual")) {
        filled = true;
        TKXDataObject* building = FindBuildingByIndex(&identification_, unit->GetDword("StavbaIdx"), message);
        if (!building)
          Report(message);
        else if (unit->GetString("CisloStavby").IsEmpty() && unit->GetByte("IsPomocnaIdent") != 0 &&
                 !building->GetString("CP").IsEmpty())
          Report("Jednotka č. "_cp + AnsiString(unit->GetString("CisloJednotky")) +
                 " bez uvedení čísla vchodu nemůže být vymezena ve stavbě s číslem popisným."_cp);
      }
    }
    const std::int16_t type = std::int16_t(root_.GetWord("Titulni strana.Typ nemovitosti"));
    const std::uint32_t group = PropertyTypeGroup(type);
    // Only these property types demand a unit. The test needs just one that is verified or entered
    // by hand, even if its building was reported above.
    if ((group == 2 || group == 3 || type == 83 || type == 85) && !filled)
      Report("Musí být správně vyplněna alespoň jedna jednotka"_cp);
  }

  // Sets the index of the right on each parcel it burdens and collects the names of the right's
  // purposes into one text. The burdened parcels are looked up by number under the cadastral area
  // of the deed holding the right.
  void CheckBuildingRights() {
    for (TKXDataObject* deed : deeds_) {
      const std::uint32_t area = deed->GetDword("KU code");
      for (TKXDataObject* right : RecordsOf(deed->GetList("Prava stavby"))) {
        std::vector<AnsiString> purposes;
        for (TKXDataObject* purpose : RecordsOf(right->GetList("Ucel prava stavby")))
          purposes.push_back(purpose->GetString("Nazev"));
        right->SetString("Ucely prava stavby", IdentCheckJoin(purposes));
        for (TKXDataObject* burdened : RecordsOf(right->GetList("Pozemky"))) {
          const AnsiString stem = burdened->GetString("PCKmen");
          const AnsiString subdivision = burdened->GetString("PCPoddeleni");
          if (TKXDataObject* parcel = FindParcelByNumber(&identification_, area, stem, subdivision)) {
            parcel->SetDword("PravoStavbyIdx", right->GetDword("Index"));
            continue;
          }
          // The number is put together as in the registry: stem 45 with subdivision 2 reads
          // "45/2", and without a subdivision just "45".
          Report("V identifikaci nemovitosti chybí vyplněn pozemek p.č. "_cp + stem +
                 (subdivision.empty() ? AnsiString() : "/" + subdivision) + ", ke kterému se váže právo stavby."_cp);
        }
      }
    }
  }

  TKXDataObject& root_;
  const std::vector<TAppraisalObjectView>* objects_;
  std::vector<AnsiString>& messages_;
  TKXDataObject& identification_;
  bool protocol_;
  // Must stay declared before verifyUnits_, which is computed from it; members are initialised in
  // the order of their declaration.
  std::uint8_t formType_;
  std::vector<TKXDataObject*> deeds_;
  bool verifyUnits_;
  bool result_ = true;
};

}  // namespace

bool ValidateIdentificationInCadastre(TKXDataObject& root, const std::vector<TAppraisalObjectView>* objects,
                                      std::vector<AnsiString>& messages) {
  TKXDataObject* identification = root.GetDataObject("Listy vlastnictvi");
  // An appraisal without an identification fails without a message, as there is nothing to check.
  if (!identification) return false;
  return TIdentificationCadastreCheck(root, objects, messages, *identification, false).Run();
}

// The identification comes from the caller here, while root still supplies the property type, the
// building-right flag and the buildings whose share sums are saved.
bool ValidateProtocolIdentificationInCadastre(TKXDataObject& root, const std::vector<TAppraisalObjectView>* objects,
                                              std::vector<AnsiString>& messages, TKXDataObject& identification) {
  return TIdentificationCadastreCheck(root, objects, messages, identification, true).Run();
}
