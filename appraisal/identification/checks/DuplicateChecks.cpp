/*
 * Finds items entered twice by walking the deeds in use once and putting a key for each item into
 * a set of its category. A key that is already in its set appends that category's message and
 * turns the result false. The sets live as long as the walk, so repeats are found across deeds as
 * well as within one, except where a set is cleared because its items need to be unique only
 * within one deed or one building right. The form type, the title page and the caller decide which
 * lists of a deed take part.
 */
#include "appraisal/identification/checks/DuplicateChecks.h"

#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

// With {CisloLV "12", IdKatUzemi "600"} against {CisloLV "12", IdKatUzemi "700"}, the first field
// is equal and skipped, and "600" < "700" decides. Numbers compare as text, so "10" comes before
// "9"; that does no harm, since the sets need only a consistent order to find equal keys.
bool NemovitostiMapCompare::operator()(const TNemovitostiKey& a, const TNemovitostiKey& b) const {
  for (const auto& [name, text] : a) {
    const auto other = b.find(name);
    if (other == b.end() || other->second == text) continue;
    return text < other->second;
  }
  // No shared field differs, so neither key precedes the other and a set takes them for the same
  // item.
  return false;
}

namespace {

// One category of items that must not be entered twice, each with a key set of its own.
enum Category : std::size_t {
  // The values index both kMessages and the walk's sets, so kCategoryCount has to stay last.
  kDeedNumber,
  kDeedId,
  kOwnerId,
  kOwnerIco,
  kBuildingNumber,
  kBuildingId,
  kBuildingHelper,
  kParcelNumber,
  kParcelId,
  kParcelHelper,
  kUnitNumber,
  kUnitId,
  kUnitHelper,
  kRightParcel,
  kRightPurpose,
  kRightId,
  kCategoryCount,
};

// Must follow the order of Category. A text left out would shift the later messages and leave a
// null pointer at the end.
const std::array<const char*, kCategoryCount> kMessages = {
    "Duplicitní výskyt čísel listu vlastnictví"_cp,
    "Duplicitní výskyt identifikátorů listu vlastnictví"_cp,
    "Duplicitní výskyt identifikátorů vlastníka"_cp,
    "Duplicitní výskyt identifikátorů IC organizace"_cp,
    "Duplicitní výskyt stavby"_cp,
    "Duplicitní výskyt identifikátorů stavby"_cp,
    "Duplicitní výskyt shodné pomocné identifikace u staveb"_cp,
    "Duplicitní výskyt parcel"_cp,
    "Duplicitní výskyt identifikátorů pozemků"_cp,
    "Duplicitní výskyt shodné pomocné identifikace u pozemků"_cp,
    "Duplicitní výskyt jednotek"_cp,
    "Duplicitní výskyt identifikátorů jednotek"_cp,
    "Duplicitní výskyt shodné pomocné identifikace u jednotek"_cp,
    "Duplicitní výskyt pozemků v právu stavby"_cp,
    "Duplicitní výskyt účelu práva stavby"_cp,
    "Duplicitní výskyt identifikátorů práva stavby"_cp,
};

AnsiString ItemText(TKXDataObject& record, const char* path) {
  const TKXString& text = record.GetString(path);
  return AnsiString(text.c_str(), text.Length());
}

AnsiString Number(TKXDataObject& record, const char* path) { return std::to_string(record.GetDword(path)); }

// The value 0 marks an auxiliary item. Such an item is compared by its "PomocnaIdent" alone, and
// its number and cadastre id are not looked at.
bool IsAuxiliary(TKXDataObject& item) { return item.GetByte("IsPomocnaIdent") == 0; }

std::vector<TKXDataObject*> RecordsOf(TKXDataObject& owner, const char* list) {
  return titledeed::RecordsOf(owner.GetList(list));
}

// What of a title deed takes part, as the identification's form and the caller decide.
struct Scope {
  bool parcels;
  bool units;
  bool buildingRights;
  bool parcelsInUseOnly;
};

// One walk serves one whole check: its sets fill up from deed to deed, and the result, once false,
// stays false.
class DuplicateWalk {
 public:
  explicit DuplicateWalk(std::vector<AnsiString>& messages) : messages_(messages) {}

  void CheckDeed(TKXDataObject& deed, const Scope& scope);
  bool Result() const { return result_; }

 private:
  void CheckOwner(TKXDataObject& owner);
  void CheckBuilding(TKXDataObject& building);
  void CheckParcel(TKXDataObject& parcel, const AnsiString& area);
  void CheckUnit(TKXDataObject& unit);
  void CheckBuildingRight(TKXDataObject& right);
  // Adds the key to the category's set; a key already there is reported as a duplicate.
  void Add(Category category, TNemovitostiKey key);

  std::vector<AnsiString>& messages_;
  std::array<std::set<TNemovitostiKey, NemovitostiMapCompare>, kCategoryCount> sets_;
  bool result_ = true;
};

// Each repeat after the first entry is reported, so three equal items give two messages. Messages
// are appended to whatever the caller's list already holds.
void DuplicateWalk::Add(Category category, TNemovitostiKey key) {
  if (sets_[category].insert(std::move(key)).second) return;
  messages_.emplace_back(kMessages[category]);
  result_ = false;
}

void DuplicateWalk::CheckDeed(TKXDataObject& deed, const Scope& scope) {
  // A deed without a number is left out, and the same number in two cadastral areas is no
  // duplicate, because the area is part of the key.
  if (!ItemText(deed, "Nazev").empty())
    Add(kDeedNumber, {{"CisloLV", ItemText(deed, "Nazev")}, {"IdKatUzemi", Number(deed, "KU")}});
  if (!ItemText(deed, "IdKN").empty()) Add(kDeedId, {{"IdLVKN", ItemText(deed, "IdKN")}});

  // An owner stands once on each deed; the same person may own on several.
  sets_[kOwnerId].clear();
  // Without clearing these two sets, a person who owns on two deeds would be reported as a
  // duplicate.
  sets_[kOwnerIco].clear();
  for (TKXDataObject* owner : RecordsOf(deed, "Vlastnici")) CheckOwner(*owner);

  for (TKXDataObject* building : RecordsOf(deed, "Stavby")) CheckBuilding(*building);

  if (scope.parcels) {
    // The area is stored on the deed and not on the parcel, so it is read once here and handed to
    // each parcel's key.
    const AnsiString area = Number(deed, "KU code");
    for (TKXDataObject* parcel : RecordsOf(deed, "Pozemky"))
      if (!scope.parcelsInUseOnly || parcel->GetBool("IsUsed")) CheckParcel(*parcel, area);
  }
  if (scope.units)
    for (TKXDataObject* unit : RecordsOf(deed, "Jednotky")) CheckUnit(*unit);
  if (scope.buildingRights)
    for (TKXDataObject* right : RecordsOf(deed, "Prava stavby")) CheckBuildingRight(*right);
}

void DuplicateWalk::CheckOwner(TKXDataObject& owner) {
  const std::uint32_t kind = owner.GetDword("TypVlastnictviCode");
  // Additional co-ownership (kinds 3 to 6) names an item, not a person.
  if (kind >= 3 && kind <= 6) return;
  if (!ItemText(owner, "Id").empty()) Add(kOwnerId, {{"IdKN", ItemText(owner, "Id")}});
  // The organisation number is compared for owners of kind 1 only; owners of the other kinds that
  // get this far are compared by "Id" alone.
  if (kind == 1 && !ItemText(owner, "Vlastnik.ICO").empty()) Add(kOwnerIco, {{"IC", ItemText(owner, "Vlastnik.ICO")}});
}

void DuplicateWalk::CheckBuilding(TKXDataObject& building) {
  if (IsAuxiliary(building)) {
    Add(kBuildingHelper, {{"helper", ItemText(building, "PomocnaIdent")}});
    return;
  }
  const std::uint32_t type = building.GetDword("TypStavbyCode");
  // Buildings of other types are compared by "Id" only. The type is part of the key, so number 15
  // of type 0 and number 15 of type 1 in the same municipality part do not clash.
  if (type == 0 || type == 1)
    Add(kBuildingNumber, {{"Cislo", ItemText(building, "CP")},
                          {"TypCisla", Number(building, "TypStavbyCode")},
                          {"KodCObce", Number(building, "CastObceCode")}});
  if (!ItemText(building, "Id").empty()) Add(kBuildingId, {{"IdKN", ItemText(building, "Id")}});
}

void DuplicateWalk::CheckParcel(TKXDataObject& parcel, const AnsiString& area) {
  if (IsAuxiliary(parcel)) {
    Add(kParcelHelper, {{"helper", ItemText(parcel, "PomocnaIdent")}});
    return;
  }
  // All seven fields must agree for a duplicate: 120/1 and 120/2 differ in "PCPoddeleni" and both
  // pass. The key is added without a test for empty numbers, unlike the "Id" below.
  Add(kParcelNumber, {{"ku", area},
                      {"cislovani", Number(parcel, "CislovaniCode")},
                      {"kmen", ItemText(parcel, "PCKmen")},
                      {"PCPoddeleni", ItemText(parcel, "PCPoddeleni")},
                      {"PCDil", ItemText(parcel, "PCDil")},
                      {"TypParcely", Number(parcel, "TypParcelyCode")},
                      {"PuvodParcely", Number(parcel, "PuvodParcelyCode")}});
  if (!ItemText(parcel, "Id").empty()) Add(kParcelId, {{"IdKN", ItemText(parcel, "Id")}});
}

void DuplicateWalk::CheckUnit(TKXDataObject& unit) {
  if (IsAuxiliary(unit)) {
    Add(kUnitHelper, {{"helper", ItemText(unit, "PomocnaIdent")}});
    return;
  }
  // Both numbers count, so unit 3 may stand under "CisloStavby" 10 and again under 11.
  Add(kUnitNumber, {{"CisloVchodu", ItemText(unit, "CisloStavby")}, {"CisloJednotky", ItemText(unit, "CisloJednotky")}});
  if (!ItemText(unit, "Id").empty()) Add(kUnitId, {{"IdKN", ItemText(unit, "Id")}});
}

void DuplicateWalk::CheckBuildingRight(TKXDataObject& right) {
  // A right lists each of its parcels and purposes once; other rights may share them.
  sets_[kRightParcel].clear();
  // Only the parcel and purpose sets start afresh for each right. The set of right ids is kept, so
  // one id on two rights is found, also across deeds.
  sets_[kRightPurpose].clear();
  for (TKXDataObject* parcel : RecordsOf(right, "Pozemky"))
    Add(kRightParcel, {{"PCKmen", ItemText(*parcel, "PCKmen")}, {"PCPoddeleni", ItemText(*parcel, "PCPoddeleni")}});
  for (TKXDataObject* purpose : RecordsOf(right, "Ucel prava stavby"))
    Add(kRightPurpose, {{"Nazev", ItemText(*purpose, "Nazev")}});
  if (!ItemText(right, "Id").empty()) Add(kRightId, {{"IdKN", ItemText(right, "Id")}});
}

}  // namespace

bool CheckIdentificationDuplicates(TKXDataObject& identification, TKXDataObject& appraisal,
                                   std::vector<AnsiString>& messages, bool parcelsInUseOnly) {
  // Form type 3 leaves parcels out, and only types 1 and 2 bring units in. Owners and buildings
  // are checked for every form type.
  const std::uint8_t formType = identification.GetByte("LV form type");
  const Scope scope{formType != 3, formType == 1 || formType == 2,
                    appraisal.GetBool("Titulni strana.Is pravo stavby"), parcelsInUseOnly};
  DuplicateWalk walk(messages);
  // The same walk takes all the deeds; a new one per deed would miss an item repeated on another
  // deed.
  for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(identification)) walk.CheckDeed(*deed, scope);
  return walk.Result();
}
