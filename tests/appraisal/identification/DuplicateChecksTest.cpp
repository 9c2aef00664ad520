/*
 * Exercises the duplicate search over a title deed record: small trees of deeds, owners,
 * buildings, parcels, units and building rights go in, and the resulting message list is compared,
 * order included. Identification builds such a tree through its spec structs, whose defaults make
 * two items alike until a case varies a field, and its Check runs the search. The table tests pass
 * through ExpectCases, which gives every row a fresh Identification. Tests that need another flag,
 * a prefilled message list or a changed form type drive Identification themselves, and the last
 * test calls the key comparison directly.
 */
#include "appraisal/identification/checks/DuplicateChecks.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Expected texts are compared with the check's messages byte for byte, so wording, accents and the
// _cp encoding must match those of the check exactly.
const char* const kDeedNumber = "Duplicitní výskyt čísel listu vlastnictví"_cp;
const char* const kDeedId = "Duplicitní výskyt identifikátorů listu vlastnictví"_cp;
const char* const kOwnerId = "Duplicitní výskyt identifikátorů vlastníka"_cp;
const char* const kOwnerIco = "Duplicitní výskyt identifikátorů IC organizace"_cp;
// Buildings, parcels and units each have three messages: one for a repeated number, one for a
// repeated identifier and one for a repeated auxiliary identification. The tests tell from the
// message which key collided.
const char* const kDuplicateBuilding = "Duplicitní výskyt stavby"_cp;
const char* const kBuildingId = "Duplicitní výskyt identifikátorů stavby"_cp;
const char* const kBuildingHelper = "Duplicitní výskyt shodné pomocné identifikace u staveb"_cp;
const char* const kDuplicateParcel = "Duplicitní výskyt parcel"_cp;
const char* const kParcelId = "Duplicitní výskyt identifikátorů pozemků"_cp;
const char* const kParcelHelper = "Duplicitní výskyt shodné pomocné identifikace u pozemků"_cp;
const char* const kDuplicateUnit = "Duplicitní výskyt jednotek"_cp;
const char* const kUnitId = "Duplicitní výskyt identifikátorů jednotek"_cp;
const char* const kUnitHelper = "Duplicitní výskyt shodné pomocné identifikace u jednotek"_cp;
const char* const kRightParcel = "Duplicitní výskyt pozemků v právu stavby"_cp;
const char* const kRightPurpose = "Duplicitní výskyt účelu práva stavby"_cp;
const char* const kRightId = "Duplicitní výskyt identifikátorů práva stavby"_cp;

// The appraisal's root as far as the check reads it: a title page with the building-right switch.
DataItem duplicatesTitlePageItems[] = {
    {"Is pravo stavby", dtBool, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// The item table below stores this object's address, so it must live as long as the root class.
// Both are therefore globals rather than locals of RootClass.
TKXDataClass duplicatesTitlePageClass;
DataItem duplicatesRootItems[] = {
    {"Titulni strana", dtDataObject, &duplicatesTitlePageClass, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass duplicatesRootClass;

// Runs again for every Identification, since the root_ member initializer calls it, so declaring
// the same two globals repeatedly has to be harmless.
TKXDataClass* RootClass() {
  DeclareStandIn(duplicatesTitlePageClass, "DC_DUPLICATES_TITLE_PAGE", duplicatesTitlePageItems);
  DeclareStandIn(duplicatesRootClass, "DC_DUPLICATES_ROOT", duplicatesRootItems);
  return &duplicatesRootClass;
}

// Two default deeds share an area and an area code but have neither number nor identifier, so they
// do not collide. Cases fill these specs with designated initializers, which must follow the
// declaration order; reordering fields here breaks their compilation.
struct DeedSpec {
  const char* number = "";
  std::uint32_t area = 601527;
  const char* id = "";
  // Separate from area: a deed's own number is compared within area, while its parcels are
  // compared within areaCode.
  std::uint32_t areaCode = 601527;
};

struct OwnerSpec {
  // Kind 1 is the only one whose company number is compared. Kinds 3 to 6 are left out of the
  // check altogether, and kinds 0 and 2 take part without their company number.
  std::uint32_t kind = 0;
  const char* id = "";
  const char* ico = "";
};

// Items identified by the cadastre unless aux is 0, then by helper alone.
struct BuildingSpec {
  std::uint8_t aux = 1;
  // Part of the number key for types 0 and 1, so 12 of type 0 and 12 of type 1 are different
  // buildings. For types 2 and 3 the number is ignored and only the identifier counts.
  std::uint32_t type = 0;
  const char* number = "";
  std::uint32_t part = 400;
  const char* id = "";
  const char* helper = "";
  bool used = true;
};

// The number key is made of numbering, stem, subdivision, part, type and origin together with the
// area code of the deed that holds the parcel. The identifier is a second, independent key.
struct ParcelSpec {
  std::uint8_t aux = 1;
  std::uint32_t numbering = 1;
  const char* stem = "";
  const char* subdivision = "";
  const char* part = "";
  std::uint32_t type = 0;
  std::uint32_t origin = 0;
  const char* id = "";
  const char* helper = "";
  bool used = true;
};

// The number key is building plus unit, with no area in it. Unlike a deed's number, an empty pair
// still counts as a key.
struct UnitSpec {
  std::uint8_t aux = 1;
  const char* building = "";
  const char* unit = "";
  const char* id = "";
  const char* helper = "";
  bool used = true;
};

struct RightParcelSpec {
  const char* stem = "";
  const char* subdivision = "";
};

class Identification {
 public:
  // Switches on as much as possible: form type 1 has both parcels and units checked, and the title
  // page switch adds building rights. A test that expects silence for one kind turns the matching
  // setting off, so its empty result cannot come from the defaults.
  Identification() {
    root_.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    record_.SetByte("LV form type", 1);
    root_.SetBool("Titulni strana.Is pravo stavby", true);
  }

  TKXDataObject& record() { return record_; }
  TKXDataObject& root() { return root_; }

  // Returns the appended deed so that a case can hang items on it. Some tests keep the reference
  // while appending a further deed, so it has to stay valid when the list grows.
  TKXDataObject& Deed(const DeedSpec& spec = {}) {
    TKXDataObject& deed = Append(record_, "Listy vlastnictvi");
    deed.SetString("Nazev", spec.number);
    deed.SetDword("KU", spec.area);
    deed.SetString("IdKN", spec.id);
    deed.SetDword("KU code", spec.areaCode);
    return deed;
  }

  // Static like the other item builders, because an item needs only its deed. Passing i.Deed() as
  // the argument gives the item a deed of its own, whereas passing a kept reference collects
  // several items on one deed.
  static void Owner(TKXDataObject& deed, const OwnerSpec& spec) {
    TKXDataObject& owner = Append(deed, "Vlastnici");
    owner.SetDword("TypVlastnictviCode", spec.kind);
    owner.SetString("Id", spec.id);
    owner.SetString("Vlastnik.ICO", spec.ico);
  }

  static void Building(TKXDataObject& deed, const BuildingSpec& spec) {
    TKXDataObject& building = Append(deed, "Stavby");
    building.SetByte("IsPomocnaIdent", spec.aux);
    building.SetDword("TypStavbyCode", spec.type);
    building.SetString("CP", spec.number);
    building.SetDword("CastObceCode", spec.part);
    building.SetString("Id", spec.id);
    building.SetString("PomocnaIdent", spec.helper);
    building.SetBool("IsUsed", spec.used);
  }

  static void Parcel(TKXDataObject& deed, const ParcelSpec& spec) {
    TKXDataObject& parcel = Append(deed, "Pozemky");
    parcel.SetByte("IsPomocnaIdent", spec.aux);
    parcel.SetDword("CislovaniCode", spec.numbering);
    parcel.SetString("PCKmen", spec.stem);
    parcel.SetString("PCPoddeleni", spec.subdivision);
    parcel.SetString("PCDil", spec.part);
    parcel.SetDword("TypParcelyCode", spec.type);
    parcel.SetDword("PuvodParcelyCode", spec.origin);
    parcel.SetString("Id", spec.id);
    parcel.SetString("PomocnaIdent", spec.helper);
    parcel.SetBool("IsUsed", spec.used);
  }

  static void Unit(TKXDataObject& deed, const UnitSpec& spec) {
    TKXDataObject& unit = Append(deed, "Jednotky");
    unit.SetByte("IsPomocnaIdent", spec.aux);
    unit.SetString("CisloStavby", spec.building);
    unit.SetString("CisloJednotky", spec.unit);
    unit.SetString("Id", spec.id);
    unit.SetString("PomocnaIdent", spec.helper);
    unit.SetBool("IsUsed", spec.used);
  }

  // Parcels and purposes belong to this one right and are compared only within it; the identifier
  // is compared across rights and deeds. Pass {} for parcels to give purposes alone.
  static void Right(TKXDataObject& deed, const char* id, std::vector<RightParcelSpec> parcels = {},
                    std::vector<const char*> purposes = {}) {
    TKXDataObject& right = Append(deed, "Prava stavby");
    right.SetString("Id", id);
    for (const RightParcelSpec& spec : parcels) {
      TKXDataObject& parcel = Append(right, "Pozemky");
      parcel.SetString("PCKmen", spec.stem);
      parcel.SetString("PCPoddeleni", spec.subdivision);
    }
    for (const char* name : purposes) Append(right, "Ucel prava stavby").SetString("Nazev", name);
  }

  // Starts from an empty list on each call, so one tree can be checked twice with different flags.
  // Besides returning the messages it verifies that the boolean result agrees with them: true
  // exactly when nothing was reported.
  std::vector<std::string> Check(bool parcelsInUseOnly = true) {
    std::vector<AnsiString> messages;
    const bool result = CheckIdentificationDuplicates(record_, root_, messages, parcelsInUseOnly);
    EXPECT_EQ(result, messages.empty());
    return messages;
  }

 private:
  TKXDataClassObject record_{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject root_{RootClass()};
};

using Messages = std::vector<std::string>;

// The builder is a plain function pointer, so the lambdas in the tables cannot capture anything
// and must create all their data themselves. An empty expected list means that no message may
// appear.
struct Case {
  const char* title;
  void (*build)(Identification&);
  Messages expected;
};

// A new Identification per row keeps deeds and changed settings from leaking into the next row.
// The trace adds the title to a failure, which would otherwise show only this shared line.
void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Identification identification;
    c.build(identification);
    EXPECT_EQ(identification.Check(), c.expected);
  }
}

// A deed collides by number plus area and, separately, by identifier; the number message comes
// first. Empty values are not compared.
TEST(DuplicateChecksTest, TitleDeeds) {
  ExpectCases({
      {"same number in the same area",
       [](Identification& i) {
         i.Deed({.number = "12"});
         i.Deed({.number = "12"});
       },
       {kDeedNumber}},
      {"same number in two areas",
       [](Identification& i) {
         i.Deed({.number = "12", .area = 1});
         i.Deed({.number = "12", .area = 2});
       },
       {}},
      {"three deeds of one number: each repetition counts",
       [](Identification& i) {
         // The first deed only registers its number; the second and the third each find it there.
         // Three deeds therefore give two messages, not one per group and not one per pair.
         for (int n = 0; n < 3; ++n) i.Deed({.number = "12"});
       },
       {kDeedNumber, kDeedNumber}},
      {"deeds without number",
       [](Identification& i) {
         i.Deed();
         i.Deed();
       },
       {}},
      {"same cadastre identifier",
       [](Identification& i) {
         i.Deed({.number = "1", .id = "77"});
         i.Deed({.number = "2", .id = "77"});
       },
       {kDeedId}},
      {"number and identifier both repeated",
       [](Identification& i) {
         i.Deed({.number = "1", .id = "77"});
         i.Deed({.number = "1", .id = "77"});
       },
       {kDeedNumber, kDeedId}},
      {"texts compare byte for byte",
       [](Identification& i) {
         i.Deed({.number = "12a"});
         i.Deed({.number = "12A"});
         // The trailing space matters: the number is not trimmed, just as 12a and 12A are not
         // folded to one case.
         i.Deed({.number = "12a "});
       },
       {}},
      {"only the first deed in LV mode 0",
       [](Identification& i) {
         // Mode 0 must stop after the first deed. The second and third repeat both number and
         // identifier, so walking on would yield two number messages and one identifier message.
         i.record().SetByte("LV mode", 0);
         i.Deed({.number = "12"});
         i.Deed({.number = "12", .id = "5"});
         i.Deed({.number = "12", .id = "5"});
       },
       {}},
  });
}

// Owners are compared only with owners of the same deed, since one person may well own property on
// several deeds. Identifiers and company numbers are separate keys.
TEST(DuplicateChecksTest, Owners) {
  ExpectCases({
      {"same identifier twice on one deed",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Owner(deed, {.id = "100"});
         Identification::Owner(deed, {.id = "100"});
       },
       {kOwnerId}},
      {"same identifier on two deeds",
       [](Identification& i) {
         Identification::Owner(i.Deed(), {.id = "100"});
         Identification::Owner(i.Deed(), {.id = "100"});
       },
       {}},
      {"owners without identifier", [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Owner(deed, {});
         Identification::Owner(deed, {});
       },
       {}},
      {"additional co-ownership is never checked",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         // Kind 3 occurs twice with the same identifier and company number, so the row would fail
         // even if the kind were part of the key. It passes only when these kinds are skipped.
         for (std::uint32_t kind : {3u, 4u, 5u, 6u, 3u}) Identification::Owner(deed, {.kind = kind, .id = "100", .ico = "9"});
       },
       {}},
      {"co-ownership does not collide with a person of its identifier",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         // The skipped owner comes first on purpose: had its identifier been registered, the
         // ordinary owner after it would be reported.
         Identification::Owner(deed, {.kind = 4, .id = "100"});
         Identification::Owner(deed, {.kind = 2, .id = "100"});
       },
       {}},
      {"legal persons with one company number",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Owner(deed, {.kind = 1, .id = "100", .ico = "25596641"});
         Identification::Owner(deed, {.kind = 1, .id = "101", .ico = "25596641"});
       },
       {kOwnerIco}},
      {"legal person repeated: identifier, then company number",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         // The second owner repeats both keys and yields both messages, identifier before company
         // number. A hit on the first key does not end the examination of that owner.
         Identification::Owner(deed, {.kind = 1, .id = "100", .ico = "25596641"});
         Identification::Owner(deed, {.kind = 1, .id = "100", .ico = "25596641"});
       },
       {kOwnerId, kOwnerIco}},
      {"company number counts for legal persons only",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Owner(deed, {.kind = 0, .id = "100", .ico = "25596641"});
         Identification::Owner(deed, {.kind = 2, .id = "101", .ico = "25596641"});
         // The legal person comes last, so this also shows that the two owners before it did not
         // register their company number.
         Identification::Owner(deed, {.kind = 1, .id = "102", .ico = "25596641"});
       },
       {}},
      {"same company number on two deeds",
       [](Identification& i) {
         Identification::Owner(i.Deed(), {.kind = 1, .ico = "25596641"});
         Identification::Owner(i.Deed(), {.kind = 1, .ico = "25596641"});
       },
       {}},
  });
}

// Buildings are compared across the whole record, not per deed as owners are. Those known to the
// cadastre collide by type, number and part of town or by identifier; auxiliary ones collide by
// their helper text alone.
TEST(DuplicateChecksTest, Buildings) {
  ExpectCases({
      {"house number 12 in one part of town on two deeds",
       [](Identification& i) {
         Identification::Building(i.Deed(), {.number = "12"});
         Identification::Building(i.Deed(), {.number = "12"});
       },
       {kDuplicateBuilding}},
      {"house number and registration number 12",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Building(deed, {.type = 0, .number = "12"});
         Identification::Building(deed, {.type = 1, .number = "12"});
       },
       {}},
      {"registration numbers 12 twice",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Building(deed, {.type = 1, .number = "12"});
         Identification::Building(deed, {.type = 1, .number = "12"});
       },
       {kDuplicateBuilding}},
      {"house number 12 in two parts of town",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Building(deed, {.number = "12", .part = 1});
         Identification::Building(deed, {.number = "12", .part = 2});
       },
       {}},
      {"buildings without number are checked by identifier only",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         // Four buildings, one message: the first two repeat number 12, which types 2 and 3
         // ignore, and their empty identifiers do not collide. The last two differ in type and
         // number but share identifier 55.
         Identification::Building(deed, {.type = 2, .number = "12"});
         Identification::Building(deed, {.type = 2, .number = "12"});
         Identification::Building(deed, {.type = 3, .number = "12", .id = "55"});
         Identification::Building(deed, {.type = 2, .number = "13", .id = "55"});
       },
       {kBuildingId}},
      {"number and identifier both repeated",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Building(deed, {.number = "12", .id = "55"});
         Identification::Building(deed, {.number = "12", .id = "55"});
       },
       {kDuplicateBuilding, kBuildingId}},
      {"buildings not in use take part",
       [](Identification& i) {
         Identification::Building(i.Deed(), {.number = "12", .used = false});
         Identification::Building(i.Deed(), {.number = "12", .used = false});
       },
       {kDuplicateBuilding}},
      {"same auxiliary identification",
       [](Identification& i) {
         Identification::Building(i.Deed(), {.aux = 0, .helper = "kůlna"_cp});
         Identification::Building(i.Deed(), {.aux = 0, .helper = "kůlna"_cp});
       },
       {kBuildingHelper}},
      {"empty auxiliary identifications",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         // An empty helper is a key like any other, so two auxiliary buildings without text are
         // duplicates. Empty numbers of deeds and empty identifiers behave the opposite way.
         Identification::Building(deed, {.aux = 0});
         Identification::Building(deed, {.aux = 0});
       },
       {kBuildingHelper}},
      {"auxiliary identifications compare byte for byte",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         for (const char* helper : {"12a", "12A", "12", "12 "}) Identification::Building(deed, {.aux = 0, .helper = helper});
       },
       {}},
      {"auxiliary buildings are not checked by number or identifier",
       [](Identification& i) {
         // All three share number and identifier, but only the first is compared by them. The
         // other two are compared by helper, and a differs from b.
         TKXDataObject& deed = i.Deed();
         Identification::Building(deed, {.number = "12", .id = "55"});
         Identification::Building(deed, {.aux = 0, .number = "12", .id = "55", .helper = "a"});
         Identification::Building(deed, {.aux = 0, .number = "12", .id = "55", .helper = "b"});
       },
       {}},
  });
}

// Parcels are compared across deeds, like buildings, but two extra conditions apply: parcels not
// in use are left out unless the caller asks for them, and the form type can exclude parcels
// entirely.
TEST(DuplicateChecksTest, Parcels) {
  ExpectCases({
      {"same parcel on two deeds of one area",
       [](Identification& i) {
         Identification::Parcel(i.Deed(), {.stem = "120", .subdivision = "3"});
         Identification::Parcel(i.Deed(), {.stem = "120", .subdivision = "3"});
       },
       {kDuplicateParcel}},
      {"same number in two areas",
       [](Identification& i) {
         Identification::Parcel(i.Deed({.areaCode = 1}), {.stem = "120"});
         Identification::Parcel(i.Deed({.areaCode = 2}), {.stem = "120"});
       },
       {}},
      {"the deed's area code decides, not its area",
       [](Identification& i) {
         // Both deeds keep the default area code while their areas differ, so the collision shows
         // which of the two fields enters the parcel key.
         Identification::Parcel(i.Deed({.area = 1}), {.stem = "120"});
         Identification::Parcel(i.Deed({.area = 2}), {.stem = "120"});
       },
       {kDuplicateParcel}},
      {"numbers that differ in one part",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         // The base parcel. Each later one differs from it in a single field, except the one with
         // origin 1, which differs only in origin from the type 1 parcel just before it. Dropping
         // any of these fields from the key would make a pair collide.
         Identification::Parcel(deed, {.stem = "120"});
         Identification::Parcel(deed, {.numbering = 0, .stem = "120"});
         Identification::Parcel(deed, {.stem = "120", .subdivision = "1"});
         Identification::Parcel(deed, {.stem = "120", .part = "1"});
         Identification::Parcel(deed, {.stem = "120", .type = 1});
         Identification::Parcel(deed, {.stem = "120", .type = 1, .origin = 1});
         Identification::Parcel(deed, {.stem = "120 "});
       },
       {}},
      {"same identifier with other numbers",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Parcel(deed, {.stem = "120", .id = "9"});
         Identification::Parcel(deed, {.stem = "121", .id = "9"});
       },
       {kParcelId}},
      {"number and identifier both repeated",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Parcel(deed, {.stem = "120", .id = "9"});
         Identification::Parcel(deed, {.stem = "120", .id = "9"});
       },
       {kDuplicateParcel, kParcelId}},
      {"same auxiliary identification",
       [](Identification& i) {
         Identification::Parcel(i.Deed(), {.aux = 0, .stem = "1", .helper = "zahrada"});
         Identification::Parcel(i.Deed(), {.aux = 0, .stem = "2", .helper = "zahrada"});
       },
       {kParcelHelper}},
      {"a parcel not in use never collides",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Parcel(deed, {.stem = "120", .id = "9"});
         // Repeats both number and identifier of the parcel in use, and the next two share an
         // empty helper. Counting unused parcels would give three messages here.
         Identification::Parcel(deed, {.stem = "120", .id = "9", .used = false});
         Identification::Parcel(deed, {.aux = 0, .used = false});
         Identification::Parcel(deed, {.aux = 0, .used = false});
       },
       {}},
      {"no parcel is checked in form type 3",
       [](Identification& i) {
         i.record().SetByte("LV form type", 3);
         Identification::Parcel(i.Deed(), {.stem = "120", .id = "9"});
         Identification::Parcel(i.Deed(), {.stem = "120", .id = "9"});
       },
       {}},
  });
}

// With the flag false, unused parcels take part: the second parcel meets the unused first one, and
// the two auxiliary ones share an empty helper. With true only one parcel remains, so the same
// tree gives nothing.
TEST(DuplicateChecksTest, ParcelsNotInUseCollideInTheProtocolVariant) {
  Identification identification;
  TKXDataObject& deed = identification.Deed();
  Identification::Parcel(deed, {.stem = "120", .used = false});
  Identification::Parcel(deed, {.stem = "120"});
  Identification::Parcel(deed, {.aux = 0, .used = false});
  Identification::Parcel(deed, {.aux = 0, .used = false});
  EXPECT_EQ(identification.Check(false), (Messages{kDuplicateParcel, kParcelHelper}));
  EXPECT_EQ(identification.Check(true), Messages{});
}

// Unit numbers are compared across the whole record without regard to the area, which sets them
// apart from parcels. Units not in use are compared as well.
TEST(DuplicateChecksTest, Units) {
  ExpectCases({
      {"unit 12/3 on deeds of different areas",
       [](Identification& i) {
         Identification::Unit(i.Deed({.area = 1, .areaCode = 1}), {.building = "12", .unit = "3"});
         Identification::Unit(i.Deed({.area = 2, .areaCode = 2}), {.building = "12", .unit = "3"});
       },
       {kDuplicateUnit}},
      {"units 12/3 and 12/4 and 13/3",
       [](Identification& i) {
         // Each pair agrees in at most one half of the number, so the row fails if either half is
         // dropped from the key.
         TKXDataObject& deed = i.Deed();
         Identification::Unit(deed, {.building = "12", .unit = "3"});
         Identification::Unit(deed, {.building = "12", .unit = "4"});
         Identification::Unit(deed, {.building = "13", .unit = "3"});
       },
       {}},
      {"units without numbers",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Unit(deed, {});
         Identification::Unit(deed, {});
       },
       {kDuplicateUnit}},
      {"units not in use take part",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Unit(deed, {.building = "12", .unit = "3", .id = "8", .used = false});
         Identification::Unit(deed, {.building = "12", .unit = "4", .id = "8", .used = false});
       },
       {kUnitId}},
      {"same auxiliary identification",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Unit(deed, {.aux = 0, .building = "1", .helper = "byt"});
         Identification::Unit(deed, {.aux = 0, .building = "2", .helper = "byt"});
       },
       {kUnitHelper}},
      {"form type 2 checks units too",
       [](Identification& i) {
         i.record().SetByte("LV form type", 2);
         Identification::Unit(i.Deed(), {.building = "12", .unit = "3"});
         Identification::Unit(i.Deed(), {.building = "12", .unit = "3"});
       },
       {kDuplicateUnit}},
  });
}

TEST(DuplicateChecksTest, UnitsAreCheckedInFormTypes1And2Only) {
  // Form types 1 and 2 are covered by the table above. The four units below repeat a number, an
  // identifier and an empty helper, so in those types they would yield three messages.
  for (std::uint8_t formType : {0, 3, 4}) {
    // The cast makes the trace print a number; a uint8_t would be streamed as a character.
    SCOPED_TRACE(int(formType));
    Identification identification;
    identification.record().SetByte("LV form type", formType);
    TKXDataObject& deed = identification.Deed();
    Identification::Unit(deed, {.building = "12", .unit = "3", .id = "8"});
    Identification::Unit(deed, {.building = "12", .unit = "3", .id = "8"});
    Identification::Unit(deed, {.aux = 0});
    Identification::Unit(deed, {.aux = 0});
    EXPECT_EQ(identification.Check(), Messages{});
  }
}

// Two scopes meet here: parcels and purposes are compared within one right, identifiers over all
// rights of the record.
TEST(DuplicateChecksTest, BuildingRights) {
  ExpectCases({
      {"a right that lists one parcel twice",
       [](Identification& i) {
         // The repeated parcel is not adjacent to its twin, so comparing neighbours only would
         // miss it.
         Identification::Right(i.Deed(), "", {{"120", "3"}, {"121"}, {"120", "3"}});
       },
       {kRightParcel}},
      {"parcels that differ in the subdivision",
       [](Identification& i) {
         Identification::Right(i.Deed(), "", {{"120", "3"}, {"120"}, {"120", "4"}});
       },
       {}},
      {"one parcel under two rights",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Right(deed, "1", {{"120"}});
         Identification::Right(deed, "2", {{"120"}});
       },
       {}},
      {"a right that lists one purpose twice",
       [](Identification& i) {
         Identification::Right(i.Deed(), "", {}, {"garáž"_cp, "dům"_cp, "garáž"_cp});
       },
       {kRightPurpose}},
      {"one purpose under two rights",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         // Both rights also have an empty identifier, which must not count as repeated.
         Identification::Right(deed, "", {}, {"garáž"_cp});
         Identification::Right(deed, "", {}, {"garáž"_cp});
       },
       {}},
      {"same identifier on two deeds",
       [](Identification& i) {
         Identification::Right(i.Deed(), "70");
         Identification::Right(i.Deed(), "70");
       },
       {kRightId}},
      {"parcels, purposes, then the identifier",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Right(deed, "70");
         // The first right only registers identifier 70. The second reports its own parcels and
         // purposes before its identifier is found to be taken.
         Identification::Right(deed, "70", {{"1"}, {"1"}}, {"a", "a"});
       },
       {kRightParcel, kRightPurpose, kRightId}},
      {"a right's identifier equal to a unit's",
       [](Identification& i) {
         TKXDataObject& deed = i.Deed();
         Identification::Unit(deed, {.id = "70"});
         Identification::Right(deed, "70");
       },
       {}},
  });
}

// With the switch on, these two rights would give the parcel, purpose and identifier messages, so
// the empty result shows that the whole group is skipped.
TEST(DuplicateChecksTest, BuildingRightsAreCheckedOnlyWithTheAppraisalsSwitch) {
  Identification identification;
  identification.root().SetBool("Titulni strana.Is pravo stavby", false);
  TKXDataObject& deed = identification.Deed();
  Identification::Right(deed, "70", {{"1"}, {"1"}}, {"a", "a"});
  Identification::Right(deed, "70");
  EXPECT_EQ(identification.Check(), Messages{});
}

// Items are added in the reverse of the expected report order: rights first, owners last. The
// messages must therefore follow the order in which the check visits the lists, not the order of
// insertion.
TEST(DuplicateChecksTest, ReportsEveryDuplicateInWalkOrderAndKeepsEarlierLines) {
  Identification identification;
  for (const char* id : {"1", "2"}) {
    TKXDataObject& deed = identification.Deed({.number = "5"});
    Identification::Right(deed, "70");
    Identification::Unit(deed, {.building = "12", .unit = "3"});
    Identification::Parcel(deed, {.stem = "120"});
    Identification::Building(deed, {.number = "12"});
    Identification::Owner(deed, {.id = "100"});
    // Differs between the two deeds, and the owner 100 above repeats only across deeds, so the
    // loop itself creates no owner duplicate.
    Identification::Owner(deed, {.id = id});
  }
  // Index 1 is the second deed. Its owners are now 100, 2 and 100, the source of the single owner
  // message.
  Identification::Owner(Element(identification.record(), "Listy vlastnictvi", 1), {.id = "100"});

  // The check has to append to the list and leave its content alone. The false result refers to
  // the new findings.
  std::vector<AnsiString> messages{"earlier"};
  EXPECT_FALSE(CheckIdentificationDuplicates(identification.record(), identification.root(), messages, true));
  EXPECT_EQ(messages, (std::vector<AnsiString>{"earlier", kDeedNumber, kOwnerId, kDuplicateBuilding, kDuplicateParcel,
                                               kDuplicateUnit, kRightId}));
}

TEST(DuplicateChecksTest, EmptyIdentificationHasNoDuplicates) {
  Identification identification;
  std::vector<AnsiString> messages;
  EXPECT_TRUE(CheckIdentificationDuplicates(identification.record(), identification.root(), messages, true));
  EXPECT_TRUE(messages.empty());
}

// The text 12 serves as number and identifier in every kind of item, so a key set shared between
// kinds would report duplicates. The helpers are equal too, but with aux left at 1 they are not
// compared.
TEST(DuplicateChecksTest, EmptyDeedsAndItemsOfOtherKindsHaveNoDuplicates) {
  Identification identification;
  TKXDataObject& deed = identification.Deed({.number = "5", .id = "7"});
  identification.Deed();
  Identification::Owner(deed, {.kind = 1, .id = "12", .ico = "12"});
  Identification::Building(deed, {.number = "12", .id = "12", .helper = "12"});
  Identification::Parcel(deed, {.stem = "12", .id = "12", .helper = "12"});
  Identification::Unit(deed, {.building = "12", .unit = "12", .id = "12", .helper = "12"});
  Identification::Right(deed, "12", {{"12", "12"}}, {"12"});
  EXPECT_EQ(identification.Check(), Messages{});
}

// The comparison decides the order of keys in a sorted container: the first field that differs
// settles it, and equal keys yield false both ways, as a strict ordering requires.
TEST(DuplicateChecksTest, KeysCompareByTheirFirstDifferingFieldAsBytes) {
  struct Case {
    TNemovitostiKey a;
    TNemovitostiKey b;
    bool before;
  };
  // In the first row field a decides, 1 before 2, and the contrary order in b is not consulted.
  // Text order is not numeric, so 10 precedes 9, and a prefix precedes the longer text. The
  // accented letter sorts after Z, which holds only if bytes are compared as unsigned.
  const Case cases[] = {
      {{{"a", "1"}, {"b", "9"}}, {{"a", "2"}, {"b", "0"}}, true},
      {{{"a", "2"}, {"b", "0"}}, {{"a", "1"}, {"b", "9"}}, false},
      {{{"a", "1"}, {"b", "1"}}, {{"a", "1"}, {"b", "2"}}, true},
      {{{"a", "1"}, {"b", "1"}}, {{"a", "1"}, {"b", "1"}}, false},
      {{{"a", "12"}}, {{"a", "12 "}}, true},
      {{{"a", "12A"}}, {{"a", "12a"}}, true},
      {{{"a", "10"}}, {{"a", "9"}}, true},
      {{{"a", "Z"}}, {{"a", "Č"_cp}}, true},
      {{{"a", ""}}, {{"a", "0"}}, true},
      // A field that the right key lacks is skipped.
      {{{"a", "9"}, {"b", "1"}}, {{"b", "2"}}, true},
      {{{"a", "1"}}, {{"b", "2"}}, false},
  };
  for (const Case& c : cases) {
    // Reads the first field of both keys, so a row with an empty key must not be added.
    SCOPED_TRACE(c.a.begin()->second + " vs " + c.b.begin()->second);
    EXPECT_EQ(NemovitostiMapCompare{}(c.a, c.b), c.before);
  }
}

}  // namespace
