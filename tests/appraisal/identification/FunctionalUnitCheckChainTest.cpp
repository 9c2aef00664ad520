/*
 * Runs the whole chain of functional unit checks against a small identification and records what a
 * progress window would be told. Findings collect in the consistency list and step texts in the
 * recorder, so a test can tell a check that ran silently from one that was skipped. A separate
 * test covers the counting of deed items, from which the number of steps and the range of the bar
 * are worked out. The last test follows the transfer of the current deeds into the future state
 * and then the offer of what the current state still holds.
 */
#include "appraisal/identification/checks/FunctionalUnitCheckChain.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXList.h"
#include "appraisal/identification/checks/FunctionalUnitChecks.h"
#include "appraisal/identification/deeds/FunctionalUnitTransfer.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;

// Holds the two title page fields these tests provide; the row with the null name ends the table.
DataItem chainTitlePageItems[] = {
    {"Typ nemovitosti", dtWord, nullptr, 0, 0, 1, nullptr},
    {"Is pravo stavby", dtBool, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass chainTitlePageClass;

// Called again for each fixture with the same static object, so declaring the class must stay
// repeatable.
TKXDataClass* ChainTitlePageClass() {
  DeclareStandIn(chainTitlePageClass, "DC_FC_CHAIN_TITLE_PAGE", chainTitlePageItems);
  return &chainTitlePageClass;
}

// Every step as the window would show it: "begin <text>", "end", "item <text>", "+".
class RecordedChainProgress final : public TFcCheckChainProgress {
 public:
  void BeginStep(const AnsiString& text) override { steps.push_back(std::string("begin ") + text.c_str()); }
  void EndStep() override { steps.push_back("end"); }
  // Counted apart from the steps, so the expected step lists don't depend on how often the bar
  // moves.
  void Advance() override { ++advances; }
  void NextStep(const AnsiString& text) override { steps.push_back(std::string("item ") + text.c_str()); }
  std::vector<std::string> steps;
  int advances = 0;
};

// Keeps the order of the list, which the transfer test relies on to find the unnumbered deed last.
std::vector<std::string> ChainNumbers(TKXList* lvs) {
  std::vector<std::string> numbers;
  for (TKXDataObject* lv : titledeed::RecordsOf(lvs)) numbers.push_back(lv->GetString("Nazev").c_str());
  return numbers;
}

class FunctionalUnitCheckChainTest : public testing::Test {
 protected:
  FunctionalUnitCheckChainTest() {
    identification.SetDword("Last LV ID", 100);
    identification.SetDword("Last LV Index", 10);
  }
  TKXList* Current() { return identification.GetList("Listy vlastnictvi"); }
  TKXList* Future() { return identification.GetList("Listy vlastnictvi BS"); }
  // Passes 11, the type whose definition asks for a building, and no step plan, so the full set of
  // step texts is shown.
  bool Run(bool futureInUse) {
    return RunFunctionalUnitCheckChain({titlePage, identification, 11, futureInUse}, consist, progress);
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject titlePage{ChainTitlePageClass()};
  TKXConsistList consist;
  RecordedChainProgress progress;
  cadastretest::FakeServices registry;
};

TEST_F(FunctionalUnitCheckChainTest, TheStepsCountOwnersItemsAndTheReferencesOfUsedItems) {
  TKXDataObject& lv = AddLv(identification, "10", 600001);
  Add(lv, "Vlastnici", {{"IsUsed", true}});
  Add(lv, "Vlastnici", {});
  TKXDataObject& building = Add(lv, "Stavby", {{"IsUsed", true}});
  Add(building, "NaPozemcich", {});
  Add(building, "NaPozemcich", {});
  Add(lv, "Pozemky", {{"IsUsed", false}});
  std::uint32_t all = 0;
  // Of the items on this deed the building is the one that is used; the used owner adds to the
  // total but not here.
  std::uint32_t used = 0;
  EXPECT_EQ(CountLvItemsForCheck(Current(), all, used), 1u);
  EXPECT_EQ(all, 6u) << "two owners, the building, its two parcels and the unused parcel";
  EXPECT_EQ(used, 1u) << "owners never count as used";
  EXPECT_EQ(used + 5, 6u) << "the window's steps";
  EXPECT_EQ(used + all + 5, 12u) << "the bar's range without a future state";

  // The other kinds with their references.
  TKXDataObject& unit = Add(lv, "Jednotky", {{"IsUsed", true}});
  // Brings the total to 14: two owners, the building with two references, the unit with two, two
  // parcels with one reference and two rights with one reference. Used are the building, the unit,
  // one parcel and one right.
  Add(unit, "Pozemky", {});
  Add(unit, "Budovy", {});
  TKXDataObject& parcel = Add(lv, "Pozemky", {{"IsUsed", true}});
  Add(parcel, "StavbySoucasti", {});
  TKXDataObject& right = Add(lv, "Prava stavby", {{"IsUsed", true}});
  Add(right, "StavbySoucasti", {});
  Add(lv, "Prava stavby", {{"IsUsed", false}});
  // The counters are added to, not set, so they must be zeroed before a second count. The call
  // with a null list below leaves them at 4 and 14 for the same reason.
  all = used = 0;
  EXPECT_EQ(CountLvItemsForCheck(Current(), all, used), 1u);
  EXPECT_EQ(all, 2u + 3u + 3u + 3u + 3u);
  EXPECT_EQ(used, 4u);
  EXPECT_EQ(CountLvItemsForCheck(nullptr, all, used), 0u);
  EXPECT_EQ(all, 14u) << "nothing added without deeds";
}

TEST_F(FunctionalUnitCheckChainTest, WithoutDeedsOnlyTheMissingDeedIsReportedAndNothingIsComposed) {
  EXPECT_FALSE(Run(false));
  ASSERT_EQ(consist.Count(), 1u);
  EXPECT_STREQ(consist.GetItem(0).GetText().c_str(), "Musí být vložen alespoň jeden list vlastnictví."_cp);
  EXPECT_TRUE(progress.steps.empty());
  // The missing deed ends the run before the transfer, so the future list stays empty.
  EXPECT_EQ(Future()->GetCount(), 0u);
}

TEST_F(FunctionalUnitCheckChainTest, AnEarlierErrorSkipsTheCadastreButTheUnregisteredPropertiesAreStillChecked) {
  // A building appraisal without a building fails the definition.
  TKXDataObject& lv = AddLv(identification, "10", 600001);
  Add(lv, "Pozemky", {{"IsUsed", true}, {"Index", 3u}});
  // The flag and the list with the suffix "BS" belong to the future state, which this run has in
  // use; the step plan test uses the pair without it.
  identification.SetBool("IsNeregistrovane BS", true);
  // The empty row breaks the rules for unregistered properties and gives the second finding, which
  // shows that this check still runs after the failed definition.
  Add(identification, "Neregistrovane BS", {});
  EXPECT_FALSE(Run(true));
  EXPECT_TRUE(identification.GetBool("IsBudouciIdentifikace"));
  const std::vector<std::string> expected{
      std::string("begin ") + "Kontroluje se existence hlavní nemovitosti ..."_cp, "end",
      std::string("begin ") + "Kontroluje se integrita funkčního celku v současném stavu ..."_cp, "end",
      std::string("begin ") + "Kontroluje se integrita funkčního celku v budoucím stavu ..."_cp, "end",
      std::string("begin ") + "Kontrolují se neregistrované nemovitosti ..."_cp, "end"};
  EXPECT_EQ(progress.steps, expected) << "no cadastre item was asked about";
  EXPECT_TRUE(consist.IsError());
  EXPECT_GE(consist.Count(), 2u) << "the definition and the unregistered row";
}

TEST_F(FunctionalUnitCheckChainTest, AStepPlanShowsOnlyItsStepsAndMayMarkTheFutureIdentification) {
  TKXDataObject& lv = AddLv(identification, "10", 600001);
  Add(lv, "Pozemky", {{"IsUsed", true}, {"Index", 3u}});
  identification.SetBool("IsNeregistrovane", true);
  Add(identification, "Neregistrovane", {});
  TFcCheckStepPlan plan;
  // The definition is the one step given a text, so it is the one step shown; checks without a
  // text run unseen.
  plan.definition = "Definice.";
  plan.alwaysFutureIdentification = true;
  // The current state is in use here (false), which leaves the plan's flag as the reason for the
  // mark tested below.
  EXPECT_FALSE(RunFunctionalUnitCheckChain({titlePage, identification, 11, false, &plan}, consist, progress));
  EXPECT_EQ(progress.steps, (std::vector<std::string>{"begin Definice.", "end"}));
  EXPECT_TRUE(identification.GetBool("IsBudouciIdentifikace")) << "the current state was checked, marked anyway";
  EXPECT_GE(consist.Count(), 2u) << "the checks without a step still ran: the definition and the unregistered row";
}

TEST_F(FunctionalUnitCheckChainTest, TheTransferRebuildsNumberedDeedsAndKeepsTheUnnumberedOne) {
  TKXDataObject& lv = AddLv(identification, "10", 600001);
  lv.SetDword("Id", 1);
  Add(lv, "Vlastnici", {{"IsUsed", true}});
  lvtest::SetShare(*titledeed::RecordAt(lv.GetList("Vlastnici"), 0), "Podil 1", "Podil 2", {1, 2});
  Add(lv, "Pozemky", {{"IsUsed", true}, {"Index", 3u}, {"Id", "P3"}, {"ParcelniCislo", "3"}});
  Add(lv, "Pozemky", {{"IsUsed", false}, {"Index", 4u}, {"Id", "P4"}, {"ParcelniCislo", "4"}});
  // A numbered future deed with no counterpart in the current state: the rebuild drops it.
  AddLv(identification, "77", 600001, "Listy vlastnictvi BS");
  TKXDataObject& unnamed = AddLv(identification, "", 600001, "Listy vlastnictvi BS");
  // The added building marks the content of the unnumbered deed; finding index 50 again after the
  // transfer shows that the deed was kept with its records.
  Add(unnamed, "Stavby", {{"Index", 50u}, {"FCAddItem", true}});

  TransferFunctionalUnitToFuture(identification);
  // Deed 10 is built anew from the current state, 77 is gone and the unnumbered deed comes after
  // the rebuilt one.
  EXPECT_EQ(ChainNumbers(Future()), (std::vector<std::string>{"10", ""}));
  TKXDataObject* kept = titledeed::RecordAt(Future(), 1);
  ASSERT_EQ(kept->GetList("Stavby")->GetCount(), 1u);
  EXPECT_EQ(titledeed::RecordAt(kept->GetList("Stavby"), 0)->GetDword("Index"), 50u);

  // What the current state offers: the unused parcel, named after its deed, with the used
  // owners' share; a removed future parcel as it stands.
  titledeed::RecordAt(titledeed::RecordAt(Future(), 0)->GetList("Pozemky"), 0)->SetBool("FCDelItem", true);
  std::unique_ptr<TKXDataClassObject> offer = CurrentStateOffer(identification);
  const std::vector<TKXDataObject*> parcels = titledeed::RecordsOf(offer->GetList("Pozemky"));
  ASSERT_EQ(parcels.size(), 2u);
  EXPECT_EQ(parcels[0]->GetDword("Index"), 4u);
  EXPECT_STREQ(parcels[0]->GetString("LV").c_str(), "10");
  // The parcel has no share of its own; 1/2 is that of the used owner on its deed.
  EXPECT_EQ(parcels[0]->GetQword("Podil 1"), 1u);
  EXPECT_EQ(parcels[0]->GetQword("Podil 2"), 2u);
  EXPECT_EQ(parcels[1]->GetDword("Index"), 3u);
  EXPECT_TRUE(parcels[1]->GetBool("FCDelItem"));
}

}  // namespace
