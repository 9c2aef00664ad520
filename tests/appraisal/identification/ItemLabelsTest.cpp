/*
 * Checks the Czech texts composed for owners, buildings, parcels, units, building rights, title
 * deeds and the appraised property against exact strings, blanks and commas included. Table tests
 * lay a case's fields over a base record or deed tree, compose the text and compare it under a
 * trace naming the case. Texts that mention a deed run over a tree of two deeds, where "LV mode"
 * decides which deeds are in use and "LV form type" which number a deed gives. The last group adds
 * a title page and a cost method object, whose index leads to a building directly or, for a flat,
 * through a unit.
 */
#include "appraisal/identification/texts/ItemLabels.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/appraisal/identification/PropertyTypes.h"
#include "tests/support/ScopedBankRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::Apply;
using lvtest::Fields;

// An identification with two title deeds: 45 in Lhota u Kolína with the building's deed 45S and
// the land's deed 77 (read only with "LV form type" 1), and 46 in Bříství.
struct LabelTree {
  // The body can fill the deeds because the member initialisers below have already added them to
  // the identification.
  LabelTree(std::uint8_t lvMode, std::uint8_t formType) {
    identification.SetByte("LV mode", lvMode);
    identification.SetByte("LV form type", formType);
    // The three numbers 45, 45S and 77 differ on purpose, so an expected text shows which field it
    // was read from.
    Apply(lv45, {{"KU TXT", "Lhota u Kolína"_cp}, {"LVStavba", "45S"}, {"LVPozemek", "77"}});
    // The second deed gets no "LVStavba" or "LVPozemek"; a test that needs them sets them itself.
    Apply(lv46, {{"KU TXT", "Bříství"_cp}});
  }

  // False picks the first deed, the one that is in use in mode 0; true picks the deed that needs
  // another mode to be seen.
  TKXDataObject& Lv(bool second) { return second ? lv46 : lv45; }
  // Holds both deeds whatever the mode is, which is why the functions that take a list can find
  // what mode 0 hides.
  TKXList* Lvs() { return identification.GetList("Listy vlastnictvi"); }

  // Must stay declared before the two references: members are initialised in declaration order and
  // AddLv needs a complete identification.
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  // This reference is kept while the second deed is added, so the list must not move its elements
  // as it grows. A copied tree would still refer to the deeds of its source, hence the helpers
  // take the tree by reference.
  TKXDataClassObject& lv45 = AddLv(identification, "45", 600001);
  TKXDataClassObject& lv46 = AddLv(identification, "46", 600002);
};

// ---- Owners

using OwnerText = AnsiString (*)(TKXDataObject&);

// A plain function pointer lets one table cover several functions: those taking just an owner go
// in directly, while ComposeOwnerName with its two flags needs a wrapper or a lambda without
// captures.
struct OwnerLabelCase {
  const char* name;
  Fields owner;
  OwnerText text;
  // The pointer is not owned, so the text has to live as long as the table. Texts with Czech
  // letters carry _cp like the field values do, so that both sides hold the same bytes.
  const char* expected;
};

// The first flag asks for the name and the second for the address; the three wrappers fix the
// useful combinations.
AnsiString NameAndAddress(TKXDataObject& owner) { return ComposeOwnerName(owner, true, true); }
AnsiString NameOnly(TKXDataObject& owner) { return ComposeOwnerName(owner, true, false); }
AnsiString AddressOnly(TKXDataObject& owner) { return ComposeOwnerName(owner, false, true); }

// Jan Novák with both titles, living in Dlouhá 12/3, 11000 Praha.
const Fields kPerson = {{"TypVlastnictviCode", 0u},    {"Vlastnik.Titul pred", "Ing."},
                        {"Vlastnik.Jmeno", "Jan"},     {"Vlastnik.Prijmeni", "Novák"_cp},
                        {"Vlastnik.Titul za", "CSc."}, {"Vlastnik.Ulice", "Dlouhá"_cp},
                        {"Vlastnik.CP", "12"},         {"Vlastnik.CO", "3"},
                        {"Vlastnik.PSC", "11000"},     {"Vlastnik.Mesto", "Praha"},
                        {"Nazev", "Novák Jan"_cp},     {"NazevSJM", "Novák Jan a Nováková Eva"_cp}};

// Builds an owner in two layers, the full person first and the case's fields over it. An empty
// list therefore gives Jan Novák complete, and a field set to "" takes that part away: without
// "Vlastnik.CO" the address reads "Dlouhá 12" instead of "Dlouhá 12/3".
TKXDataClassObject OwnerRecord(Fields fields) {
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  Apply(owner, kPerson);
  Apply(owner, fields);
  return owner;
}

// The kind in "TypVlastnictviCode" picks the source of the name: 0 and 7 compose the person, 1
// takes the company, 2 the joint name, and 3, 5 and 6 take "Nazev". ComposeOwnerName puts the
// first title in front ("Ing. Jan Novák, CSc."), while OwnerDisplayName puts both behind the
// surname ("Jan Novák, Ing., CSc."). It also marks spouses with "SJ".
TEST(ItemLabelsTest, OwnerNamesFollowTheOwnershipKind) {
  // Empty parts take their separators with them, except that a person with no name at all still
  // yields the blank between first name and surname. Without a street the town takes its place
  // before the numbers and is repeated after the postcode, yet a town standing alone is written
  // once. Spouses get no address from ComposeOwnerName but do get one from
  // OwnerDisplayNameWithAddress.
  const OwnerLabelCase cases[] = {
      {"person, name and address", {}, NameAndAddress, "Ing. Jan Novák, CSc., Dlouhá 12/3, 11000 Praha"_cp},
      {"person, name only", {}, NameOnly, "Ing. Jan Novák, CSc."_cp},
      {"person, address only", {}, AddressOnly, "Dlouhá 12/3, 11000 Praha"_cp},
      {"person without titles", {{"Vlastnik.Titul pred", ""}, {"Vlastnik.Titul za", ""}}, NameOnly, "Jan Novák"_cp},
      {"person without any name keeps the blank between",
       {{"Vlastnik.Titul pred", ""}, {"Vlastnik.Jmeno", ""}, {"Vlastnik.Prijmeni", ""}, {"Vlastnik.Titul za", ""}},
       NameOnly,
       " "},
      {"neither name nor address", {}, [](TKXDataObject& o) { return ComposeOwnerName(o, false, false); }, ""},
      {"legal person",
       {{"TypVlastnictviCode", 1u}, {"Vlastnik.Spolecnost", "Stavby s.r.o."}},
       NameAndAddress,
       "Stavby s.r.o., Dlouhá 12/3, 11000 Praha"_cp},
      {"spouses give their joint name and never an address",
       {{"TypVlastnictviCode", 2u}},
       NameAndAddress,
       "Novák Jan a Nováková Eva"_cp},
      {"spouses without the name flag", {{"TypVlastnictviCode", 2u}}, AddressOnly, ""},
      {"named kind composes the person too", {{"TypVlastnictviCode", 4u}}, NameOnly, "Ing. Jan Novák, CSc."_cp},

      {"display, person", {}, OwnerDisplayName, "Jan Novák, Ing., CSc."_cp},
      {"display, person with the title after only",
       {{"Vlastnik.Titul pred", ""}},
       OwnerDisplayName,
       "Jan Novák, CSc."_cp},
      {"display, legal person",
       {{"TypVlastnictviCode", 1u}, {"Vlastnik.Spolecnost", "Stavby s.r.o."}},
       OwnerDisplayName,
       "Stavby s.r.o."},
      {"display, spouses", {{"TypVlastnictviCode", 2u}}, OwnerDisplayName, "SJ Novák Jan a Nováková Eva"_cp},
      {"display, kind 3", {{"TypVlastnictviCode", 3u}}, OwnerDisplayName, "Novák Jan"_cp},
      {"display, kind 6", {{"TypVlastnictviCode", 6u}}, OwnerDisplayName, "Novák Jan"_cp},
      {"display, kind 7 is a person", {{"TypVlastnictviCode", 7u}}, OwnerDisplayName, "Jan Novák, Ing., CSc."_cp},

      {"address, house number only", {{"Vlastnik.CO", ""}}, OwnerAddressLine, "Dlouhá 12, 11000 Praha"_cp},
      {"address, orientation number only", {{"Vlastnik.CP", ""}}, OwnerAddressLine, "Dlouhá 3, 11000 Praha"_cp},
      {"address without street starts with the town",
       {{"Vlastnik.Ulice", ""}},
       OwnerAddressLine,
       "Praha 12/3, 11000 Praha"},
      {"address without numbers",
       {{"Vlastnik.CP", ""}, {"Vlastnik.CO", ""}},
       OwnerAddressLine,
       "Dlouhá, 11000 Praha"_cp},
      {"empty address leaves no separators",
       {{"Vlastnik.Ulice", ""}, {"Vlastnik.CP", ""}, {"Vlastnik.CO", ""}, {"Vlastnik.PSC", ""}, {"Vlastnik.Mesto", ""}},
       OwnerAddressLine,
       ""},
      {"address without postcode", {{"Vlastnik.PSC", ""}}, OwnerAddressLine, "Dlouhá 12/3, Praha"_cp},
      {"address of a town alone names it once",
       {{"Vlastnik.Ulice", ""}, {"Vlastnik.CP", ""}, {"Vlastnik.CO", ""}, {"Vlastnik.PSC", ""}},
       OwnerAddressLine,
       "Praha"},

      {"label with address, person",
       {},
       OwnerDisplayNameWithAddress,
       "Jan Novák, Ing., CSc., Dlouhá 12/3, 11000 Praha"_cp},
      {"label with address, spouses",
       {{"TypVlastnictviCode", 2u}},
       OwnerDisplayNameWithAddress,
       "SJ Novák Jan a Nováková Eva, Dlouhá 12/3, 11000 Praha"_cp},
      {"label with address, kind 5 gives its name only",
       {{"TypVlastnictviCode", 5u}},
       OwnerDisplayNameWithAddress,
       "Novák Jan"_cp},
      {"label with address, legal person without a company",
       {{"TypVlastnictviCode", 1u}},
       OwnerDisplayNameWithAddress,
       "Dlouhá 12/3, 11000 Praha"_cp},
      {"label of a person without an address ends with the last title",
       {{"Vlastnik.Titul za", ""},
        {"Vlastnik.Ulice", ""},
        {"Vlastnik.CP", ""},
        {"Vlastnik.CO", ""},
        {"Vlastnik.PSC", ""},
        {"Vlastnik.Mesto", ""}},
       OwnerDisplayNameWithAddress,
       "Jan Novák, Ing."_cp},
      {"label of an owner without name and address is empty",
       {{"Vlastnik.Titul pred", ""},
        {"Vlastnik.Jmeno", ""},
        {"Vlastnik.Prijmeni", ""},
        {"Vlastnik.Titul za", ""},
        {"Vlastnik.Ulice", ""},
        {"Vlastnik.CP", ""},
        {"Vlastnik.CO", ""},
        {"Vlastnik.PSC", ""},
        {"Vlastnik.Mesto", ""}},
       OwnerDisplayNameWithAddress,
       ""},
  };
  for (const OwnerLabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new record for each case keeps the fields cleared by one case from leaking into the next.
    TKXDataClassObject owner = OwnerRecord(c.owner);
    EXPECT_EQ(c.text(owner), c.expected);
  }
}

struct JointCase {
  const char* name;
  Fields owner;
  const char* expected;
};

// Both titles follow the name of the spouse they belong to, and " a " joins the two halves: "Jan
// Novák" + ", Ing." + ", CSc." + " a " + "Eva Nováková" + ", Mgr.". The joining word disappears
// when either half is empty, and kinds other than 2 give an empty text here.
TEST(ItemLabelsTest, JointOwnerNameSeparatesEachSpousesTitlesByThatSpousesOwn) {
  // Switches the person of kind 0 to spouses and names the second one without titles, so a case
  // states just the titles it adds.
  const Fields spouse = {
      {"TypVlastnictviCode", 2u}, {"Vlastnik 2.Jmeno", "Eva"}, {"Vlastnik 2.Prijmeni", "Nováková"_cp}};
  const JointCase cases[] = {
      {"first spouse with both titles", {}, "Jan Novák, Ing., CSc. a Eva Nováková"_cp},
      {"second spouse's title before",
       {{"Vlastnik 2.Titul pred", "Mgr."}},
       "Jan Novák, Ing., CSc. a Eva Nováková, Mgr."_cp},
      {"second spouse's title after only",
       {{"Vlastnik.Titul pred", ""}, {"Vlastnik.Titul za", ""}, {"Vlastnik 2.Titul za", "Ph.D."}},
       "Jan Novák a Eva Nováková, Ph.D."_cp},
      {"no names at all",
       {{"Vlastnik.Jmeno", ""},
        {"Vlastnik.Prijmeni", ""},
        {"Vlastnik.Titul pred", ""},
        {"Vlastnik.Titul za", ""},
        {"Vlastnik 2.Jmeno", ""},
        {"Vlastnik 2.Prijmeni", ""}},
       ""},
      {"second spouse unnamed", {{"Vlastnik 2.Jmeno", ""}, {"Vlastnik 2.Prijmeni", ""}}, "Jan Novák, Ing., CSc."_cp},
      {"first spouse unnamed",
       {{"Vlastnik.Jmeno", ""}, {"Vlastnik.Prijmeni", ""}, {"Vlastnik.Titul pred", ""}, {"Vlastnik.Titul za", ""}},
       "Eva Nováková"_cp},
      {"not spouses", {{"TypVlastnictviCode", 0u}}, ""},
      {"legal person", {{"TypVlastnictviCode", 1u}}, ""},
  };
  for (const JointCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject owner = OwnerRecord(spouse);
    // Third layer over the person and the spouse. It comes last so that a case can also turn the
    // kind back to 0 or 1.
    Apply(owner, c.owner);
    EXPECT_EQ(ComposeJointOwnerName(owner), c.expected);
  }
}

// ---- Buildings

// How an item is identified: by its cadastre data, or as a manual item by its free text
// "PomocnaIdent" (IsPomocnaIdent 0) or by its data (IsPomocnaIdent 1).
enum class Ident { kCadastre, kManualHelperText, kManualRegistered, kHelperTextNotManual };

// Sets both flags together, since the helper text is expected to replace the cadastre data under
// one combination: "IsManual" true and "IsPomocnaIdent" 0. The other three combinations must give
// the ordinary label.
void SetIdent(TKXDataObject& item, Ident ident) {
  item.SetBool("IsManual", ident == Ident::kManualHelperText || ident == Ident::kManualRegistered);
  // The second value here is the counter-check: it has the helper flag but is not manual, so its
  // label must ignore "PomocnaIdent".
  const bool helper = ident == Ident::kManualHelperText || ident == Ident::kHelperTextNotManual;
  // The byte runs against its name: 0 selects the helper text and 1 the item's own data.
  item.SetByte("IsPomocnaIdent", helper ? 0 : 1);
}

// The deed, mode and form type are separate columns because the label's suffix depends on the
// three together: a building on the second deed has a suffix in mode 2 and none in mode 0.
struct BuildingCase {
  const char* name;
  Fields building;
  Ident ident;
  bool onSecondLv;
  std::uint8_t lvMode;
  std::uint8_t formType;
  bool withCastObce, withLv, withKu;
  const char* expected;
};

// Building 1 of part of town Lhota with number 12; parcels St. 12 and 15/3 stand under it, one
// on each deed.
const Fields kBuilding = {
    {"Index", 1u}, {"TypStavbyCode", 0u}, {"CastObce", "Lhota"}, {"CP", "12"}, {"PomocnaIdent", "kůlna"_cp}};

// "StavbaIdx" 1 points at the "Index" of the base building. Having one parcel on each deed makes
// the searched range visible: a text limited to the first deed says "12", one over both says "12,
// 15/3".
void AddParcelsUnderBuilding(LabelTree& tree) {
  // Code 0 would give "St. 12" in a parcel label, but the building labels are expected to write
  // "p.č. 12" without that mark.
  Add(tree.lv45, "Pozemky", {{"Index", 5u}, {"StavbaIdx", 1u}, {"PCKmen", "12"}, {"CislovaniCode", 0u}});
  Add(tree.lv46, "Pozemky", {{"Index", 6u}, {"StavbaIdx", 1u}, {"PCKmen", "15"}, {"PCPoddeleni", "3"}});
}

// Puts the building and its two parcels into the tree and returns the element owned by the tree,
// so the tree must outlive the reference.
TKXDataObject& AddBuilding(LabelTree& tree, bool onSecondLv, Fields fields, Ident ident) {
  AddParcelsUnderBuilding(tree);
  TKXDataObject& building = Add(tree.Lv(onSecondLv), "Stavby", kBuilding);
  // May change the building's "Index" too. With 7 instead of 1 neither parcel points at it any
  // more, and a building without number is then labelled "bez čísla" alone.
  Apply(building, fields);
  SetIdent(building, ident);
  return building;
}

constexpr Ident kCad = Ident::kCadastre;

// The parts come in a fixed order: part of town, kind with number, deed, cadastral area. Deed and
// area need the building's deed to be in use, so in mode 0 a building on the second deed keeps
// "č.p. 12" and loses the suffix even with both flags set. The deed number comes from "LVStavba"
// in mode 0 with form type 1 and from the deed's own number in the other combinations shown.
TEST(ItemLabelsTest, BuildingLabelNamesKindAndDeedAmongTheDeedsInUse) {
  // The helper text stands for the part of town and the number at once, which is why "kůlna" is
  // followed directly by the deed. Kind 4 and an empty house number both leave the middle part out
  // together with its comma.
  const BuildingCase cases[] = {
      {"all flags", {}, kCad, false, 0, 0, true, true, true, "Lhota, č.p. 12, LV 45, k.ú. Lhota u Kolína"_cp},
      {"no flags", {}, kCad, false, 0, 0, false, false, false, "č.p. 12"_cp},
      {"deed number only", {}, kCad, false, 0, 0, false, true, false, "č.p. 12, LV 45"_cp},
      {"cadastral area only", {}, kCad, false, 0, 0, false, false, true, "č.p. 12, k.ú. Lhota u Kolína"_cp},
      {"empty part of town", {{"CastObce", ""}}, kCad, false, 0, 0, true, false, false, "č.p. 12"_cp},
      {"registration number", {{"TypStavbyCode", 1u}}, kCad, false, 0, 0, true, false, false, "Lhota, č.e. 12"_cp},
      {"without number names the parcels in use",
       {{"TypStavbyCode", 2u}},
       kCad,
       false,
       2,
       0,
       false,
       false,
       false,
       "bez čísla na pozemku p.č. 12, 15/3"_cp},
      {"without number, mode 0 sees the first deed's parcels",
       {{"TypStavbyCode", 2u}},
       kCad,
       false,
       0,
       0,
       false,
       false,
       false,
       "bez čísla na pozemku p.č. 12"_cp},
      {"under construction",
       {{"TypStavbyCode", 3u}},
       kCad,
       false,
       0,
       0,
       true,
       true,
       false,
       "Lhota, rozestavěná stavba, LV 45"_cp},
      {"another kind names nothing", {{"TypStavbyCode", 4u}}, kCad, false, 0, 0, true, true, false, "Lhota, LV 45"},
      {"a house number not given", {{"CP", ""}}, kCad, false, 0, 0, true, true, false, "Lhota, LV 45"},
      {"without number on no known parcel",
       {{"TypStavbyCode", 2u}, {"Index", 7u}},
       kCad,
       false,
       2,
       0,
       false,
       false,
       false,
       "bez čísla"_cp},
      {"manual with helper text",
       {},
       Ident::kManualHelperText,
       false,
       0,
       0,
       true,
       true,
       true,
       "kůlna, LV 45, k.ú. Lhota u Kolína"_cp},
      {"manual registered in the cadastre",
       {},
       Ident::kManualRegistered,
       false,
       0,
       0,
       false,
       false,
       false,
       "č.p. 12"_cp},
      {"helper text of an item not manual",
       {},
       Ident::kHelperTextNotManual,
       false,
       0,
       0,
       false,
       false,
       false,
       "č.p. 12"_cp},
      {"second deed, mode 0: no deed in use holds it", {}, kCad, true, 0, 0, false, true, true, "č.p. 12"_cp},
      {"second deed, mode 2", {}, kCad, true, 2, 0, false, true, true, "č.p. 12, LV 46, k.ú. Bříství"_cp},
      {"form type 1 in mode 0 takes the building's deed",
       {},
       kCad,
       false,
       0,
       1,
       false,
       true,
       false,
       "č.p. 12, LV 45S"_cp},
      {"form type 1 in mode 2 takes the deed's number", {}, kCad, false, 2, 1, false, true, false, "č.p. 12, LV 45"_cp},
  };
  for (const BuildingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Mode and form type are set before anything is labelled, and the tree is rebuilt for each
    // case so that parcels do not pile up under building 1.
    LabelTree tree(c.lvMode, c.formType);
    TKXDataObject& building = AddBuilding(tree, c.onSecondLv, c.building, c.ident);
    EXPECT_EQ(BuildingLabel(&tree.identification, building, c.withCastObce, c.withLv, c.withKu), c.expected);
  }
}

// With mode 0 and form type 1 the number is read from "LVStavba". When that is empty the label
// says "bez čísla" and does not fall back on the deed's own number 45.
TEST(ItemLabelsTest, BuildingOnADeedWithoutBuildingNumberIsLabelledWithoutNumber) {
  LabelTree tree(0, 1);
  tree.lv45.SetString("LVStavba", "");
  TKXDataObject& building = AddBuilding(tree, false, {}, kCad);
  EXPECT_EQ(BuildingLabel(&tree.identification, building, false, true, false), "č.p. 12, LV bez čísla"_cp);
}

// Has no mode column: the deeds searched are those of the list handed over, so the loop below can
// keep the mode at 0.
struct BuildingFcCase {
  const char* name;
  Fields building;
  Ident ident;
  bool onSecondLv;
  std::uint8_t formType;
  bool withLv, withKu, withParcels;
  const char* expected;
};

// Differs from BuildingLabel in two ways. It finds the building on the second deed in mode 0 as
// well, and it names parcels on request through a flag, from both deeds. Without that flag kinds 2
// and 3 keep the blank that would precede the parcels, as in "Lhota, rozestavěná stavba , LV 45".
TEST(ItemLabelsTest, BuildingLabelOverAListSearchesEveryDeedOfIt) {
  const BuildingFcCase cases[] = {
      {"house number", {}, kCad, false, 0, true, true, false, "Lhota, č.p. 12, LV 45, k.ú. Lhota u Kolína"_cp},
      {"second deed although mode 0", {}, kCad, true, 0, true, true, false, "Lhota, č.p. 12, LV 46, k.ú. Bříství"_cp},
      {"registration number", {{"TypStavbyCode", 1u}}, kCad, false, 0, false, false, false, "Lhota, č.e. 12"_cp},
      {"without number with its parcels",
       {{"TypStavbyCode", 2u}},
       kCad,
       false,
       0,
       false,
       false,
       true,
       "Lhota, bez čísla na pozemku p.č. 12, 15/3"_cp},
      {"without number, no parcels",
       {{"TypStavbyCode", 2u}},
       kCad,
       false,
       0,
       false,
       false,
       false,
       "Lhota, bez čísla "_cp},
      {"under construction with its parcels",
       {{"TypStavbyCode", 3u}},
       kCad,
       false,
       0,
       false,
       false,
       true,
       "Lhota, rozestavěná stavba na pozemku p.č. 12, 15/3"_cp},
      {"under construction, no parcels",
       {{"TypStavbyCode", 3u}},
       kCad,
       false,
       0,
       true,
       false,
       false,
       "Lhota, rozestavěná stavba , LV 45"_cp},
      {"another kind", {{"TypStavbyCode", 5u}}, kCad, false, 0, false, false, true, "Lhota"},
      {"manual with helper text", {}, Ident::kManualHelperText, false, 0, true, false, true, "kůlna, LV 45"_cp},
      {"form type 1 in mode 0 takes the building's deed",
       {},
       kCad,
       false,
       1,
       true,
       false,
       false,
       "Lhota, č.p. 12, LV 45S"_cp},
  };
  for (const BuildingFcCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Mode 0 is the strictest setting for this test: a hit on the second deed can then come from
    // the list alone. The form type still matters, because it turns the number into 45S.
    LabelTree tree(0, c.formType);
    TKXDataObject& building = AddBuilding(tree, c.onSecondLv, c.building, c.ident);
    // The fixed true asks for the part of town. It is missing from the expected text just where
    // the helper text replaces it.
    EXPECT_EQ(BuildingLabelFc(&tree.identification, tree.Lvs(), building, true, c.withLv, c.withKu, c.withParcels),
              c.expected);
  }
}

// A building that stands on neither deed keeps its own text and gets no deed or area, although the
// flags ask for them. A null identification, an empty list and a null list must lead to the same
// result.
TEST(ItemLabelsTest, BuildingLabelOfABuildingOnNoDeedHasNoSuffix) {
  // Mode 2 puts both deeds in use, so the missing suffix is due to the building and not to a deed
  // left out.
  LabelTree tree(2, 0);
  TKXDataClassObject loose(&DC_LV_STAVBA);
  Apply(loose, kBuilding);
  // Replaces index 1 from the base fields with one that nothing in the tree has.
  loose.SetDword("Index", 99);
  TKXList empty;
  EXPECT_EQ(BuildingLabel(&tree.identification, loose, true, true, true), "Lhota, č.p. 12"_cp);
  EXPECT_EQ(BuildingLabel(nullptr, loose, false, true, true), "č.p. 12"_cp);
  EXPECT_EQ(BuildingLabelFc(&tree.identification, &empty, loose, false, true, true, false), "č.p. 12"_cp);
  EXPECT_EQ(BuildingLabelFc(nullptr, nullptr, loose, false, true, true, false), "č.p. 12"_cp);
}

struct NumberTextCase {
  const char* name;
  Fields building;
  const char* expected;
};

// Reads "CPAll" and not "CP", which is why 12/3 is expected while "CP" holds 12. Kinds 0 and 1
// carry the number and kinds 2 to 6 have a fixed wording, different from the one in BuildingLabel.
// An unknown kind leaves the part of town with its comma.
TEST(ItemLabelsTest, BuildingNumberTextWordsEveryKindOfABuildingOrReference) {
  const NumberTextCase cases[] = {
      {"house number", {{"TypStavbyCode", 0u}}, "Lhota, č.p. 12/3"_cp},
      {"registration number", {{"TypStavbyCode", 1u}}, "Lhota, č.e. 12/3"_cp},
      {"without number", {{"TypStavbyCode", 2u}}, "Lhota, bez č.p./č.e"_cp},
      {"under construction", {{"TypStavbyCode", 3u}}, "Lhota, rozestavěná budova"_cp},
      {"units under construction", {{"TypStavbyCode", 4u}}, "Lhota, budova s rozestavěnými jednotkami"_cp},
      {"garage", {{"TypStavbyCode", 5u}}, "Lhota, poschoďová garáž"_cp},
      {"waterworks", {{"TypStavbyCode", 6u}}, "Lhota, vodní dílo"_cp},
      {"unknown kind", {{"TypStavbyCode", 7u}}, "Lhota, "},
      {"no part of town", {{"TypStavbyCode", 0u}, {"CastObce", ""}}, "č.p. 12/3"_cp},
  };
  for (const NumberTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both classes must give the same text, since the function serves a building and a reference
    // to one.
    for (TKXDataClass* dataClass : {&DC_LV_STAVBA, &DC_LV_STAVBA_TYPE}) {
      TKXDataClassObject building(dataClass);
      // A building's reference has no helper text.
      lvtest::ApplyHeld(building, {{"CastObce", "Lhota"}, {"CP", "12"}, {"CPAll", "12/3"}, {"PomocnaIdent", "kůlna"_cp}});
      Apply(building, c.building);
      // The class name is added to the message because the trace tells the case but not which of
      // the two classes failed.
      EXPECT_EQ(BuildingNumberText(building), c.expected) << dataClass->GetName();
    }
  }
}

// The same flags that make BuildingLabel answer "kůlna" have no effect here.
TEST(ItemLabelsTest, BuildingNumberTextIgnoresTheHelperText) {
  TKXDataClassObject building(&DC_LV_STAVBA);
  Apply(building, kBuilding);
  SetIdent(building, Ident::kManualHelperText);
  // The base building fills "CP" alone, so the field this function reads has to be set separately.
  building.SetString("CPAll", "12");
  EXPECT_EQ(BuildingNumberText(building), "Lhota, č.p. 12"_cp);
}

// ---- Parcels

struct ParcelCase {
  const char* name;
  Fields parcel;
  Ident ident;
  const char* expected;
};

// A land parcel 120/3.2 of the cadastre map.
const Fields kParcel = {{"Index", 7u},        {"TypParcelyCode", 0u}, {"CislovaniCode", 1u},      {"PCKmen", "120"},
                        {"PCPoddeleni", "3"}, {"PCDil", "2"},         {"PomocnaIdent", "zahrada"}};

// The number is built as stem, "/" with the subdivision and "." with the part, and an empty piece
// takes its sign along: 120, 3, 2 give "120/3.2", and without the 3 "120.2". Numbering code 0 puts
// "St." in front. Brackets appear for parcel type 1, with origin 0, 1 or 2 written as EN, PK or
// GP; type 2 ignores the origin. Helper text replaces the brackets as well.
TEST(ItemLabelsTest, ParcelLabelMarksPlotsAndBracketsTheSimplifiedRegistration) {
  const ParcelCase cases[] = {
      {"land parcel", {}, kCad, "120/3.2"},
      {"building plot", {{"CislovaniCode", 0u}}, kCad, "St. 120/3.2"},
      {"stem only", {{"PCPoddeleni", ""}, {"PCDil", ""}}, kCad, "120"},
      {"part without subdivision", {{"PCPoddeleni", ""}}, kCad, "120.2"},
      {"simplified, PK", {{"TypParcelyCode", 1u}, {"PuvodParcelyCode", 1u}}, kCad, "(PK 120/3.2)"},
      {"simplified, PK building plot",
       {{"TypParcelyCode", 1u}, {"PuvodParcelyCode", 1u}, {"CislovaniCode", 0u}, {"PCPoddeleni", ""}, {"PCDil", ""}},
       kCad,
       "(PK St. 120)"},
      {"simplified, EN", {{"TypParcelyCode", 1u}, {"PuvodParcelyCode", 0u}}, kCad, "(EN 120/3.2)"},
      {"simplified, GP", {{"TypParcelyCode", 1u}, {"PuvodParcelyCode", 2u}}, kCad, "(GP 120/3.2)"},
      {"another parcel type", {{"TypParcelyCode", 2u}, {"PuvodParcelyCode", 1u}}, kCad, "120/3.2"},
      {"manual with helper text", {{"TypParcelyCode", 1u}}, Ident::kManualHelperText, "zahrada"},
      {"manual registered", {}, Ident::kManualRegistered, "120/3.2"},
  };
  for (const ParcelCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject parcel(&DC_LV_POZEMEK);
    Apply(parcel, kParcel);
    Apply(parcel, c.parcel);
    SetIdent(parcel, c.ident);
    // Both flags are set but there is no identification or list to find a deed in, so no suffix
    // may appear and one expected text serves both functions.
    EXPECT_EQ(ParcelLabel(nullptr, parcel, true, true), c.expected);
    EXPECT_EQ(ParcelLabelFc(nullptr, parcel, true, true), c.expected);
  }
}

// Two expected columns, because the same parcel and flags can give a different suffix in each
// function.
struct ParcelSuffixCase {
  const char* name;
  bool onSecondLv;
  std::uint8_t lvMode;
  std::uint8_t formType;
  bool withLv, withKu;
  const char* label;
  const char* labelFc;
};

// ParcelLabel gets the identification and follows its mode and form type: in mode 0 with form type
// 1 it writes the land deed 77, and it does not see the second deed in mode 0. ParcelLabelFc gets
// just the list, so neither byte reaches it; it writes 45 in that same case and finds 46 in mode
// 0.
TEST(ItemLabelsTest, ParcelLabelsNumberTheirDeedEachInItsOwnWay) {
  const ParcelSuffixCase cases[] = {
      {"all flags", false, 0, 0, true, true, "120/3.2, LV 45, k.ú. Lhota u Kolína"_cp,
       "120/3.2, LV 45, k.ú. Lhota u Kolína"_cp},
      {"no flags", false, 0, 0, false, false, "120/3.2", "120/3.2"},
      {"form type 1 in mode 0: the land's deed, the list keeps the number", false, 0, 1, true, false, "120/3.2, LV 77",
       "120/3.2, LV 45"},
      {"form type 1 in mode 1", false, 1, 1, true, false, "120/3.2, LV 45", "120/3.2, LV 45"},
      {"second deed, mode 0", true, 0, 0, true, true, "120/3.2", "120/3.2, LV 46, k.ú. Bříství"_cp},
      {"second deed, mode 2", true, 2, 0, true, true, "120/3.2, LV 46, k.ú. Bříství"_cp,
       "120/3.2, LV 46, k.ú. Bříství"_cp},
  };
  for (const ParcelSuffixCase& c : cases) {
    SCOPED_TRACE(c.name);
    LabelTree tree(c.lvMode, c.formType);
    TKXDataObject& parcel = Add(tree.Lv(c.onSecondLv), "Pozemky", kParcel);
    EXPECT_EQ(ParcelLabel(&tree.identification, parcel, c.withLv, c.withKu), c.label);
    EXPECT_EQ(ParcelLabelFc(tree.Lvs(), parcel, c.withLv, c.withKu), c.labelFc);
  }
}

TEST(ItemLabelsTest, ParcelDeedNumbersDifferWhenEmpty) {
  // Mode 0 with form type 1 makes ParcelLabel read "LVPozemek", while ParcelLabelFc reads "Nazev".
  LabelTree tree(0, 1);
  // Both sources are emptied, so each function meets an empty number of its own. One answers "LV
  // bez čísla", the other leaves "LV " with its trailing blank.
  Apply(tree.lv45, {{"Nazev", ""}, {"LVPozemek", ""}});
  TKXDataObject& parcel = Add(tree.lv45, "Pozemky", kParcel);
  EXPECT_EQ(ParcelLabel(&tree.identification, parcel, true, false), "120/3.2, LV bez čísla"_cp);
  EXPECT_EQ(ParcelLabelFc(tree.Lvs(), parcel, true, false), "120/3.2, LV ");
}

// The bare number keeps the "St." mark and the separators but drops what ParcelLabel adds or
// substitutes: type 1 brings no brackets and a manual item's helper text is ignored.
TEST(ItemLabelsTest, ParcelNumberTextHasNeitherBracketsNorHelperText) {
  const ParcelCase cases[] = {
      {"land parcel", {}, kCad, "120/3.2"},
      {"simplified building plot", {{"TypParcelyCode", 1u}, {"CislovaniCode", 0u}}, kCad, "St. 120/3.2"},
      {"manual with helper text", {}, Ident::kManualHelperText, "120/3.2"},
      {"subdivision only", {{"PCDil", ""}}, kCad, "120/3"},
  };
  for (const ParcelCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject parcel(&DC_LV_POZEMEK);
    Apply(parcel, kParcel);
    Apply(parcel, c.parcel);
    SetIdent(parcel, c.ident);
    EXPECT_EQ(ParcelNumberText(parcel), c.expected);
  }
  // A reference to a parcel is accepted too. Its part is left unset here and must add no dot.
  TKXDataClassObject reference(&DC_LV_POZEMEK_TYPE);
  Apply(reference, {{"CislovaniCode", 0u}, {"PCKmen", "8"}, {"PCPoddeleni", "1"}});
  EXPECT_EQ(ParcelNumberText(reference), "St. 8/1");
}

// ---- Units and building rights

struct UnitLabelCase {
  const char* name;
  Ident ident;
  bool onSecondLv;
  std::uint8_t lvMode;
  std::uint8_t formType;
  bool withLv, withKu;
  const char* label;
  const char* labelFc;
};

// The label joins building number and unit number as "1520/4". Form type 1 changes nothing for
// units: the deed's number 45 is written where a building would show 45S and a parcel 77. The list
// function finds the second deed in mode 0, the other one needs mode 1 or 2.
TEST(ItemLabelsTest, UnitLabelsNameBuildingAndUnitNumberAndTheDeed) {
  const UnitLabelCase cases[] = {
      {"all flags", kCad, false, 0, 0, true, true, "1520/4, LV 45, k.ú. Lhota u Kolína"_cp,
       "1520/4, LV 45, k.ú. Lhota u Kolína"_cp},
      {"no flags", kCad, false, 0, 0, false, false, "1520/4", "1520/4"},
      {"form type 1 keeps the deed's number", kCad, false, 0, 1, true, false, "1520/4, LV 45", "1520/4, LV 45"},
      {"manual with helper text", Ident::kManualHelperText, false, 0, 0, true, false, "byt v podkroví, LV 45"_cp,
       "byt v podkroví, LV 45"_cp},
      {"second deed, mode 0", kCad, true, 0, 0, true, true, "1520/4", "1520/4, LV 46, k.ú. Bříství"_cp},
      {"second deed, mode 1", kCad, true, 1, 0, false, true, "1520/4, k.ú. Bříství"_cp, "1520/4, k.ú. Bříství"_cp},
  };
  for (const UnitLabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    LabelTree tree(c.lvMode, c.formType);
    // "CisloStavby" is stored on the unit itself, so the label needs no building in the tree.
    TKXDataObject& unit =
        Add(tree.Lv(c.onSecondLv), "Jednotky",
            {{"Index", 8u}, {"CisloStavby", "1520"}, {"CisloJednotky", "4"}, {"PomocnaIdent", "byt v podkroví"_cp}});
    SetIdent(unit, c.ident);
    EXPECT_EQ(UnitLabel(&tree.identification, unit, c.withLv, c.withKu), c.label);
    EXPECT_EQ(UnitLabelFc(tree.Lvs(), unit, c.withLv, c.withKu), c.labelFc);
  }
}

// The steps build on one another: the unit and the reference are changed as the test goes on, so
// their order matters. The slash is expected when both numbers are there; a single number stands
// alone.
TEST(ItemLabelsTest, UnitNumbersOfUnitsAndReferences) {
  LabelTree tree(0, 0);
  // Unit labels read the deed's own number, so clearing it is enough to get "bez čísla".
  tree.lv45.SetString("Nazev", "");
  TKXDataObject& unit = Add(tree.lv45, "Jednotky", {{"Index", 8u}, {"CisloStavby", "1520"}, {"CisloJednotky", "4"}});
  EXPECT_EQ(UnitLabel(&tree.identification, unit, true, false), "1520/4, LV bez čísla"_cp);
  EXPECT_EQ(UnitNumberText(unit), "1520/4");
  TKXDataClassObject reference(&DC_LV_JEDNOTKA_TYPE);
  Apply(reference, {{"CisloStavby", "7"}, {"CisloJednotky", "12"}});
  EXPECT_EQ(UnitNumberText(reference), "7/12");
  // A number nobody typed leaves its slash out with it.
  TKXDataClassObject empty(&DC_LV_JEDNOTKA_TYPE);
  EXPECT_EQ(UnitNumberText(empty), "");
  reference.SetString("CisloStavby", "");
  EXPECT_EQ(UnitNumberText(reference), "12");
  EXPECT_EQ(UnitLabel(&tree.identification, unit, false, false), "1520/4");
  // With the building number gone the label shrinks from "1520/4" to "4", and the deed suffix is
  // added as before.
  unit.SetString("CisloStavby", "");
  EXPECT_EQ(UnitLabel(&tree.identification, unit, true, false), "4, LV bez čísla"_cp);
  reference.SetString("CisloStavby", "7");
  reference.SetString("CisloJednotky", "");
  EXPECT_EQ(UnitNumberText(reference), "7");
}

// Serves both a building right and a reference to one, which is why the class is part of the case.
struct RightCase {
  const char* name;
  TKXDataClass* dataClass;
  // The list does not own its elements. Their array lives as long as the table because the struct
  // is an aggregate initialised in place with braces; a constructor taking the list would leave it
  // dangling.
  std::initializer_list<const char*> parcels;
  const char* shortText;
  const char* label;  // null: the short text's case only
};

// One parcel gives "na pozemku", two give "na pozemcích". The short text keeps the comma after the
// purposes even without parcels ("bydlení,"), the label drops it. A reference has no purposes, so
// its text begins with the blank that would follow them.
TEST(ItemLabelsTest, BuildingRightTextsNameThePurposesAndTheBurdenedParcels) {
  const RightCase cases[] = {
      {"no parcels", &DC_LV_PRAVO_STAVBY, {}, "bydlení,"_cp, "bydlení"_cp},
      {"one parcel", &DC_LV_PRAVO_STAVBY, {"5"}, "bydlení, na pozemku 5"_cp, "bydlení, na pozemku 5"_cp},
      {"two parcels",
       &DC_LV_PRAVO_STAVBY,
       {"5", "6/2"},
       "bydlení, na pozemcích 5, 6/2"_cp,
       "bydlení, na pozemcích 5, 6/2"_cp},
      {"reference with two parcels", &DC_LV_PRAVO_STAVBY_TYPE, {"5", "6"}, " na pozemcích 5, 6"_cp, nullptr},
      {"reference with one parcel", &DC_LV_PRAVO_STAVBY_TYPE, {"5"}, " na pozemku 5", nullptr},
      {"reference without parcels", &DC_LV_PRAVO_STAVBY_TYPE, {}, "", nullptr},
  };
  for (const RightCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject right(c.dataClass);
    // A right's reference names no purposes.
    if (right.HasItem("Ucely prava stavby", dtString)) right.SetString("Ucely prava stavby", "bydlení"_cp);
    // The parcels of a right carry a finished number in "ParcelniCislo", so "6/2" is taken as it
    // stands and not put together from parts.
    for (const char* number : c.parcels) Add(right, "Pozemky", {{"ParcelniCislo", number}});
    EXPECT_EQ(BuildingRightShortText(right), c.shortText);
    // For references the label is not called at all; null marks those cases.
    if (c.label) {
      EXPECT_EQ(BuildingRightLabel(right), c.label);
    }
  }
}

// ---- Deed numbers

struct LvNumberCase {
  const char* name;
  std::uint8_t lvMode;
  std::uint8_t formType;
  const char* number;
  const char* buildingNumber;
  const char* landNumber;
  const char* building;
  const char* parcel;
  const char* unit;
};

// The separate numbers count under one combination, mode 0 with form type 1: 10, 11 and 12 then
// give 11 for the building, 12 for the parcel and 10 for the unit. In the other combinations shown
// all three give 10. An empty number is worded "bez čísla" and not replaced by another one.
TEST(ItemLabelsTest, DeedNumbersOfBuildingsParcelsAndUnits) {
  const LvNumberCase cases[] = {
      {"separate numbers in mode 0, form type 1", 0, 1, "10", "11", "12", "11", "12", "10"},
      {"mode 2 takes the deed's number", 2, 1, "10", "11", "12", "10", "10", "10"},
      {"form type 0 takes the deed's number", 0, 0, "10", "11", "12", "10", "10", "10"},
      {"empty separate numbers", 0, 1, "10", "", "", "bez čísla"_cp, "bez čísla"_cp, "10"},
      {"empty number", 0, 0, "", "11", "12", "bez čísla"_cp, "bez čísla"_cp, "bez čísla"_cp},
  };
  for (const LvNumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    LabelTree tree(c.lvMode, c.formType);
    Apply(tree.lv45, {{"Nazev", c.number}, {"LVStavba", c.buildingNumber}, {"LVPozemek", c.landNumber}});
    EXPECT_EQ(BuildingLvNumber(&tree.identification, tree.lv45), c.building);
    EXPECT_EQ(ParcelLvNumber(&tree.identification, tree.lv45), c.parcel);
    // Takes the deed alone, so mode and form type cannot influence a unit's number.
    EXPECT_EQ(UnitLvNumber(tree.lv45), c.unit);
  }
  // With its identification this tree would give 45S and 77. Passing null hides mode and form
  // type, and both functions fall back on the deed's own number.
  LabelTree tree(0, 1);
  EXPECT_EQ(BuildingLvNumber(nullptr, tree.lv45), "45");
  EXPECT_EQ(ParcelLvNumber(nullptr, tree.lv45), "45");
}

// The fields belong to the first deed; the loop gives the second one the same values in each case.
struct LvNumbersCase {
  const char* name;
  std::uint8_t lvMode;
  std::uint8_t formType;
  Fields first;
  const char* expected;
};

// Empty numbers and repetitions are left out: 10, 11, 11 give "10, 11", and 10, 10, 10 give "10".
// Form type 1 adds the separate numbers in mode 2 as well, although BuildingLvNumber and
// ParcelLvNumber return the deed's own number there.
TEST(ItemLabelsTest, LvNumbersTextListsTheDeedsInUse) {
  const LvNumbersCase cases[] = {
      {"mode 0: the first deed", 0, 0, {}, "45"},
      {"mode 2: every deed", 2, 0, {}, "45, 46"},
      {"form type 1: building deed differing",
       0,
       1,
       {{"Nazev", "10"}, {"LVStavba", "11"}, {"LVPozemek", "10"}},
       "10, 11"},
      {"form type 1: all three differing",
       0,
       1,
       {{"Nazev", "10"}, {"LVStavba", "11"}, {"LVPozemek", "12"}},
       "10, 11, 12"},
      {"form type 1: land deed as the building's",
       0,
       1,
       {{"Nazev", "10"}, {"LVStavba", "11"}, {"LVPozemek", "11"}},
       "10, 11"},
      {"form type 1: both as the deed", 0, 1, {{"Nazev", "10"}, {"LVStavba", "10"}, {"LVPozemek", "10"}}, "10"},
      {"form type 1: empty numbers are left out", 0, 1, {{"Nazev", "10"}, {"LVStavba", ""}, {"LVPozemek", ""}}, "10"},
      {"form type 1: the deed's own number not typed",
       0,
       1,
       {{"Nazev", ""}, {"LVStavba", "4321"}, {"LVPozemek", ""}},
       "4321"},
      {"mode 2: a deed without a number is left out", 2, 0, {{"Nazev", ""}}, "46"},
      {"form type 1, mode 2: the second deed too",
       2,
       1,
       {{"Nazev", "10"}, {"LVStavba", "11"}, {"LVPozemek", "10"}},
       "10, 11, 46"},
  };
  for (const LvNumbersCase& c : cases) {
    SCOPED_TRACE(c.name);
    LabelTree tree(c.lvMode, c.formType);
    Apply(tree.lv45, c.first);
    // Equal to the deed's own number, so with form type 1 in mode 2 the second deed adds a single
    // 46.
    tree.lv46.SetString("LVStavba", "46");
    tree.lv46.SetString("LVPozemek", "46");
    EXPECT_EQ(LvNumbersText(&tree.identification), c.expected);
  }
  EXPECT_EQ(LvNumbersText(nullptr), "");
}

// ---- Texts of the appraised property

// The appraisal as the texts read it: a title page with the property type and the methodology,
// and the data of the cost method's first object, which names the appraised building or unit.
DataItem labelsTitlePageItems[] = {
    {"Typ nemovitosti", dtWord, nullptr, 0, 0, 1, nullptr},
    {"Metodika", dtDword, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// Empty until the suite's setup ties it to the item table above, whose row with a null name marks
// the end.
TKXDataClass labelsTitlePageClass;
// The one field the property texts need from a cost method. Depending on the property type its
// value is read as the index of a building or of a unit.
DataItem labelsMethodItems[] = {
    {"IdxStavbaLV", dtDword, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass labelsMethodClass;

constexpr std::uint32_t kGroup1 = 11;       // a methodology of group 1
constexpr std::uint32_t kGroup2 = 21;

// Surroundings for the texts about the appraised property: the two-deed tree in mode 0, a title
// page and one cost method object. GoogleTest builds a new fixture for each test, so changes to
// the tree or the mode do not carry over.
class AppraisedPropertyTest : public testing::Test {
 protected:
  // Runs once, before the first fixture object exists. SetUp would be too late, because the title
  // page and method members are already constructed from these classes by then.
  static void SetUpTestSuite() {
    DeclareStandIn(labelsTitlePageClass, "DC_ITEM_LABELS_TITLE_PAGE", labelsTitlePageItems);
    DeclareStandIn(labelsMethodClass, "DC_ITEM_LABELS_METHOD", labelsMethodItems);
  }

  void SetUp() override {
    Apply(tree.identification,
          {{"Ulice", "Dlouhá"_cp}, {"Obec TXT", "Kolín"_cp}, {"Cislo orientacni", "3"}, {"PSC", "28002"}});
    // The town is the one of the place chosen: the first deed's.
    tree.lv45.SetString("Obec TXT", "Kolín"_cp);
    // A family house is the default, so the method's index means a building. Tests about units
    // call Appraise again with a flat.
    Appraise(kFamilyHouse, kGroup2);
  }

  // The property type decides whether the index is looked up among units first; the methodology
  // decides whether a unit's part of town comes from the deeds of the future state.
  void Appraise(std::uint16_t propertyType, std::uint32_t methodology) {
    titlePage.SetWord("Typ nemovitosti", propertyType);
    titlePage.SetDword("Metodika", methodology);
  }

  // Hands out the same object each time with its index overwritten, so use the pointer before the
  // next call. A test without a cost method passes nullptr instead.
  TKXDataObject* Method(std::uint32_t index) {
    method.SetDword("IdxStavbaLV", index);
    return &method;
  }

  // A used building of that index, part of town and number, verified or not.
  TKXDataObject& Building(TKXDataObject& lv, std::uint32_t index, const char* castObce, bool validated = true) {
    // "IsUsed" is set and "IsManual" cleared, so the validated argument alone decides whether the
    // fallback may pick this building. The number goes to "CPAll", the field the address takes its
    // 12 from.
    return Add(lv, "Stavby",
               {{"Index", index},
                {"CastObce", castObce},
                {"CPAll", "12"},
                {"IsUsed", true},
                {"IsValidated", validated},
                {"IsManual", false}});
  }

  AnsiString TownPart(TKXDataObject* objectsMethod) {
    return AppraisedBuildingTownPart(&tree.identification, titlePage, objectsMethod);
  }
  AnsiString Address(TKXDataObject* objectsMethod) {
    return AppraisedPropertyAddress(&tree.identification, titlePage, objectsMethod);
  }

  // Mode 0 leaves just the first deed in use; buildings put on the second one must not show up
  // unless a test changes the mode.
  LabelTree tree{0, 0};
  TKXDataClassObject titlePage{&labelsTitlePageClass};
  TKXDataClassObject method{&labelsMethodClass};
};

// Without a method the last usable building in the deeds in use wins. Of the first four, building
// 3 is not validated and building 4 stands on the second deed, which leaves 2 and "Hradisko".
TEST_F(AppraisedPropertyTest, TownPartWithoutCostMethodIsTheLastUsableBuildings) {
  Building(tree.lv45, 1, "Lhota");
  Building(tree.lv45, 2, "Hradisko");
  Building(tree.lv45, 3, "Nerověřená"_cp, false);
  Building(tree.lv46, 4, "Jinde");
  EXPECT_EQ(TownPart(nullptr), "Hradisko");
  // A manual building counts without validation. The flag is set afterwards because the helper
  // clears it.
  Building(tree.lv45, 5, "Ruční"_cp, false).SetBool("IsManual", true);
  EXPECT_EQ(TownPart(nullptr), "Ruční"_cp);
}

TEST_F(AppraisedPropertyTest, TownPartOfTheBuildingTheCostMethodNames) {
  // Not validated, so the fallback passes over it: "Lhota" can appear below only if the method's
  // index led here.
  Building(tree.lv45, 1, "Lhota", false);
  Building(tree.lv45, 2, "Hradisko");
  // Unit 7 leads to building 1 through "StavbaIdx". No building has index 7, so a result of
  // "Lhota" for 7 proves the way through the unit.
  Add(tree.lv45, "Jednotky", {{"Index", 7u}, {"StavbaIdx", 1u}});
  EXPECT_EQ(TownPart(Method(1)), "Lhota");
  EXPECT_EQ(TownPart(Method(99)), "Hradisko") << "an unknown building falls back on the last usable one";
  EXPECT_EQ(TownPart(Method(7)), "Hradisko") << "a unit's index names no building of a house appraisal";
  Appraise(kFlat, kGroup2);
  EXPECT_EQ(TownPart(Method(7)), "Lhota") << "the unit's building";
  EXPECT_EQ(TownPart(Method(2)), "Hradisko") << "no unit of that index: the index is taken as a building's";
}

// With no building to fall back on, a missing method, an unknown index and a null identification
// must all end in an empty text.
TEST_F(AppraisedPropertyTest, TownPartIsEmptyWithoutBuildings) {
  EXPECT_EQ(TownPart(nullptr), "");
  EXPECT_EQ(TownPart(Method(1)), "");
  EXPECT_EQ(AppraisedBuildingTownPart(nullptr, titlePage, Method(1)), "");
}

// The line is street, building number, " / " and orientation number, then postcode and town, then
// " - " and the part of town. That last part needs a building actually named by the method, while
// the number 12 is also taken from the fallback building.
TEST_F(AppraisedPropertyTest, AddressOfTheAppraisedBuilding) {
  Building(tree.lv45, 1, "Lhota");
  EXPECT_EQ(Address(Method(1)), "Dlouhá 12 / 3, 28002 Kolín - Lhota"_cp);
  // The address typed stands whatever the valuation names; the number is the last usable building's.
  EXPECT_EQ(Address(Method(99)), "Dlouhá 12 / 3, 28002 Kolín"_cp) << "no building named";
  EXPECT_EQ(Address(nullptr), "Dlouhá 12 / 3, 28002 Kolín"_cp) << "no cost method";
  // Without a street the town begins the line and is not lost after the postcode.
  tree.identification.SetString("Ulice", "");
  // The town takes the street's place and still follows the postcode, and the part of town is no
  // longer added.
  EXPECT_EQ(Address(Method(1)), "Kolín 12 / 3, 28002 Kolín"_cp);
  tree.identification.SetString("PSC", "");
  // Without a postcode the whole second half goes, so the town is not written twice.
  EXPECT_EQ(Address(Method(1)), "Kolín 12 / 3"_cp);
}

// The number typed for the unit has priority over its building's: 1520 is written although
// building 1 has 12. The part of town still comes from the building.
TEST_F(AppraisedPropertyTest, AddressOfAnAppraisedUnitTakesTheUnitsBuildingNumber) {
  Appraise(kFlat, kGroup2);
  Building(tree.lv45, 1, "Lhota");
  Add(tree.lv45, "Jednotky", {{"Index", 7u}, {"StavbaIdx", 1u}, {"CisloStavby", "1520"}});
  EXPECT_EQ(Address(Method(7)), "Dlouhá 1520 / 3, 28002 Kolín - Lhota"_cp);
  // "StavbaIdx" 50 matches no building, so the number is taken from the unit alone.
  Add(tree.lv45, "Jednotky", {{"Index", 8u}, {"StavbaIdx", 50u}, {"CisloStavby", "1600"}});
  EXPECT_EQ(Address(Method(8)), "Dlouhá 1600 / 3, 28002 Kolín"_cp) << "the unit's building is missing: no part of town";
  Add(tree.lv45, "Jednotky", {{"Index", 9u}, {"StavbaIdx", 1u}, {"CisloStavby", ""}});
  EXPECT_EQ(Address(Method(9)), "Dlouhá 12 / 3, 28002 Kolín - Lhota"_cp) << "no number typed for the unit: its building's";
}

// Under this methodology the unit's own building no longer gives the part of town: "Lhota" is
// missing from the first result even though unit 7 points at it. The number 1520 remains that of
// the appraised unit.
TEST_F(AppraisedPropertyTest, AddressOfAUnitInGroup1TakesTheBuildingOfTheFutureState) {
  Appraise(kFlat, kGroup1);
  Building(tree.lv45, 1, "Lhota");
  Add(tree.lv45, "Jednotky", {{"Index", 7u}, {"StavbaIdx", 1u}, {"CisloStavby", "1520"}});
  EXPECT_EQ(Address(Method(7)), "Dlouhá 1520 / 3, 28002 Kolín"_cp) << "no unit in the future state";

  // The last argument puts this deed into the separate list of the future state, not among the
  // ordinary deeds.
  TKXDataObject& future = AddLv(tree.identification, "90", 600001, "Listy vlastnictvi BS");
  Building(future, 20, "Nová Ves"_cp);
  Building(future, 21, "Zálesí"_cp);
  Add(future, "Jednotky", {{"Index", 30u}, {"StavbaIdx", 20u}});
  Add(future, "Jednotky", {{"Index", 31u}, {"StavbaIdx", 21u}});
  // Index 7 does not occur among the future units. The last of them, 31, leads to building 21 and
  // so to "Zálesí", not to "Nová Ves" of unit 30.
  EXPECT_EQ(Address(Method(7)), "Dlouhá 1520 / 3, 28002 Kolín - Zálesí"_cp);
}

// Shows that the trait of a registered bank, and not a particular methodology code, sends the
// address to the future state. Group 1, which used those deeds in the test before, goes back to
// "Lhota" once the registry holds no bank for it.
TEST_F(AppraisedPropertyTest, TheFutureStatesBuildingFollowsTheBankOfTheGroup) {
  static constexpr TBankMethodology kEntries[] = {{501, "Future"}};
  static constexpr TBankTraitRow kTraits[] = {{TBankTrait::UnitAddressFromFutureDeeds}};
  static const TBankDescription kBank{.id = "future", .group = 50, .methodologies = kEntries, .traits = kTraits};
  // Has to stay alive through the loop, since the lookups below depend on the bank it registers.
  const ScopedBankRegistry banks{&kBank};
  Building(tree.lv45, 1, "Lhota");
  Add(tree.lv45, "Jednotky", {{"Index", 7u}, {"StavbaIdx", 1u}, {"CisloStavby", "1520"}});
  TKXDataObject& future = AddLv(tree.identification, "90", 600001, "Listy vlastnictvi BS");
  Building(future, 21, "Zálesí"_cp);
  Add(future, "Jednotky", {{"Index", 31u}, {"StavbaIdx", 21u}});
  // 502 is a code of the bank's group that it does not list; group 1 has no bank here.
  const std::pair<std::uint32_t, const char*> cases[] = {{501, "Zálesí"_cp}, {502, "Zálesí"_cp}, {kGroup1, "Lhota"}};
  // Just the methodology changes between the passes, so the differing part of town can be due to
  // nothing else in the tree.
  for (const auto& [methodology, townPart] : cases) {
    Appraise(kFlat, methodology);
    EXPECT_EQ(Address(Method(7)), "Dlouhá 1520 / 3, 28002 Kolín - "_cp + AnsiString(townPart)) << methodology;
  }
}

// The caption needs two things: a row in "Vazby" naming the building and a deed in use that holds
// it. Kinds 0 to 3 have a wording, kind 4 gives an empty text.
TEST_F(AppraisedPropertyTest, BuildingNumberCaptionNeedsALinkOfTheBuilding) {
  // Of kind 1 but without a link: if links were ignored, it would answer "Číslo evidenční:" below.
  Building(tree.lv45, 1, "Lhota").SetDword("TypStavbyCode", 1);
  TKXDataObject& appraised = Building(tree.lv45, 2, "Lhota");
  Building(tree.lv46, 3, "Lhota");
  Add(tree.identification, "Vazby", {{"IdxStavba", 2u}, {"IdxParcela", 10u}});
  Add(tree.identification, "Vazby", {{"IdxStavba", 3u}, {"IdxParcela", 11u}});

  const std::pair<std::uint32_t, const char*> captions[] = {
      {0, "Číslo popisné:"_cp},
      {1, "Číslo evidenční:"_cp},
      {2, "bez čp/če:"_cp},
      {3, "rozestavěná stavba:"_cp},
      {4, ""},
  };
  for (const auto& [kind, caption] : captions) {
    // Changes the kind of the one linked building in place, so deeds and links stay the same for
    // the five captions.
    appraised.SetDword("TypStavbyCode", kind);
    EXPECT_EQ(BuildingNumberCaption(&tree.identification, 2), caption) << kind;
  }
  EXPECT_EQ(BuildingNumberCaption(&tree.identification, 1), "") << "no link of the building";
  EXPECT_EQ(BuildingNumberCaption(&tree.identification, 3), "") << "its deed is not in use";
  // Mode 1 brings the second deed into use, and building 3, linked from the start, now gets its
  // caption. Its kind was not set and is expected to read as house number.
  tree.identification.SetByte("LV mode", 1);
  EXPECT_EQ(BuildingNumberCaption(&tree.identification, 3), "Číslo popisné:"_cp);
  EXPECT_EQ(BuildingNumberCaption(nullptr, 2), "");
}

// Parcels come in the order of the links, not of the deeds: the links of building 2 name 11, 10
// and 12, hence "(PK 15/3)" before "St. 12". In mode 0 parcel 12 is skipped because it lies on the
// second deed. The flag is that of the last parcel written, so parcel 10 makes it true although 11
// is not in use.
TEST_F(AppraisedPropertyTest, ParcelsUnderBuildingFollowTheLinks) {
  Add(tree.lv45, "Pozemky", {{"Index", 10u}, {"PCKmen", "12"}, {"CislovaniCode", 0u}, {"IsUsed", true}});
  Add(tree.lv45, "Pozemky",
      {{"Index", 11u},
       {"PCKmen", "15"},
       {"PCPoddeleni", "3"},
       {"TypParcelyCode", 1u},
       {"PuvodParcelyCode", 1u},
       {"CislovaniCode", 1u},
       {"IsUsed", false}});
  Add(tree.lv46, "Pozemky", {{"Index", 12u}, {"PCKmen", "20"}, {"CislovaniCode", 1u}, {"IsUsed", true}});
  Add(tree.identification, "Vazby", {{"IdxStavba", 2u}, {"IdxParcela", 11u}});
  Add(tree.identification, "Vazby", {{"IdxStavba", 9u}, {"IdxParcela", 12u}});
  Add(tree.identification, "Vazby", {{"IdxStavba", 2u}, {"IdxParcela", 10u}});
  Add(tree.identification, "Vazby", {{"IdxStavba", 2u}, {"IdxParcela", 12u}});

  bool isUsed = false;
  EXPECT_EQ(ParcelsUnderBuildingText(&tree.identification, 2, isUsed), "(PK 15/3), St. 12");
  EXPECT_TRUE(isUsed) << "the last parcel, 12, is used";
  tree.identification.SetByte("LV mode", 1);
  // Clears the flag on parcel index 12, which mode 1 makes the last one written. The result must
  // turn false although parcel 10 is still used.
  Element(tree.lv46, "Pozemky", 0).SetBool("IsUsed", false);
  EXPECT_EQ(ParcelsUnderBuildingText(&tree.identification, 2, isUsed), "(PK 15/3), St. 12, 20");
  EXPECT_FALSE(isUsed);
  // Set to true first so that the check proves the function writes the flag even when it finds
  // nothing.
  isUsed = true;
  EXPECT_EQ(ParcelsUnderBuildingText(&tree.identification, 5, isUsed), "");
  EXPECT_FALSE(isUsed) << "cleared without links";
  isUsed = true;
  EXPECT_EQ(ParcelsUnderBuildingText(nullptr, 2, isUsed), "");
  EXPECT_FALSE(isUsed);
}

// The list variant matches parcels by their own "StavbaIdx" and needs no "Vazby" rows; none are
// added here. It covers both deeds although the mode is 0, and reports no used flag.
TEST_F(AppraisedPropertyTest, ParcelsUnderBuildingOverAListNameEveryParcelStandingUnderIt) {
  Add(tree.lv45, "Pozemky", {{"StavbaIdx", 2u}, {"PCKmen", "12"}, {"CislovaniCode", 0u}});
  Add(tree.lv45, "Pozemky", {{"StavbaIdx", 3u}, {"PCKmen", "13"}, {"CislovaniCode", 0u}});
  Add(tree.lv46, "Pozemky",
      {{"StavbaIdx", 2u}, {"PCKmen", "15"}, {"PCPoddeleni", "3"}, {"PCDil", "1"}, {"CislovaniCode", 1u}});
  EXPECT_EQ(ParcelsUnderBuildingTextFc(tree.Lvs(), 2), "St. 12, 15/3.1");
  EXPECT_EQ(ParcelsUnderBuildingTextFc(tree.Lvs(), 4), "");
  EXPECT_EQ(ParcelsUnderBuildingTextFc(nullptr, 2), "");
}

// References in "NaPozemcich" are matched to parcels of the list by "Id", and a match supplies the
// text: P1 gives "St. 12" and not its own 99. PX has no match and is written from its own fields.
TEST_F(AppraisedPropertyTest, BuildingSiteParcelsPreferTheParcelsOfTheList) {
  Add(tree.lv46, "Pozemky", {{"Id", "P1"}, {"PCKmen", "12"}, {"CislovaniCode", 0u}, {"IsUsed", true}});
  Add(tree.lv45, "Pozemky", {{"Id", "P2"}, {"PCKmen", "14"}, {"CislovaniCode", 1u}, {"IsUsed", false}});
  TKXDataClassObject building(&DC_LV_STAVBA);
  Add(building, "NaPozemcich", {{"Id", "P1"}, {"PCKmen", "99"}, {"CislovaniCode", 1u}});
  Add(building, "NaPozemcich", {{"Id", "PX"}, {"PCKmen", "7"}, {"PCPoddeleni", "1"}, {"CislovaniCode", 0u}});

  bool isUsed = false;
  // The order is that of the references, even though P1 lies on the second deed.
  EXPECT_EQ(BuildingSiteParcelsText(tree.Lvs(), building, isUsed), "St. 12, St. 7/1");
  EXPECT_TRUE(isUsed) << "the reference not found leaves the flag";
  // Adds a match whose parcel is not used, so the flag turns false. This reference has no
  // numbering code, and without the list it is written as "98": an unset code gives no "St.",
  // unlike 0.
  Add(building, "NaPozemcich", {{"Id", "P2"}, {"PCKmen", "98"}});
  EXPECT_EQ(BuildingSiteParcelsText(tree.Lvs(), building, isUsed), "St. 12, St. 7/1, 14");
  EXPECT_FALSE(isUsed);
  isUsed = true;
  // Without a list the references' own numbers are used, and the flag, preset to true, has to come
  // back false.
  EXPECT_EQ(BuildingSiteParcelsText(nullptr, building, isUsed), "99, St. 7/1, 98");
  EXPECT_FALSE(isUsed);
}

}  // namespace
