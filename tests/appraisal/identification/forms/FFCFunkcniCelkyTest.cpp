/*
 * Checks the functional-unit overview from both ends: what its rows, headers and buttons show, and
 * what a click leaves in the records. A typical test completes the deed built by the fixture
 * class, opens the overview in a mode, clicks a row's button or a command, and then compares
 * flags, links, section counts and validation reports. Links between items are numbers: StavbaIdx
 * or PravoStavbyIdx in one record names the Index of another, and kEmptyDword means no link. The
 * section updates called with 2 serve here to read how many rows a section counts. The last test
 * opens the dialog form on a record of its own, without the fixture.
 */
#include "appraisal/identification/forms/FFCFunkcniCelky.h"
#include "appraisal/identification/forms/FFCFunkcniCelkyForm.h"

#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXConfig.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/forms/FFCFunkcniCelkyFixture.h"

#include <QPointer>

#include <algorithm>

namespace {

using fcoverviewtest::FakeDialogs;
using fcoverviewtest::FFCFunkcniCelkyFixture;
using lvtest::Add;
using lvtest::SetShare;

// Compares whole texts, so "120/3" is not found in "120/3, LV 45". A test has to give the full
// text of a label or memo.
bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A future deed "45" with a parcel standing under a house in Běchovice, a unit in that house
// and a building right on the parcel.
class FFCFunkcniCelkyTest : public FFCFunkcniCelkyFixture {
 protected:
  // Runs after the members below are made, so their records can be completed here. The right names
  // the parcel by its index, ParcelaIdx 11, while the building lists the same parcel by its number
  // and deed.
  FFCFunkcniCelkyTest() {
    SetShare(parcel, "Podil 1", "Podil 2", {1, 2});
    SetShare(building, "Podil 1", "Podil 2", {1, 1});
    Add(building, "NaPozemcich", {{"ParcelniCislo", "120/3"}, {"LV", "45"}, {"IdLV", "L45"}});
    Add(right, "Pozemky", {{"ParcelniCislo", "120/3"}, {"LV", "45"}, {"ParcelaIdx", 11u}});
  }

  // Has to stay ahead of the other members: they are initialised in the order of declaration, and
  // each of them adds its record to this deed.
  TKXDataObject& deed = FutureDeed("45", 3);
  // Index 11 is what the right's ParcelaIdx refers to, and StavbaIdx 7 is the Index of the
  // building below. Whoever changes one of these numbers has to change its partner.
  TKXDataObject& parcel = Add(deed, "Pozemky",
                              {{"Index", 11u},
                               {"IsUsed", true},
                               {"LV", "45"},
                               {"ParcelniCislo", "120/3"},
                               {"Vymera", 815u},
                               {"DruhPozemku", "zastavěná plocha"_cp},
                               {"StavbaIdx", 7u}});
  TKXDataObject& building = Add(deed, "Stavby",
                                {{"Index", 7u},
                                 {"IsUsed", true},
                                 {"LV", "45"},
                                 {"CastObce", "Běchovice"_cp},
                                 {"TypStavbyCode", 0u},
                                 {"CPAll", "12"},
                                 {"ZpusobVyuzitiCode", 6u},
                                 {"ZpusobVyuziti", "bytový dům"_cp}});
  TKXDataObject& right =
      Add(deed, "Prava stavby",
          {{"Index", 20u}, {"IsUsed", true}, {"LV", "45"}, {"Ucely prava stavby", "garáž"_cp}, {"StavbaIdx", 7u}});
};

// The same three records are opened once per mode, so the differences come from the mode alone.
// Their rows are there in all three: mode 1 gives them the edit and remove buttons, mode 2 the add
// button, mode 0 none of these.
TEST_F(FFCFunkcniCelkyTest, EachModeShowsItsTitleAndTheButtonsOfItsRows) {
  struct Case {
    std::uint8_t mode;
    const char* title;
    bool editing;
    const char* picture;
  };
  const Case cases[] = {{0, "Zobrazení funkčního celku"_cp, false, "mode0"},
                        {1, "Identifikace funkčního celku - budoucí stav"_cp, true, "mode1"},
                        {2, "Přidání nemovitostí ze stávajícího stavu"_cp, false, "mode2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    TFFCFunkcniCelky& view = Open(c.mode);
    Grab(c.picture);
    EXPECT_EQ(view.KXLabel16->GetText(), c.title);
    EXPECT_EQ(view.KXPanel2->isVisible(), c.editing);
    EXPECT_EQ(view.KXPanel4->isVisible(), c.editing);
    EXPECT_EQ(view.KXButton13->isVisible(), c.editing);
    EXPECT_FALSE(view.KXButton8->isVisible()) << "deleting for good is no command of the users'";
    for (TKXDataObject* item : {&parcel, &building, &right}) {
      EXPECT_TRUE(RowShown(*item));
      EXPECT_EQ(ButtonOf(*item, "EditButton") != nullptr, c.mode == 1);
      EXPECT_EQ(ButtonOf(*item, "RemoveButton") != nullptr, c.mode == 1);
      EXPECT_EQ(ButtonOf(*item, "AddButton") != nullptr, c.mode == 2);
    }
    EXPECT_TRUE(view.PozemkyHeader->isVisible());
    EXPECT_FALSE(view.JednotkyHeader->isVisible()) << "no unit";
    EXPECT_GT(view.KXPanel1->height(), view.NemovitostiPanel->y());
  }
}

// The options are shared by the whole process, so they are dropped before a number is set and once
// more at the end; otherwise the last number would still count in later tests. The number has to
// be in place before Open, when the button's visibility is settled.
TEST_F(FFCFunkcniCelkyTest, ThePhysicalDeletionIsOfferedToTheAppraiserOfThatPersonalNumberOnly) {
  for (const char* number : {"K-7081", "K-7082"}) {
    FreeOptions();
    OptionGroup(ogUser)->SetString("Os cislo", number);
    TFFCFunkcniCelky& view = Open(1);
    EXPECT_EQ(view.KXButton8->isVisible(), std::string(number) == "K-7082") << number;
  }
  FreeOptions();
}

TEST_F(FFCFunkcniCelkyTest, UnitsAndRightsCanBeAddedOnlyWhereTheAppraisalValuesThem) {
  TFFCFunkcniCelky& view = Open(1);
  EXPECT_FALSE(view.KXButton10->isEnabled()) << "a family house";
  EXPECT_FALSE(view.KXButton11->isEnabled());
  review.GetRootData().SetWord("Titulni strana.Typ nemovitosti", kFlat);
  review.GetRootData().SetBool("Titulni strana.Is pravo stavby", true);
  // The changed type and flag take effect through SetMode, called again with the same mode so that
  // it decides anew about the buttons.
  view.SetMode(1);
  EXPECT_TRUE(view.KXButton10->isEnabled());
  EXPECT_TRUE(view.KXButton11->isEnabled());
  EXPECT_TRUE(view.KXButton7->isEnabled());
}

// The deed now holds three parcels, but the one entered by hand and the removed one get no row in
// mode 1, so the section counts 1.
TEST_F(FFCFunkcniCelkyTest, OnlyItemsOfTheUnitGetRowsAndEmptySectionsHideTheirHeaders) {
  TKXDataObject& manual = Add(deed, "Pozemky", {{"Index", 12u}, {"IsManual", true}, {"ParcelniCislo", "121"}});
  TKXDataObject& removed = Add(deed, "Pozemky", {{"Index", 13u}, {"FCDelItem", true}, {"ParcelniCislo", "122"}});
  TKXDataObject& unnamedFirst = FutureDeed("", 8);
  TKXDataObject& unnamedLast = FutureDeed("", 9);
  TFFCFunkcniCelky& view = Open(1);
  EXPECT_EQ(RowOf(manual), nullptr);
  EXPECT_EQ(RowOf(removed), nullptr);
  EXPECT_EQ(view.UpdateParcelSection(2), 1);
  EXPECT_EQ(view.UpdateBuildingSection(2), 1);
  EXPECT_EQ(view.UpdateBuildingRightSection(2), 1);
  EXPECT_EQ(view.UnnamedLv, &unnamedLast) << "the later deed without number wins";
  EXPECT_NE(view.UnnamedLv, &unnamedFirst);

  view.SetMode(2);
  // Passing true builds the rows anew in an overview already shown, so that those made for mode 1
  // give way to those of mode 2.
  view.ShowUnit(&Identification(), true);
  EXPECT_NE(RowOf(removed), nullptr) << "removed items are offered again in mode 2";
  EXPECT_EQ(RowOf(manual), nullptr) << "never a row for an item entered by hand";

  // Counters never go below zero, and a section without rows hides its header.
  EXPECT_EQ(view.UpdateUnitSection(1), 0);
  EXPECT_FALSE(view.JednotkyHeader->isVisible());

  Identification().GetList("Listy vlastnictvi BS")->Clear(true);
  // The pointer still names a deed of the list just cleared, so it is reset before the overview is
  // shown again.
  view.UnnamedLv = nullptr;
  view.SetMode(1);
  view.ShowUnit(&Identification(), true);
  for (TKXPanel* header : {view.PozemkyHeader, view.StavbyHeader, view.JednotkyHeader, view.PravaHeader})
    EXPECT_FALSE(header->isVisible());
  EXPECT_EQ(view.KXPanel2->y(), view.KXPanel1->height()) << "the buttons follow right below";
}

// The building is found through the link, StavbaIdx 7 to Index 7. Its line is put together from
// the part of town, the number 12 and a short form of the use, while 1 / 2 comes from the parcel's
// Podil 1 and Podil 2.
TEST_F(FFCFunkcniCelkyTest, AParcelRowNamesTheBuildingThatStandsOnIt) {
  Open(0);
  std::vector<std::string> texts = RowTexts(parcel);
  EXPECT_TRUE(Holds(texts, "120/3"));
  EXPECT_TRUE(Holds(texts, "815"));
  EXPECT_TRUE(Holds(texts, "1 / 2"));
  EXPECT_TRUE(Holds(texts, "Na pozemku stojí stavba:"_cp));
  EXPECT_TRUE(Holds(texts, "Běchovice, č.p. 12, byt.dům"_cp));

  // A refresh follows the link: part of the parcel, then no building, then the building again.
  parcel.SetBool("StavbaJeSoucasti", true);
  // BuildRow rewrites the row that is already there, so the parcel can be changed and the same row
  // asked again without showing the whole unit anew.
  RowOf(parcel)->BuildRow(nullptr, 3, false, Qt::black);
  EXPECT_TRUE(Holds(RowTexts(parcel), "Součástí je stavba:"_cp));
  parcel.SetDword("StavbaIdx", kEmptyDword);
  // Measured before the rewrite, because the row gets lower once the building's line is gone.
  const int withLine = RowOf(parcel)->RowPanel()->height();
  RowOf(parcel)->BuildRow(nullptr, 3, false, Qt::black);
  EXPECT_FALSE(Holds(RowTexts(parcel), "Běchovice, č.p. 12, byt.dům"_cp));
  EXPECT_LT(RowOf(parcel)->RowPanel()->height(), withLine);
  parcel.SetDword("StavbaIdx", 7);
  RowOf(parcel)->BuildRow(nullptr, 3, false, Qt::black);
  EXPECT_TRUE(Holds(RowTexts(parcel), "Běchovice, č.p. 12, byt.dům"_cp));
}

TEST_F(FFCFunkcniCelkyTest, UnitAndRightRowsTellWhereTheyLie) {
  TKXDataObject& unit = Add(deed, "Jednotky",
                            {{"Index", 30u},
                             {"IsUsed", true},
                             {"LV", "45"},
                             {"StavbaIdx", 7u},
                             {"TypJednotkyCode", 3u},
                             {"ZpusobVyuziti", "byt"}});
  Add(unit, "Pozemky", {{"ParcelniCislo", "120/3"}, {"LV", "45"}, {"Vymera", 815u}, {"StavbaJeSoucasti", true}});
  // Hangs on the parcel added just before, which back() picks from the unit's list, so these two
  // steps cannot change places.
  Add(*titledeed::RecordsOf(unit.GetList("Pozemky")).back(), "StavbySoucasti",
      {{"CastObce", "Běchovice"_cp}, {"TypStavbyCode", 0u}, {"CPAll", "12"}, {"LV", "45"}});
  Open(1);
  Grab("unit_and_right");
  // Two places are expected: the building with the parcel it stands on, and the parcel from the
  // unit's own list with its 815 m2 and the building that is part of it. The use is written in
  // full here, whereas the rows of parcels and rights shorten it to "byt.dům".
  const std::vector<std::string> unitTexts = RowTexts(unit);
  EXPECT_TRUE(Holds(unitTexts, "byt.z."));
  EXPECT_TRUE(Holds(unitTexts, "Vymezeno v:"));
  EXPECT_TRUE(Holds(unitTexts, "Budova"));
  EXPECT_TRUE(Holds(unitTexts, "Běchovice, č.p. 12, LV 45, bytový dům"_cp));
  EXPECT_TRUE(Holds(unitTexts, "na parcele"));
  EXPECT_TRUE(Holds(unitTexts, "120/3, LV 45"));
  EXPECT_TRUE(Holds(unitTexts, "Parcela"));
  EXPECT_TRUE(Holds(unitTexts, "120/3, LV 45, 815 m2"));
  EXPECT_TRUE(Holds(unitTexts, "součástí je stavba"_cp));

  const std::vector<std::string> rightTexts = RowTexts(right);
  EXPECT_TRUE(Holds(rightTexts, "k pozemku p.č.:"_cp));
  EXPECT_TRUE(Holds(rightTexts, "120/3, LV 45"));
  EXPECT_TRUE(Holds(rightTexts, "Součástí je stavba:"_cp));
  EXPECT_TRUE(Holds(rightTexts, "Běchovice, č.p. 12, byt.dům"_cp));
}

// Removal is a mark, not a deletion: the record stays and can still be read. The parcel, the unit
// and the right all held 7 as StavbaIdx, and all three must end at kEmptyDword, or they would go
// on naming a building that has left the unit.
TEST_F(FFCFunkcniCelkyTest, RemovingAnItemHidesItsRowUnlinksItAndTurnsTheCheckOff) {
  TKXDataObject& unit = Add(deed, "Jednotky", {{"Index", 30u}, {"IsUsed", true}, {"StavbaIdx", 7u}});
  TFFCFunkcniCelky& view = Open(1);
  ButtonOf(building, "RemoveButton")->Click();
  EXPECT_TRUE(building.GetBool("FCDelItem"));
  EXPECT_FALSE(building.GetBool("IsUsed"));
  EXPECT_FALSE(RowShown(building));
  EXPECT_FALSE(view.StavbyHeader->isVisible()) << "its section has no row left";
  EXPECT_EQ(parcel.GetDword("StavbaIdx"), kEmptyDword);
  EXPECT_EQ(unit.GetDword("StavbaIdx"), kEmptyDword);
  EXPECT_EQ(right.GetDword("StavbaIdx"), kEmptyDword);
  // One removal gives one report, and it is false, because an earlier check says nothing about the
  // changed unit.
  EXPECT_EQ(validatedCalls, std::vector<bool>{false});
  EXPECT_EQ(view.StavbyPanel->height(), 0);
}

// No FakeDialogs is made here, so no opener answers. The add command must notice this before it
// spends an index or makes a deed: the counter stays at 100 and the future state keeps its single
// deed.
TEST_F(FFCFunkcniCelkyTest, WithoutItemDialogsTheEditAndAddButtonsTellTheFeatureIsMissing) {
  TFFCFunkcniCelky& view = Open(1);
  ButtonOf(parcel, "EditButton")->Click();
  view.KXButton7->Click();
  ASSERT_EQ(messages.Shown().size(), 2u);
  for (const MessageBoxRequest& box : messages.Shown()) EXPECT_EQ(box.text, kMissingFeatureText);
  EXPECT_EQ(Identification().GetDword("Last LV ID"), 100u) << "nothing made";
  EXPECT_EQ(Future()->GetCount(), 1);
  EXPECT_TRUE(validatedCalls.empty());
}

TEST_F(FFCFunkcniCelkyTest, EditingAShareInItsDialogRewritesTheRow) {
  FakeDialogs dialogs;
  parcel.SetBool("FCAddItem", true);
  dialogs.edit = [](TKXDataObject& item) { SetShare(item, "Podil 1", "Podil 2", {2, 3}); };
  dialogs.result = 0;
  Open(1);
  // The fake has written 2/3 into the record by now although its result is 0. The old text on the
  // row therefore shows that a cancelled dialog does not lead to a rewrite.
  ButtonOf(parcel, "EditButton")->Click();
  EXPECT_TRUE(Holds(RowTexts(parcel), "1 / 2")) << "a cancelled dialog leaves the row";
  EXPECT_TRUE(validatedCalls.empty());

  dialogs.result = 1;
  ButtonOf(parcel, "EditButton")->Click();
  EXPECT_TRUE(Holds(RowTexts(parcel), "2 / 3"));
  EXPECT_EQ(validatedCalls, std::vector<bool>{false});
  ASSERT_EQ(dialogs.calls.size(), 2u);
  EXPECT_EQ(dialogs.calls[1].kind, "parcel");
  EXPECT_EQ(dialogs.calls[1].item, &parcel);
  EXPECT_EQ(dialogs.calls[1].identification, &Identification());
  EXPECT_EQ(dialogs.calls[1].added, 1) << "the parcel was added within the unit";

  // The right carries no FCAddItem, unlike the parcel above, so its dialog is told 0.
  ButtonOf(right, "EditButton")->Click();
  EXPECT_EQ(dialogs.calls.back().kind, "right");
  EXPECT_EQ(dialogs.calls.back().extra, &right) << "editing hands the right itself";
  EXPECT_EQ(dialogs.calls.back().added, 0);
}

// No edit is set, so the dialogs merely confirm, and whatever changes in the records after a click
// is the overview's own work.
TEST_F(FFCFunkcniCelkyTest, EditingARightAddedWithinTheUnitLinksItAnewAndHidesTheBuildingItCarries) {
  FakeDialogs dialogs;
  TFFCFunkcniCelky& view = Open(1);
  ButtonOf(right, "EditButton")->Click();
  EXPECT_EQ(parcel.GetDword("PravoStavbyIdx"), kEmptyDword) << "a right of the registry is not relinked";
  EXPECT_TRUE(RowShown(building));

  // With this flag, confirming writes the right's Index 20 into parcel 11, which the right lists,
  // and marks building 7 as part of the right. The same click without the flag left the parcel's
  // link empty and the building's row in place.
  right.SetBool("FCAddItem", true);
  ButtonOf(right, "EditButton")->Click();
  EXPECT_EQ(parcel.GetDword("PravoStavbyIdx"), 20u);
  EXPECT_TRUE(building.GetBool("JeSoucasti"));
  EXPECT_EQ(building.GetDword("JeSoucastiCode"), 2u);
  EXPECT_FALSE(RowShown(building)) << "a building that is part of the right has no row of its own";
  EXPECT_FALSE(view.StavbyHeader->isVisible());
  EXPECT_EQ(validatedCalls, (std::vector<bool>{false, false}));

  // Edited free of the right again, the building's row comes back.
  right.SetDword("StavbaIdx", kEmptyDword);
  // Confirming with the link now empty has to take back the earlier mark on the building, which
  // would otherwise stay without a row.
  ButtonOf(right, "EditButton")->Click();
  EXPECT_FALSE(building.GetBool("JeSoucasti"));
  EXPECT_TRUE(RowShown(building));
  EXPECT_EQ(view.UpdateBuildingSection(2), 1);
}

TEST_F(FFCFunkcniCelkyTest, ABuildingEditedIntoAPartOfItsParcelLeavesTheBuildingsSection) {
  FakeDialogs dialogs;
  // The relation is noted on both sides: JeSoucasti takes the building out of its own section, and
  // StavbaJeSoucasti changes the wording on the parcel's row. The dialog belongs to the building,
  // so the parcel's row must be refreshed along with it.
  dialogs.edit = [this](TKXDataObject& item) {
    item.SetBool("JeSoucasti", true);
    parcel.SetBool("StavbaJeSoucasti", true);
  };
  TFFCFunkcniCelky& view = Open(1);
  ButtonOf(building, "EditButton")->Click();
  EXPECT_EQ(dialogs.calls.back().kind, "building");
  EXPECT_EQ(dialogs.calls.back().added, 0);
  EXPECT_FALSE(dialogs.calls.back().buildingRight);
  EXPECT_FALSE(RowShown(building));
  EXPECT_EQ(view.UpdateBuildingSection(2), 0);
  EXPECT_TRUE(Holds(RowTexts(parcel), "Součástí je stavba:"_cp)) << "the parcel's row follows";
}

// The first command is cancelled: it takes index 101 and makes the deed without number, with Id
// 11, but leaves that deed's parcel list empty. The second is confirmed: it takes index 102 and
// puts the parcel on the same deed, so the future state stays at two deeds.
TEST_F(FFCFunkcniCelkyTest, NewItemsByHandSpendTheirIndexAndGoOnOneDeedWithoutNumber) {
  FakeDialogs dialogs;
  dialogs.result = 0;
  TFFCFunkcniCelky& view = Open(1);
  view.KXButton7Click();
  EXPECT_EQ(Identification().GetDword("Last LV ID"), 101u) << "spent even on cancel";
  ASSERT_EQ(Future()->GetCount(), 2);
  TKXDataObject* unnamed = view.UnnamedLv;
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->GetDword("Id"), 11u);
  EXPECT_EQ(unnamed->GetList("Pozemky")->GetCount(), 0);

  dialogs.result = 1;
  dialogs.edit = [](TKXDataObject& item) { item.SetString("ParcelniCislo", "999"); };
  view.KXButton7Click();
  EXPECT_EQ(Future()->GetCount(), 2) << "one deed without number";
  ASSERT_EQ(unnamed->GetList("Pozemky")->GetCount(), 1);
  TKXDataObject& made = *titledeed::RecordsOf(unnamed->GetList("Pozemky")).front();
  EXPECT_EQ(made.GetDword("Index"), 102u);
  EXPECT_TRUE(made.GetBool("FCAddItem"));
  EXPECT_TRUE(RowShown(made));
  EXPECT_TRUE(Holds(RowTexts(made), "999"));
  EXPECT_EQ(view.UpdateParcelSection(2), 2);
  EXPECT_EQ(dialogs.calls.back().added, 1);
}

// Edited to StavbaIdx 7, the unit takes over building 7, and parcel 11 goes with it because its
// own StavbaIdx is 7 as well. The building is marked IsManual, and such items get no row, which
// brings its section to 0.
TEST_F(FFCFunkcniCelkyTest, ANewUnitHidesTheRowsOfItsBuildingAndOfTheParcelsUnderIt) {
  FakeDialogs dialogs;
  dialogs.edit = [](TKXDataObject& item) { item.SetDword("StavbaIdx", 7); };
  // Set before opening, since the button for a new unit is disabled for a family house.
  review.GetRootData().SetWord("Titulni strana.Typ nemovitosti", kFlat);
  TFFCFunkcniCelky& view = Open(1);
  view.KXButton10->Click();
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].kind, "unit");
  EXPECT_EQ(dialogs.calls[0].extra, view.UnnamedLv);
  EXPECT_FALSE(RowShown(building));
  EXPECT_FALSE(RowShown(parcel));
  EXPECT_TRUE(building.GetBool("IsManual"));
  EXPECT_EQ(view.UpdateUnitSection(2), 1);
  EXPECT_EQ(view.UpdateBuildingSection(2), 0);
  Grab("new_unit");
}

TEST_F(FFCFunkcniCelkyTest, AnItemAddedFromTheCurrentStateClosesTheHostingDialog) {
  TKXDataObject& current = lvtest::AddLv(Identification(), "55", 600001);
  current.SetDword("Id", 5);
  // The two owners in use hold 1/3 and 1/6, together 1/2, and this sum is the share expected on
  // the copied parcel below.
  SetShare(Add(current, "Vlastnici", {{"IsUsed", true}}), "Podil 1", "Podil 2", {1, 3});
  SetShare(Add(current, "Vlastnici", {{"IsUsed", true}}), "Podil 1", "Podil 2", {1, 6});
  TKXDataObject& offered = Add(current, "Pozemky", {{"Index", 40u}, {"ParcelniCislo", "300"}});
  TFFCFunkcniCelky& view = Open(2);
  // Has to be set before the click, which gives this window the modal result 1.
  view.HostDialog = host.get();
  // Open has shown the future state, where deed 55 does not stand yet, so the rows for its parcels
  // are made here from the current state's lists.
  view.ShowParcelRows(Identification().GetList("Listy vlastnictvi"), current.GetList("Pozemky"), true);
  ButtonOf(offered, "AddButton")->Click();
  EXPECT_EQ(host->GetModalResult(), 1);
  TKXDataObject* futureCopy = nullptr;
  // The deed made in the future state keeps the Id 5 of the current one and is found by it. The
  // list also holds deed 45, whose Id is 3.
  for (TKXDataObject* lv : titledeed::RecordsOf(Future()))
    if (lv->GetDword("Id") == 5) futureCopy = titledeed::RecordsOf(lv->GetList("Pozemky")).front();
  ASSERT_NE(futureCopy, nullptr) << "the copy gets its deed in the future state";
  EXPECT_EQ(futureCopy->GetString("LV"), "55");
  EXPECT_EQ(futureCopy->GetQword("Podil 1"), 1u);
  EXPECT_EQ(futureCopy->GetQword("Podil 2"), 2u);
  EXPECT_TRUE(futureCopy->GetBool("FCAddItem"));
}

// An item keeps a plain pointer to its row in FCPtrItem, and a rebuild leaves it standing when the
// item gets no new row. RowOf must therefore recognise a pointer to a row that no longer counts
// instead of handing it out.
TEST_F(FFCFunkcniCelkyTest, ARebuildLeavesNoReferenceToARowItDestroyed) {
  TFFCFunkcniCelky& view = Open(1);
  QPointer<TKXButton> oldButton = ButtonOf(building, "RemoveButton");
  // Removed first, so that the rebuild makes no new row for the building and the old pointer stays
  // in its record.
  oldButton->Click();
  TFunkcniCelkyRow* oldRow = RowOf(building);
  ASSERT_NE(oldRow, nullptr);
  view.ShowUnit(&Identification(), true);
  // Just the address is compared. The row behind it must not be used any more.
  EXPECT_EQ(building.GetPointer("FCPtrItem"), static_cast<void*>(oldRow)) << "the item still names its old row";
  EXPECT_EQ(RowOf(building), nullptr) << "which counts as none";
  QApplication::processEvents();
  // Qt puts off deleteLater until control returns to an event loop. None runs here, so the
  // deferred deletions are sent out explicitly before the button is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(oldButton.isNull()) << "the old row's controls are gone";
  EXPECT_NE(RowOf(parcel), nullptr);
  // A second edit of the future state refreshes through the item's row only when it has one.
  ButtonOf(parcel, "RemoveButton")->Click();
  EXPECT_FALSE(RowShown(parcel));
}

// A removed building loses its links at once, but a removed right keeps the parcel's
// PravoStavbyIdx at 20 until the deletion for good, which has to clear it together with the
// record.
TEST_F(FFCFunkcniCelkyTest, PhysicalDeletionDropsTheRemovedItemsTheirLinksAndTheirRows) {
  parcel.SetDword("PravoStavbyIdx", 20);
  TFFCFunkcniCelky& view = Open(1);
  ButtonOf(right, "RemoveButton")->Click();
  EXPECT_EQ(parcel.GetDword("PravoStavbyIdx"), 20u) << "removing a right keeps the link until deletion";
  // Called as a handler because the button itself is hidden from ordinary users. Afterwards the
  // right is gone from its list, and the test does not touch it again.
  view.KXButton8Click();
  EXPECT_EQ(deed.GetList("Prava stavby")->GetCount(), 0);
  EXPECT_EQ(parcel.GetDword("PravoStavbyIdx"), kEmptyDword);
  EXPECT_EQ(view.UpdateBuildingRightSection(2), 0);
  EXPECT_FALSE(view.PravaHeader->isVisible());
  EXPECT_TRUE(RowShown(parcel)) << "the overview is built anew";
}

TEST_F(FFCFunkcniCelkyTest, TheUnregisteredPropertiesAreEditedOnTheFutureStatesPage) {
  Add(Identification(), "Neregistrovane BS", {{"TypNemovitosti", 2u}, {"Popis", "kůlna"_cp}});
  TFFCFunkcniCelky& view = Open(1);
  EXPECT_FALSE(view.KXSheet1->isVisible());
  // The future state has a flag and a list of its own, both with BS at the end of their names. The
  // flag is written straight into the record, so GetData brings it to the check box, and the
  // change handler then shows the sheet.
  Identification().SetBool("IsNeregistrovane BS", true);
  view.KXCheckBox1->GetData();
  view.KXCheckBox1ChangeData(true);
  QApplication::processEvents();
  EXPECT_TRUE(view.KXSheet1->isVisible());
  Grab("unregistered");
  for (int column = 0; column < 3; ++column)
    EXPECT_EQ(view.KXSheet1->AskCellEnabled(static_cast<TSheetModel*>(view.KXSheet1), 0, column), ecEnabled) << column;
  // Mode 0 just displays the unit, so a cell that could be edited in mode 1 must now be closed,
  // without the unit being shown anew.
  view.SetMode(0);
  EXPECT_EQ(view.KXSheet1->AskCellEnabled(static_cast<TSheetModel*>(view.KXSheet1), 0, 2), ecDisabled);
}

TEST_F(FFCFunkcniCelkyTest, RowsRebuiltAfterAnEditFollowTheDisplayScale) {
  // The scale is global, so it is put back at the end. The checks in between are EXPECTs, which
  // let the test run on to that line when one fails.
  const int before = Globals->ScalePercentage;
  TFFCFunkcniCelky& view = Open(1);
  const int plainWidth = RowOf(parcel)->RowPanel()->width();
  Globals->ScalePercentage = 125;
  view.ShowUnit(&Identification(), false);
  EXPECT_EQ(RowOf(parcel)->RowPanel()->width(), plainWidth) << "a first display is not scaled";
  view.ShowUnit(&Identification(), true);
  // A row 803 wide would become 803 * 125 / 100 = 1003 in whole numbers. The margin of 1 allows
  // for another way of rounding.
  EXPECT_NEAR(RowOf(parcel)->RowPanel()->width(), plainWidth * 125 / 100, 1);
  Globals->ScalePercentage = before;
}

// The dialog shows the unregistered properties of the record it is given, not the future
// state's: the identification's current state, or the offer of the current state's items, a
// title deed that has no future state at all.
TEST(FFCFunkcniCelkyFormTest, TheDialogsUnregisteredPropertiesAreThoseOfItsRecord) {
  for (TKXDataClass* recordClass : {&DC_LISTY_VLASTNICTVI, &DC_LV}) {
    SCOPED_TRACE(recordClass->GetName());
    // Declared before the form so that it outlives it. The flag set next has no BS at the end of
    // its name, unlike that of the future state.
    TKXDataClassObject record(recordClass);
    record.SetBool("IsNeregistrovane", true);
    // Has to come before the form is constructed, because the form takes its data from here.
    SetNextFormData(&record, nullptr);
    TFFCFunkcniCelkyForm form(nullptr);
    EXPECT_TRUE(form.FFCFunkcniCelky1->KXCheckBox1->GetChecked());
    // The form is never shown, so isVisible would be false in any case. isHidden tells whether the
    // sheet itself has been hidden.
    EXPECT_FALSE(form.FFCFunkcniCelky1->KXSheet1->isHidden()) << "the checked box shows the sheet";
  }
}

}  // namespace
