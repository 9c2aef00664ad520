/*
 * Runs the title deed export of an appraisal and compares what lands in the export target with
 * what the appraisal holds. The fixture's helpers fill deeds, owners, parcels and buildings into
 * the identification object; ExportCurrentTitleDeeds and ExportFutureTitleDeeds then write to the
 * two deed lists of one target object, which the tests read back by index. Settings such as the
 * methodology, LV mode and the recorded changes must be set before the export call they are meant
 * for. Several tests export repeatedly into the same target, which shows that earlier output is
 * replaced and that the appraisal's own records stay as they were.
 */
#include "AppraisalExportFixture.h"

#include "core/data/KXList.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/ExportTitleDeeds.h"
#include "services/xmlexport/appraisal/TitleDeedConversion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using xmlexporttest::AppraisalExportTest;

namespace {

// All 32 bits set: the mark for an empty code, area or index, on the appraisal's side as well as
// in the export.
constexpr std::uint32_t kNone = 4294967295u;
// All 64 bits set, the value a share reads back with when the export has emptied it.
constexpr std::uint64_t kNoShare = ~std::uint64_t(0);

// The review object is the source and target the destination; both live for one test, so the deeds
// of one test never reach another.
class ExportTitleDeedsTest : public AppraisalExportTest {
 protected:
  // The identification object and the list of current deeds inside it share the same name, so the
  // deeds are reached by asking for that name twice, once as an object and once as a list.
  TKXDataObject& Ident() { return *Root().GetDataObject("Listy vlastnictvi"); }

  // Takes the record's class from the owner's list, so one helper serves deeds, their items and
  // the items' own sublists. The test never deletes the record; the reference is good for as long
  // as the list holds it.
  static TKXDataObject& Add(TKXDataObject& owner, const char* list) {
    auto* record = new TKXDataClassObject(owner.GetListClass(list));
    owner.GetList(list)->Insert(record);
    return *record;
  }
  TKXDataObject& AddDeed(const char* number, bool future = false) {
    TKXDataObject& deed = Add(Ident(), future ? "Listy vlastnictvi BS" : "Listy vlastnictvi");
    deed.SetString("Nazev", TKXString(number));
    return deed;
  }
  // IsUsed is set because an owner without it is not carried over when current owners are merged
  // into a future deed.
  static TKXDataObject& AddOwner(TKXDataObject& deed, std::uint32_t kind, const char* name = "Novak") {
    TKXDataObject& owner = Add(deed, "Vlastnici");
    owner.SetDword("TypVlastnictviCode", kind);
    owner.SetString("Nazev", TKXString(name));
    owner.SetBool("IsUsed", true);
    return owner;
  }
  // A parcel points at its building through StavbaIdx, which is compared with the building's
  // Index. The default kNone makes a parcel that belongs to no building.
  static TKXDataObject& AddParcel(TKXDataObject& deed, std::uint32_t index, std::uint32_t building = kNone) {
    TKXDataObject& parcel = Add(deed, "Pozemky");
    parcel.SetDword("Index", index);
    parcel.SetDword("StavbaIdx", building);
    return parcel;
  }
  static TKXDataObject& AddBuilding(TKXDataObject& deed, std::uint32_t index) {
    TKXDataObject& building = Add(deed, "Stavby");
    building.SetDword("Index", index);
    return building;
  }

  // Under methodology 1 the deeds of both states may differ; mode 2 is the identification by
  // those lists.
  void UseDeedListsPerState(bool functionalUnits) {
    Root().SetDword("Titulni strana.Metodika", 1);
    // Mode 2 is needed wherever the future deeds are to take part; under mode 1 the future export
    // leaves its target list alone.
    Ident().SetByte("Identifikace mode", functionalUnits ? 2 : 1);
  }

  // Made anew for each export call, so settings changed between two exports are covered.
  AppraisalExportContext Context() { return MakeAppraisalExportContext(review.get(), target.get()); }
  TKXList& Exported(const char* list = "Listy vlastnictvi") { return *target->GetList(list); }
  // The result of the cast is used without a check, so i must be below the list's count; the tests
  // assert the count before they call this.
  TKXDataObject& ExportedDeed(std::uint16_t i, const char* list = "Listy vlastnictvi") {
    return *dynamic_cast<TKXDataObject*>(Exported(list).GetItem(i));
  }
  // Collects the parcel Ids a building refers to, in list order. A building without the list gives
  // an empty vector, the same as one with an empty list.
  static std::vector<std::uint32_t> References(TKXDataObject& building) {
    std::vector<std::uint32_t> ids;
    TKXList* list = building.GetList("Pozemky");
    for (std::uint16_t i = 0; list && i < list->GetCount(); ++i)
      ids.push_back(dynamic_cast<TKXDataObject*>(list->GetItem(i))->GetDword("Id"));
    return ids;
  }
  static TKXDataObject& Item(TKXDataObject& deed, const char* list, std::uint16_t i) {
    return *dynamic_cast<TKXDataObject*>(deed.GetList(list)->GetItem(i));
  }

  // Not cleared between the exports of one test, so a count that stays the same after a second run
  // proves that the export replaced the old deeds.
  std::unique_ptr<TKXDataClassObject> target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
};

// Each building row pairs the program's codes with the extended and basic codes expected in the
// XML. Type 3 goes out as 4 in both; type 4 goes out as 7 in the extended code and has no basic
// one; an unknown 99 becomes kNone in both.
TEST_F(ExportTitleDeedsTest, CodesNumbersAndSharesAreConvertedForTheXml) {
  struct BuildingCase {
    std::uint32_t type, use, typeEx, typeBasic, useEx, useBasic;
    bool keepsPart;
  };
  const BuildingCase buildings[] = {
      {3, 2, 4, 4, 2, 2, true},                // under construction, farmstead
      {4, 6, 7, kNone, 6, 6, true},            // with units under construction: no basic type
      {2, 1, 3, 3, 1, kNone, false},           // without number loses its part of the municipality
      {0, 30, 1, 1, 30, kNone, true},          // a retired use stays in the extended code only
      {99, 99, kNone, kNone, kNone, kNone, true},  // unknown codes are empty
  };
  TKXDataObject& deed = AddDeed("12");
  // Every building gets the same part of the municipality and the same share, so a difference in
  // the output can only come from its type and use.
  for (std::uint32_t i = 0; i < std::size(buildings); ++i) {
    TKXDataObject& building = AddBuilding(deed, 100 + i);
    building.SetDword("TypStavbyCode", buildings[i].type);
    building.SetDword("ZpusobVyuzitiCode", buildings[i].use);
    building.SetString("CastObce", TKXString("Židenice"_cp));
    building.SetDword("CastObceCode", 411);
    building.SetQword("Podil 1", 1);
  }
  // The parcel's kind 8 becomes 13, while its use 5 stays 5: each field has its own conversion,
  // and an unchanged number is also a result worth checking.
  TKXDataObject& parcel = AddParcel(deed, 9);
  parcel.SetDword("DruhPozemkuCode", 8);
  parcel.SetDword("ZpusobVyuzitiCode", 5);
  // Set to false on purpose: the export reads back true, so the value cannot have been merely
  // copied.
  parcel.SetBool("IsNotGP", false);
  // An area that was never filled in must go out as 0 and not as 4294967295.
  parcel.SetDword("Vymera", kNone);
  parcel.SetQword("Podil 2", 3);
  AddOwner(deed, 0).SetString("Vlastnik.ICO", TKXString("750101/123"));
  // Here the number is only stripped: "750101/" goes out as "750101", without the nines that
  // completion would add.
  AddOwner(deed, 1).SetString("Vlastnik 2.ICO", TKXString("750101/"));
  // With an empty joint name this owner goes out under its plain name, so NazevSJM reads "jednotka
  // 12/3". The next owner has a joint name, and that one wins over its plain name "SJM".
  AddOwner(deed, 5, "jednotka 12/3").SetString("NazevSJM", TKXString());
  AddOwner(deed, 2, "SJM").SetString("NazevSJM", TKXString("Novákovi"_cp));
  Ident().SetString("Ulice", TKXString("Údolní"_cp));
  Ident().SetString("PSC", TKXString("60200"));
  Title().SetWord("Typ nemovitosti", 11);  // group 1: buildings keep no units

  ExportCurrentTitleDeeds(Context());  // methodology 31: group 3
  ASSERT_EQ(Exported().GetCount(), 1);
  TKXDataObject& out = ExportedDeed(0);
  EXPECT_EQ(out.GetString("Stat"), "CZ");
  EXPECT_EQ(out.GetString("Ulice"), "Údolní"_cp);
  EXPECT_EQ(out.GetString("PSC"), "60200");
  for (std::uint16_t i = 0; i < std::size(buildings); ++i) {
    TKXDataObject& b = Item(out, "Stavby", i);
    const BuildingCase& c = buildings[i];
    EXPECT_EQ(b.GetDword("TypStavbyCodeEx"), c.typeEx) << i;
    EXPECT_EQ(b.GetDword("TypStavbyCode"), c.typeBasic) << i;
    EXPECT_EQ(b.GetDword("ZpusobVyuzitiCodeEx"), c.useEx) << i;
    EXPECT_EQ(b.GetDword("ZpusobVyuzitiCode"), c.useBasic) << i;
    EXPECT_EQ(b.GetString("CastObce").Length() > 0, c.keepsPart) << i;
    EXPECT_EQ(b.GetDword("CastObceCode"), c.keepsPart ? 411u : kNone) << i;
    EXPECT_EQ(b.GetQword("Podil 1"), kNoShare) << i;
  }
  TKXDataObject& p = Item(out, "Pozemky", 0);
  EXPECT_EQ(p.GetDword("DruhPozemkuCode"), 13u);
  EXPECT_EQ(p.GetDword("ZpusobVyuzitiCode"), 5u);
  EXPECT_TRUE(p.GetBool("IsNotGP"));
  EXPECT_EQ(p.GetDword("Vymera"), 0u);
  EXPECT_EQ(p.GetQword("Podil 2"), kNoShare);
  EXPECT_EQ(Item(out, "Vlastnici", 0).GetString("Vlastnik.ICO"), "750101123");
  EXPECT_EQ(Item(out, "Vlastnici", 1).GetString("Vlastnik 2.ICO"), "750101");
  EXPECT_EQ(Item(out, "Vlastnici", 2).GetString("NazevSJM"), "jednotka 12/3");
  EXPECT_EQ(Item(out, "Vlastnici", 3).GetString("NazevSJM"), "Novákovi"_cp);
  // The appraisal's own deed keeps the program's codes.
  EXPECT_EQ(Item(*dynamic_cast<TKXDataObject*>(Ident().GetList("Listy vlastnictvi")->GetItem(0)), "Stavby", 0)
                .GetDword("TypStavbyCode"),
            3u);
}

// Slashes and backslashes are dropped first. With completion on, the six digits that remain get
// four nines, so "750101/" and "750101" both give "7501019999"; ten digits stay as they are and an
// empty number stays empty, not "9999".
TEST_F(ExportTitleDeedsTest, OwnerNumbersLoseTheirSlashesAndTakeNinesInGroupOne) {
  struct Case {
    const char* number;
    bool completed;
    const char* exported;
  };
  for (const Case& c : {Case{"750101/1234", true, "7501011234"}, Case{"750101/", true, "7501019999"},
                        Case{"750101/", false, "750101"}, Case{"750101", true, "7501019999"},
                        Case{"12\\34/56", false, "123456"}, Case{"", true, ""}})
    EXPECT_EQ(ExportedOwnerNumber(TKXString(c.number), c.completed), c.exported) << c.number;
}

TEST_F(ExportTitleDeedsTest, BuildingsReferenceTheirParcelsOnEveryCurrentDeedOnce) {
  // LV mode 1 exports the whole list of deeds; mode 0 would take the first alone and the parcel on
  // the second deed could not be found.
  Ident().SetByte("LV mode", 1);
  TKXDataObject& first = AddDeed("1");
  TKXDataObject& building = AddBuilding(first, 4);
  // Parcel 9 also names building 4 through its index, so the export meets it a second time and
  // must not add it again.
  Add(building, "Pozemky").SetDword("Id", 9);  // already referenced
  AddParcel(first, 9, 4);
  // Names building 5, so it has to be missing from the references of building 4.
  AddParcel(first, 10, 5);
  TKXDataObject& second = AddDeed("2");
  AddParcel(second, 15, 4);

  ExportCurrentTitleDeeds(Context());
  ASSERT_EQ(Exported().GetCount(), 2);
  // 9 was there before, 10 belongs to another building, and 15 comes from the second deed: links
  // cross the borders of a deed.
  EXPECT_EQ(References(Item(ExportedDeed(0), "Stavby", 0)), (std::vector<std::uint32_t>{9, 15}));

  // Without the duplicate test every match is appended; a building that no parcel names is
  // not linked.
  TKXDataObject& lone = AddBuilding(second, 77);
  // Works on the appraisal's own building, which still refers to 9 alone because the export linked
  // its copy. The parcels of the exported deeds are appended behind it, 9 and then 15, and true
  // reports that something matched.
  EXPECT_TRUE(LinkBuildingParcels(building, &Exported(), false));
  EXPECT_EQ(References(building), (std::vector<std::uint32_t>{9, 9, 15}));
  EXPECT_FALSE(LinkBuildingParcels(lone, &Exported(), true));
  EXPECT_TRUE(References(lone).empty());
  // A missing deed list counts as no match and gives false.
  EXPECT_FALSE(LinkBuildingParcels(lone, nullptr, true));
}

// Deed 2 has an owner of type 4 alone, which is accessory, and drops out; deed 1 and the one
// without a number remain. UliceNonExist puts the municipality in place of the street, in the
// exported deeds only.
TEST_F(ExportTitleDeedsTest, LvModeAccessoryOwnersAndTheStreetChooseWhatIsExported) {
  UseDeedListsPerState(false);
  Ident().SetByte("LV mode", 1);
  Ident().SetBool("UliceNonExist", true);
  Ident().SetString("Obec TXT", TKXString("Lelekovice"));
  Ident().SetString("Ulice", TKXString("Hlavní"_cp));
  Ident().SetDword("KU code", 681784);
  AddOwner(AddDeed("1"), 0);
  AddOwner(AddDeed("2"), 4);
  AddOwner(AddDeed(""), 1);  // without number, but not under the functional-unit identification
  // The area chosen on the identification is every deed's.
  for (std::uint16_t i = 0; i < 3; ++i) CopyLvLocation(Item(Ident(), "Listy vlastnictvi", i), Ident(), 0);

  ExportCurrentTitleDeeds(Context());
  ASSERT_EQ(Exported().GetCount(), 2);
  EXPECT_EQ(ExportedDeed(0).GetString("Nazev"), "1");
  EXPECT_EQ(ExportedDeed(1).GetString("Nazev"), "");
  for (std::uint16_t i = 0; i < 2; ++i) EXPECT_EQ(ExportedDeed(i).GetString("Ulice"), "Lelekovice");
  // The replacement of the street must not reach the identification, where "Hlavní" is still
  // stored.
  EXPECT_EQ(Ident().GetString("Ulice"), "Hlavní"_cp);
  // The future list is not touched without the functional-unit identification.
  Add(*target, "Listy vlastnictvi BS");
  ExportFutureTitleDeeds(Context());
  EXPECT_EQ(Exported("Listy vlastnictvi BS").GetCount(), 1);

  // LV mode 0: the first deed alone, and nothing when its owners are all accessory.
  Ident().SetByte("LV mode", 0);
  ExportCurrentTitleDeeds(Context());
  ASSERT_EQ(Exported().GetCount(), 1);
  EXPECT_EQ(ExportedDeed(0).GetString("Nazev"), "1");
  // Once deed 1 is gone, deed 2 with its accessory owner is the first. Mode 0 does not move on to
  // the next deed, although that one has an ordinary owner, and the deed left in the target by the
  // previous export is cleared away.
  Ident().GetList("Listy vlastnictvi")->Remove(Ident().GetList("Listy vlastnictvi")->GetItem(0));
  ExportCurrentTitleDeeds(Context());
  EXPECT_EQ(Exported().GetCount(), 0);
}

// Runs eight combinations of mode, state and property type over empty lists. Each path that takes
// the first deed, or joins something to the last exported one, must cope with there being none.
TEST_F(ExportTitleDeedsTest, AnAppraisalWithoutDeedsExportsNoneInEveryMode) {
  for (std::uint8_t mode : {1, 2})
    for (std::uint32_t state : {1u, 2u}) {
      UseDeedListsPerState(mode == 2);
      Root().SetDword("Titulni strana.Typ stavby", state);
      // Turns on the joining of the nameless deed, which looks for an exported deed to join to.
      Ident().SetBool("IsZmenyVKN", true);
      for (std::uint16_t type : {11, 21}) {  // 21: a unit, taken through the export copy
        Title().SetWord("Typ nemovitosti", type);
        Ident().SetByte("LV mode", 0);
        ExportCurrentTitleDeeds(Context());
        ExportFutureTitleDeeds(Context());
        // The mode is cast to int because a uint8_t would be printed as a character. The three
        // numbers run together: mode 2, state 1 and type 21 show as 2121.
        EXPECT_EQ(Exported().GetCount(), 0) << int(mode) << state << type;
        EXPECT_EQ(Exported("Listy vlastnictvi BS").GetCount(), 0);
      }
    }
}

// The future deed 123 is the base of the result. The used owner of the current deed with the same
// number and KU follows its own owner, and the building and parcel of the nameless deed are added
// to it, so three source deeds leave as one.
TEST_F(ExportTitleDeedsTest, TheNamelessDeedJoinsTheLastExportedOneWhenChangesAreRecorded) {
  UseDeedListsPerState(true);
  Ident().SetByte("LV mode", 1);
  Ident().SetBool("IsZmenyVKN", true);
  // Current state of an existing building: the future deeds stand for the current ones.
  TKXDataObject& current = AddDeed("123");
  current.SetDword("KU", 610372);
  AddOwner(current, 0, "Novak");
  // An unused owner: the merged deed must have two owners, not three.
  AddOwner(current, 0, "Stará").SetBool("IsUsed", false);
  TKXDataObject& future = AddDeed("123", true);
  future.SetDword("KU", 610372);
  AddOwner(future, 1, "Stavba s.r.o.");
  TKXDataObject& nameless = AddDeed("", true);
  AddBuilding(nameless, 31);
  AddParcel(nameless, 32);

  // The second round would show 3 or more owners, or 2 buildings, if the merging were done on the
  // appraisal's deeds or added to the previous output.
  for (int round = 0; round < 2; ++round) {
    ExportCurrentTitleDeeds(Context());
    ASSERT_EQ(Exported().GetCount(), 1);
    TKXDataObject& out = ExportedDeed(0);
    ASSERT_EQ(out.GetList("Vlastnici")->GetCount(), 2);
    EXPECT_EQ(Item(out, "Vlastnici", 0).GetString("Nazev"), "Stavba s.r.o.");
    EXPECT_EQ(Item(out, "Vlastnici", 1).GetString("Nazev"), "Novak");
    EXPECT_EQ(out.GetList("Stavby")->GetCount(), 1);
    EXPECT_EQ(out.GetList("Pozemky")->GetCount(), 1);
  }
  EXPECT_EQ(future.GetList("Vlastnici")->GetCount(), 1);
  EXPECT_EQ(nameless.GetList("Stavby")->GetCount(), 1);

  // Without the changes recorded the nameless deed is not exported.
  Ident().SetBool("IsZmenyVKN", false);
  ExportCurrentTitleDeeds(Context());
  ASSERT_EQ(Exported().GetCount(), 1);
  EXPECT_EQ(ExportedDeed(0).GetList("Stavby")->GetCount(), 0);
  // The owner of the current deed is gone as well, so the merging of owners also depends on the
  // recorded changes.
  EXPECT_EQ(ExportedDeed(0).GetList("Vlastnici")->GetCount(), 1);
}

// The two unregistered items go out together in one extra deed behind deed 5. Its Id is the last
// index plus one, 41 + 1 = 42, and its municipality is taken from the identification.
TEST_F(ExportTitleDeedsTest, UnregisteredItemsGetADeedOfTheNextNumberWithoutChangingTheAppraisal) {
  UseDeedListsPerState(true);
  Ident().SetDword("Last LV Index", 41);
  Ident().SetBool("IsNeregistrovane", true);
  Add(Ident(), "Neregistrovane");
  Add(Ident(), "Neregistrovane");
  Ident().SetString("Obec TXT", TKXString("Brno"));
  Ident().SetDword("KU code", 610003);
  AddDeed("5", true);
  // If the export stored the raised index, the second round would give 43 instead of 42.
  for (int round = 0; round < 2; ++round) {
    ExportCurrentTitleDeeds(Context());
    ExportFutureTitleDeeds(Context());
    ASSERT_EQ(Exported().GetCount(), 2);
    TKXDataObject& unregistered = ExportedDeed(1);
    EXPECT_EQ(unregistered.GetDword("Id"), 42u);
    EXPECT_EQ(unregistered.GetString("Obec TXT"), "Brno");
    EXPECT_EQ(unregistered.GetList("Neregistrovane")->GetCount(), 2);
    // For an existing building the future deeds already went out in the current list, so the
    // future list stays empty.
    EXPECT_EQ(Exported("Listy vlastnictvi BS").GetCount(), 0);
  }
  EXPECT_EQ(Ident().GetDword("Last LV Index"), 41u);
  // With the cadastre's changes recorded the items are not exported apart.
  Ident().SetBool("IsZmenyVKN", true);
  ExportCurrentTitleDeeds(Context());
  ExportFutureTitleDeeds(Context());
  // Only deed 5 is left.
  EXPECT_EQ(Exported().GetCount(), 1);
}

// With the building's state set to 2 the future deeds go to their own list. Three are entered and
// two go out, since the nameless one without content is skipped while the nameless one with
// parcels is kept.
TEST_F(ExportTitleDeedsTest, FutureDeedsHaveOneOwnerNoRemovedItemsAndLinksOnlyToHeldParcels) {
  UseDeedListsPerState(true);
  Root().SetDword("Titulni strana.Typ stavby", 2);
  Title().SetBool("Is pravo stavby", true);
  Ident().SetBool("IsNeregistrovane BS", true);
  Add(Ident(), "Neregistrovane BS");
  TKXDataObject& first = AddDeed("7", true);
  AddOwner(first, 0);
  // The exported deed keeps the first owner only, the one of type 0.
  AddOwner(first, 1);
  TKXDataObject& building = AddBuilding(first, 4);
  building.SetDword("TypStavbyCode", 3);
  building.SetQword("Podil 1", 1);
  // Marked as removed, so it is not exported and building 8 moves up to index 1 of the exported
  // list.
  AddBuilding(first, 5).SetBool("FCDelItem", true);
  TKXDataObject& right = Add(first, "Prava stavby");
  TKXDataObject& rightParcel = Add(right, "Pozemky");
  // The exported parcel number is put together from these two parts: "123" and "4" give "123/4".
  rightParcel.SetString("PCKmen", TKXString("123"));
  rightParcel.SetString("PCPoddeleni", TKXString("4"));
  AddDeed("", true);  // nameless and empty: left out
  TKXDataObject& second = AddDeed("", true);
  TKXDataObject& kept = AddParcel(second, 20, 4);
  // This flag must read back as false: the export resets it instead of copying it.
  kept.SetBool("IsValidated", true);
  kept.SetDword("Vymera", kNone);
  // Also names building 4, but a removed parcel gets no reference, so that building refers to 20
  // alone.
  AddParcel(second, 21, 4).SetBool("FCDelItem", true);
  // A building that no future parcel names takes the current ones.
  TKXDataObject& other = AddBuilding(first, 8);
  TKXDataObject& current = AddDeed("7");
  // The only parcel that names building 8, and it stands on a current deed; the exported building
  // therefore refers to 30.
  AddParcel(current, 30, 8);

  ExportCurrentTitleDeeds(Context());
  ExportFutureTitleDeeds(Context());
  ASSERT_EQ(Exported("Listy vlastnictvi BS").GetCount(), 2);
  TKXDataObject& out = ExportedDeed(0, "Listy vlastnictvi BS");
  ASSERT_EQ(out.GetList("Vlastnici")->GetCount(), 1);
  EXPECT_EQ(Item(out, "Vlastnici", 0).GetDword("TypVlastnictviCode"), 0u);
  ASSERT_EQ(out.GetList("Stavby")->GetCount(), 2);
  TKXDataObject& b = Item(out, "Stavby", 0);
  EXPECT_EQ(b.GetDword("TypStavbyCode"), 4u);
  // The share survives here, while the first test expects it emptied.
  EXPECT_EQ(b.GetQword("Podil 1"), 1u);
  EXPECT_EQ(References(b), (std::vector<std::uint32_t>{20}));
  EXPECT_EQ(References(Item(out, "Stavby", 1)), (std::vector<std::uint32_t>{30}));
  EXPECT_EQ(Item(Item(out, "Prava stavby", 0), "Pozemky", 0).GetString("ParcelniCislo"), "123/4");
  TKXDataObject& unnamed = ExportedDeed(1, "Listy vlastnictvi BS");
  ASSERT_EQ(unnamed.GetList("Pozemky")->GetCount(), 1);
  EXPECT_FALSE(Item(unnamed, "Pozemky", 0).GetBool("IsValidated"));
  EXPECT_EQ(Item(unnamed, "Pozemky", 0).GetDword("Vymera"), 0u);
  // The unregistered item joins the nameless deed that is exported anyway, so no third deed
  // appears.
  EXPECT_EQ(unnamed.GetList("Neregistrovane")->GetCount(), 1);
  // The appraisal keeps its own items.
  EXPECT_EQ(second.GetList("Pozemky")->GetCount(), 2);
  EXPECT_EQ(first.GetList("Vlastnici")->GetCount(), 2);
  (void)other;
}

// A new appraisal's deed has no number and stands in the placeholder place (Praha, k.ú.
// Běchovice); it goes out without a place, and with it the street that stands for the
// municipality and the placeholder's population (which the identification page takes on opening).
// A deed whose place was chosen keeps it.
TEST_F(ExportTitleDeedsTest, ANewAppraisalsDeedGoesOutWithoutThePlaceholderPlace) {
  // With this set the street takes the municipality's name. It must come out empty once the
  // placeholder place is left out, and as "Kuřim" when that municipality was chosen.
  Ident().SetBool("UliceNonExist", true);
  // Looks the deed up on each call, as there is none until EnsureOneLv has run.
  auto first = [this]() -> TKXDataObject& { return Item(Ident(), "Listy vlastnictvi", 0); };
  // The cases build on each other and must run in this order: the second keeps the deed and
  // population of the first, and the third still has LV mode 1 from the second.
  const struct {
    const char* what;
    std::function<void()> change;
    // Eleven values with ten bars between them; "codes" stands for four of them, so an expected
    // text of ten bars means that all are empty.
    const char* expected;  // region|district|municipality|area|codes|street|population|trend
  } cases[] = {
      {"a new appraisal",
       [&] {
         // Has to come before the first call of first(), which reads item 0 of the list.
         EnsureOneLv(Ident());
         first().SetDword("Pocet obyvatel", 1384732);
         first().SetDword("Demograficky vyvoj", 2);
         first().SetString("Demograficky vyvoj txt", TKXString("růst"_cp));
       },
       "||||||||||"},
      {"a new appraisal, the deeds in one area", [this] { Ident().SetByte("LV mode", 1); }, "||||||||||"},
      {"the area chosen, no number",
       [&] {
         // The number stays empty here, so it is the chosen place alone that keeps the deed's
         // values from being left out.
         TKXDataObject& deed = first();
         deed.SetString("Kraj TXT", TKXString("Jihomoravský"_cp));
         deed.SetString("Okres TXT", TKXString("Brno-venkov"));
         deed.SetString("Obec TXT", TKXString("Kuřim"_cp));
         deed.SetString("KU TXT", TKXString("Kuřim"_cp));
         deed.SetString("Kraj code", TKXString("CZ064"));
         deed.SetString("Okres code", TKXString("CZ0643"));
         deed.SetDword("Obec code", 583472);
         deed.SetDword("KU code", 678431);
         deed.SetDword("Pocet obyvatel", 11000);
         deed.SetString("Demograficky vyvoj txt", TKXString("stagnace"));
       },
       "Jihomoravský|Brno-venkov|Kuřim|Kuřim|CZ064|CZ0643|583472|678431|Kuřim|11000|stagnace"},
  };
  for (const auto& c : cases) {
    c.change();
    ExportCurrentTitleDeeds(Context());
    ASSERT_EQ(Exported().GetCount(), 1) << c.what;
    TKXDataObject& out = ExportedDeed(0);
    std::string place;
    for (const char* item : {"Kraj TXT", "Okres TXT", "Obec TXT", "KU TXT", "Kraj code", "Okres code"})
      place += std::string(out.GetString(item).c_str()) + "|";
    for (const char* item : {"Obec code", "KU code"}) {
      // An empty code is printed as nothing, so kNone shows as an empty field and not as
      // 4294967295.
      const std::uint32_t code = out.GetDword(item);
      place += (code == kNone ? std::string() : std::to_string(code)) + "|";
    }
    place += out.GetString("Ulice").c_str();
    const std::uint32_t population = out.GetDword("Pocet obyvatel");
    place += "|" + (population == kNone ? std::string() : std::to_string(population)) + "|" +
             out.GetString("Demograficky vyvoj txt").c_str();
    // The expected text is written in UTF-8 while the exported strings are in code page 1250, so
    // it is converted before the comparison.
    EXPECT_EQ(place, cp1250::FromUtf8(c.expected)) << c.what;
  }
}

// Spouses typed by hand have no joint name of their own: the appraisal XML names them as the
// cadastre's extract would; a joint name typed or imported goes out as it is.
TEST_F(ExportTitleDeedsTest, SpousesGoOutUnderTheirJointName) {
  TKXDataObject& deed = AddDeed("12");
  // Type 2 is the spouses' joint ownership; the plain name is empty too, so the joint name can
  // only come from the two persons.
  TKXDataObject& spouses = AddOwner(deed, 2, "");
  spouses.SetString("Vlastnik.Jmeno", TKXString("Jan"));
  spouses.SetString("Vlastnik.Prijmeni", TKXString("Dvořák"_cp));
  spouses.SetString("Vlastnik 2.Jmeno", TKXString("Eva"));
  spouses.SetString("Vlastnik 2.Prijmeni", TKXString("Dvořáková"_cp));
  // The composed name is "SJM", then surname and first name of each spouse with "a" between them.
  // The second case differs by ", Praha" at the end, so a name composed anew would not pass for
  // the typed one.
  const std::pair<const char*, const char*> cases[] = {
      {"", "SJM Dvořák Jan a Dvořáková Eva"},
      {"SJM Dvořák Jan a Dvořáková Eva, Praha", "SJM Dvořák Jan a Dvořáková Eva, Praha"},
  };
  for (const auto& [typed, expected] : cases) {
    spouses.SetString("NazevSJM", TKXString(cp1250::FromUtf8(typed).c_str()));
    ExportCurrentTitleDeeds(Context());
    ASSERT_EQ(Exported().GetCount(), 1);
    EXPECT_EQ(std::string(Item(ExportedDeed(0), "Vlastnici", 0).GetString("NazevSJM").c_str()),
              cp1250::FromUtf8(expected))
        << typed;
    // The composed name is not written back: in the first case the appraisal's field must still be
    // empty after the export.
    EXPECT_EQ(std::string(spouses.GetString("NazevSJM").c_str()), cp1250::FromUtf8(typed));
  }
}

}  // namespace
