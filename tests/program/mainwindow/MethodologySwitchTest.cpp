// A family house valued under the default methodology and moved to MONETA's on its title page:
// what the appraiser entered stays wherever the new methodology has a place for it.
#include "WindowCommandsFixture.h"

#include "appraisal/sections/forms/ObjektTrhFrame.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "appraisal/sections/forms/TitulniStranaFrame.h"
#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/choices/KXSelection.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/FunctionalUnitTransfer.h"
#include "appraisal/methods/comparison/forms/ComparableWindowOpener.h"
#include "appraisal/methods/comparison/forms/ComparisonFrames.h"
#include "appraisal/methods/comparison/forms/PorovTrhFrame.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "appraisal/methods/cost/forms/VecnaFrame.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/records/ReviewObjectsSync.h"
#include "Shots.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

constexpr std::int32_t kMonetaMethodology = 71;
constexpr std::int32_t kBrandhofMethodology = 41;
constexpr std::int32_t kHsMethodology = 11;
constexpr std::uint32_t kHouseIndex = 11;

void SettleSwitch() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

TKXDataClassObject& SwitchAppend(TKXDataObject& owner, const char* list) {
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataClassObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

class MethodologySwitchTest : public WindowCommandsFixture {
 protected:
  // A new family house under the default methodology with its title deed typed by hand: the
  // house on its building parcel and the garden, taken into the functional unit.
  void NewHouseWithDeed() {
    window->Documents().New();
    SettleSwitch();
    bar = dynamic_cast<TFPosudekBar*>(Status().GetActiveWindow());
    ASSERT_NE(bar, nullptr);
    review = bar->GetReview();
    TKXDataObject& identification = *review->GetRootData().GetDataObject("Listy vlastnictvi");
    TKXDataClassObject& deed = SwitchAppend(identification, "Listy vlastnictvi");
    deed.SetDword("Id", 1);
    deed.SetString("Nazev", "2107");
    deed.SetDword("KU", 743071);
    deed.SetDword("KU code", 743071);
    deed.SetString("KU TXT", "Říčany u Prahy"_cp);
    TKXDataClassObject& house = SwitchAppend(deed, "Stavby");
    house.SetDword("Index", kHouseIndex);
    house.SetDword("TypStavbyCode", 0);
    house.SetString("CPAll", "27");
    const struct {
      std::uint32_t index;
      std::uint32_t numbering;
      const char* stem;
      std::uint32_t area;
    } parcels[] = {{12, 0, "1520", 180}, {13, 1, "1521", 580}};
    for (const auto& p : parcels) {
      TKXDataClassObject& parcel = SwitchAppend(deed, "Pozemky");
      parcel.SetDword("Index", p.index);
      parcel.SetDword("CislovaniCode", p.numbering);
      parcel.SetString("PCKmen", p.stem);
      parcel.SetDword("Vymera", p.area);
    }
    for (const char* list : {"Stavby", "Pozemky"})
      for (std::uint16_t i = 0; i < deed.GetList(list)->GetCount(); ++i) {
        auto& item = *dynamic_cast<TKXDataObject*>(deed.GetList(list)->GetItem(i));
        item.SetBool("IsUsed", true);
        item.SetBool("IsManual", true);
      }
    TransferFunctionalUnitToFuture(identification);
    SyncBuildingObjectsWithLv(review);
    SyncLandObjectsWithLv(review);
  }

  // Clicks the page's entry, found by its caption however the side bar breaks it into lines.
  void Show(const char* caption) {
    TKXSectionSideBar& side = *bar->SideBar();
    QList<QListWidgetItem*> found;
    for (int i = 0; i < side.count(); ++i)
      if (TKXSectionSideBar::CaptionOf(side.item(i)) == AnsiToQString(caption)) found.push_back(side.item(i));
    ASSERT_EQ(found.size(), 1) << caption;
    side.scrollToItem(found.front());
    QTest::mouseClick(side.viewport(), Qt::LeftButton, {}, side.visualItemRect(found.front()).center());
    SettleSwitch();
  }
  // Shows a method's page; its frame, and its data in `data`.
  template <class Frame>
  Frame& MethodPage(const char* caption, TKXDataObject*& data) {
    Show(caption);
    auto* page = dynamic_cast<TFObjektTrhFrame*>(bar->CurrentSectionControl());
    EXPECT_NE(page, nullptr);
    auto* frame = dynamic_cast<Frame*>(page->MethodFrame());
    EXPECT_NE(frame, nullptr);
    data = &page->CurrentMethod()->GetData();
    return *frame;
  }
  TFVecnaFrame& CostPage() { return MethodPage<TFVecnaFrame>("Věcná hodnota"_cp, cost); }
  TFPorovTrhFrame& ComparisonPage() { return MethodPage<TFPorovTrhFrame>("Porovnávací metoda"_cp, comparison); }
  // The comparison of 225 m² with one house sold for 5 640 000 Kč with its 200 m²; the sale.
  TKXDataClassObject& CompareWithOneSale() {
    comparison->SetBool("Plochy automaticky", false);
    comparison->SetByte("Typ srovnani", 0);
    comparison->SetDouble("Plocha", 225);
    TKXDataClassObject& sold = SwitchAppend(*comparison, "Seznam");
    sold.SetDouble("Cena", 5640000);
    sold.SetDouble("Plocha", 200);
    return sold;
  }
  void ComputeComparison() {
    auto* page = dynamic_cast<TFObjektTrhFrame*>(bar->CurrentSectionControl());
    ASSERT_NE(page, nullptr);
    page->CurrentMethod()->Compute(nullptr);
  }
  void ChooseMethodology(std::int32_t code) {
    Show("Titulní strana"_cp);
    auto* title = dynamic_cast<TFTitulniStranaFrame*>(bar->CurrentSectionFrame());
    ASSERT_NE(title, nullptr);
    Choose(title->findChild<TKXSelection*>("MetodikaSelection"), code);
  }
  static void Choose(TKXSelection* choice, std::int32_t value) {
    choice->SetData(&value, setStore);
    SettleSwitch();
  }
  int BuildingObjects() {
    int count = 0;
    for (std::uint16_t i = 0;; ++i) {
      const std::string path = "Objects.#" + std::to_string(i) + ".Section id";
      if (review->GetRootData().TestData(path.c_str()) == dtNone) return count;
      count += std::string(review->GetRootData().GetString(path.c_str()).c_str()) == "ObjektyAll";
    }
  }

  TFPosudekBar* bar = nullptr;
  TKXReview* review = nullptr;
  TKXDataObject* cost = nullptr;
  TKXDataObject* comparison = nullptr;
};

// The heating the appraiser chose from the default methodology's list is shown under MONETA's as
// the entry that heats the same way; one MONETA's list has no entry for is left for him to choose.
// The house stays the deed's building, the parcels keep their cadastral area, no building is added.
TEST_F(MethodologySwitchTest, TheHouseKeepsItsHeatingDeedBuildingAndParcelsUnderMoneta) {
  const struct {
    std::int32_t chosen;
    std::uint32_t kept;
    const char* keptText;
  } cases[] = {
      {21, 2, "plyn"},            // central, gas condensing boiler
      {112, 4, "tuhá paliva"_cp},  // central, wood boiler: MONETA's list counts wood among solid fuels
      {62, 6, "elektřina"_cp},     // local, electric heaters
      {122, kEmptyDword, ""},     // local heat pump: MONETA's list has none
  };
  for (const auto& c : cases) {
    NewHouseWithDeed();
    TFVecnaFrame* frame = &CostPage();
    Choose(frame->KXSelection8, c.chosen);
    Choose(frame->KXSelection2, std::int32_t(kHouseIndex));
    ASSERT_EQ(cost->GetDword("Vytapeni"), std::uint32_t(c.chosen));
    const std::string building = frame->KXSelection2->ShownText().c_str();
    ASSERT_FALSE(building.empty());

    ChooseMethodology(kMonetaMethodology);
    ASSERT_EQ(review->GetRootData().GetDword("Titulni strana.Metodika"), std::uint32_t(kMonetaMethodology));
    frame = &CostPage();
    EXPECT_EQ(cost->GetDword("Vytapeni"), c.kept) << c.chosen;
    if (c.kept != kEmptyDword) EXPECT_STREQ(frame->KXSelection8->ShownText().c_str(), c.keptText);
    EXPECT_EQ(cost->GetDword("IdxStavbaLV"), kHouseIndex) << c.chosen;
    // The same building, whatever else of its deed each methodology names after the first comma.
    const auto named = [](const std::string& label) { return label.substr(0, label.find(',')); };
    EXPECT_EQ(named(frame->KXSelection2->ShownText().c_str()), named(building)) << c.chosen;
    EXPECT_EQ(BuildingObjects(), 1) << c.chosen;
    TKXDataObject* land = review->FindMethodData("SG_POZEMKY", false);
    ASSERT_NE(land, nullptr);
    TKXList* rows = land->GetList("Pozemky");
    ASSERT_EQ(rows->GetCount(), 2) << c.chosen;
    for (std::uint16_t i = 0; i < rows->GetCount(); ++i) {
      auto& row = *dynamic_cast<TKXDataObject*>(rows->GetItem(i));
      EXPECT_STREQ(row.GetString("Katastralni uzemi").c_str(), "Říčany u Prahy"_cp) << c.chosen;
      EXPECT_GT(row.GetDouble("Rozloha"), 0) << c.chosen;
    }
    SaveShot(bar->grab(), QString::fromStdString("taxaro-methodology-switch-" + std::to_string(c.chosen) + ".png"));
  }
}

// A house with its spouses' deed typed by hand, valued by comparison under MONETA with the unit
// price typed, moved to Brandhof, which computes the price from the comparables rounded to
// hundreds, and back: the appraiser is told what Brandhof changed, and MONETA takes his price
// again; the deed's owners stay as typed.
// The comparison pages show their frames, as the program's start installs them, for the
// length of a test.
struct ComparisonFramesInstalled {
  ComparisonFramesInstalled() { InstallComparisonFrames(); }
  ~ComparisonFramesInstalled() {
    for (ValuationFrameKind kind : {ValuationFrameKind::MarketComparison, ValuationFrameKind::MarketYield,
                                    ValuationFrameKind::UnitYield, ValuationFrameKind::UnitComparison,
                                    ValuationFrameKind::MarketYieldRentRoll})
      InstallValuationFrameMaker(kind, nullptr);
    SetComparableWindowOpener(nullptr);
  }
};

TEST_F(MethodologySwitchTest, ATypedUnitPriceIsKeptThroughBrandhofAndTheChangeIsTold) {
  const ComparisonFramesInstalled frames;
  NewHouseWithDeed();
  TKXDataObject& deed = *dynamic_cast<TKXDataObject*>(
      review->GetRootData().GetDataObject("Listy vlastnictvi")->GetList("Listy vlastnictvi")->GetItem(0));
  TKXDataClassObject& spouses = SwitchAppend(deed, "Vlastnici");
  spouses.SetDword("TypVlastnictviCodeEx", 2);
  spouses.SetDword("TypVlastnictviCode", 2);
  spouses.SetBool("IsManual", true);
  spouses.SetString("NazevSJM", "SJM Novák Jan a Nováková Eva"_cp);
  spouses.SetString("Vlastnik.Jmeno", "Jan");
  spouses.SetString("Vlastnik 2.Jmeno", "Eva");
  ChooseMethodology(kMonetaMethodology);

  TFPorovTrhFrame* frame = &ComparisonPage();
  CompareWithOneSale();
  frame = &ComparisonPage();
  ASSERT_TRUE(frame->UnitPriceEdit()->isEnabled()) << "MONETA has the unit price typed";
  frame->UnitPriceEdit()->SetText("28250");
  ASSERT_TRUE(frame->UnitPriceEdit()->SetData(nullptr, setStore));
  ASSERT_EQ(comparison->GetDouble("Porovnavaci hodnota"), 6356250);

  const std::size_t before = messages.Shown().size();
  ChooseMethodology(kBrandhofMethodology);
  ASSERT_EQ(review->GetRootData().GetDword("Titulni strana.Metodika"), std::uint32_t(kBrandhofMethodology));
  ASSERT_EQ(messages.Shown().size(), before + 1) << "Brandhof's computed price is announced";
  const std::string told = messages.Shown().back().text;
  // Amounts are grouped by the no-break space.
  const auto amount = [](std::string digits) {
    std::replace(digits.begin(), digits.end(), ' ', '\xA0');
    return digits;
  };
  EXPECT_NE(told.find("Jednotková porovnávací cena: "_cp + amount("28 250") + " Kč/jedn. -> "_cp + amount("28 200")),
            std::string::npos)
      << told;
  EXPECT_NE(told.find("Porovnávací hodnota: "_cp + amount("6 356 250") + " Kč -> "_cp + amount("6 345 000")),
            std::string::npos)
      << told;
  frame = &ComparisonPage();
  EXPECT_EQ(comparison->GetDouble("JCena"), 28200);
  EXPECT_EQ(comparison->GetDouble("Porovnavaci hodnota"), 6345000);

  ChooseMethodology(kMonetaMethodology);
  frame = &ComparisonPage();
  EXPECT_EQ(comparison->GetDouble("JCena"), 28250) << "MONETA takes the typed price again";
  EXPECT_EQ(comparison->GetDouble("Porovnavaci hodnota"), 6356250);
  EXPECT_EQ(frame->UnitPriceEdit()->ShownValue(), 28250);
  EXPECT_STREQ(spouses.GetString("NazevSJM").c_str(), "SJM Novák Jan a Nováková Eva"_cp);
  EXPECT_STREQ(spouses.GetString("Vlastnik 2.Jmeno").c_str(), "Eva");
}

// An appraisal that was never under MONETA in this run has no typed price or total put aside:
// MONETA starts from what the comparison holds, never from nothing.
TEST_F(MethodologySwitchTest, AMethodologyOfTypedPricesStartsFromThePriceHeldWhenNoneWasTyped) {
  const ComparisonFramesInstalled frames;
  NewHouseWithDeed();
  ChooseMethodology(kBrandhofMethodology);
  ComparisonPage();
  TKXDataClassObject& sold = CompareWithOneSale();
  ComputeComparison();
  ASSERT_EQ(comparison->GetDouble("JCena"), 28200);

  ChooseMethodology(kMonetaMethodology);
  ComparisonPage();
  EXPECT_EQ(comparison->GetDouble("JCena"), 28200);
  EXPECT_EQ(comparison->GetDouble("Porovnavaci hodnota"), 6345000);
  EXPECT_DOUBLE_EQ(sold.GetDouble("KC"), 1.0);
}

// A comparable's total typed under MONETA's factors gives way to the product of Brandhof's
// coefficients, and comes back with MONETA.
TEST_F(MethodologySwitchTest, AComparablesTypedTotalComesBackWithTheFactors) {
  const ComparisonFramesInstalled frames;
  NewHouseWithDeed();
  ChooseMethodology(kMonetaMethodology);
  ComparisonPage();
  TKXDataClassObject& sold = SwitchAppend(*comparison, "Seznam");
  sold.SetDouble("Cena", 5640000);
  sold.SetDouble("Plocha", 200);
  sold.SetDouble("KC", 0.9);
  SwitchAppend(sold, "Koeficienty").SetDouble("Hodnota", 0.95);

  ChooseMethodology(kBrandhofMethodology);
  EXPECT_DOUBLE_EQ(sold.GetDouble("KC"), 0.95);
  ChooseMethodology(kMonetaMethodology);
  EXPECT_DOUBLE_EQ(sold.GetDouble("KC"), 0.9);
}

// The one deed typed under MONETA, its number on the deed page, is emptied on the way to HS
// (Ano); back under MONETA the deed page shows the deed the appraisal holds: no number, and the
// place the identification kept, which the deed made again lies in too.
TEST_F(MethodologySwitchTest, BackUnderMonetaTheDeedPageShowsNoNumberOfTheDeedEmptiedForHs) {
  window->Documents().New();
  SettleSwitch();
  bar = dynamic_cast<TFPosudekBar*>(Status().GetActiveWindow());
  ASSERT_NE(bar, nullptr);
  review = bar->GetReview();
  TKXDataObject& identification = *review->GetRootData().GetDataObject("Listy vlastnictvi");
  ChooseMethodology(kMonetaMethodology);
  Show("Identifikace nemovité věci"_cp);
  auto* page = dynamic_cast<TFIdentifikaceFrame*>(bar->CurrentSectionFrame());
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->FLVKatastrFrame1->KXStringEdit1->SetData("1234", setStore));
  for (TKXDataObject* place : {&identification, identification.GetDataObject("Listy vlastnictvi.#0")}) {
    place->SetString("Obec TXT", "Kolín"_cp);
    place->SetString("KU TXT", "Kolín"_cp);
  }
  ASSERT_STREQ(identification.GetString("Listy vlastnictvi.#0.Nazev").c_str(), "1234");

  messages.Answer(IDYES);
  ChooseMethodology(kHsMethodology);
  ASSERT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 0) << "the deed is emptied";
  ChooseMethodology(kMonetaMethodology);
  Show("Identifikace nemovité věci"_cp);
  page = dynamic_cast<TFIdentifikaceFrame*>(bar->CurrentSectionFrame());
  ASSERT_NE(page, nullptr);

  EXPECT_EQ(AnsiString(page->FLVKatastrFrame1->KXStringEdit1->GetText()), "") << "no number of the deed emptied";
  EXPECT_STREQ(identification.GetString("Nazev").c_str(), "");
  ASSERT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1);
  TKXDataObject& deed = *identification.GetDataObject("Listy vlastnictvi.#0");
  EXPECT_STREQ(deed.GetString("Nazev").c_str(), "");
  EXPECT_STREQ(deed.GetString("KU TXT").c_str(), "Kolín"_cp) << "the deed lies where the page says";
  SaveShot(bar->grab(), "taxaro-methodology-switch-deed-emptied.png");
}

}  // namespace
