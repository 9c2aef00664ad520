// A family house valued under the default methodology and moved to MONETA's on its title page:
// what the appraiser entered stays wherever the new methodology has a place for it.
#include "WindowCommandsFixture.h"

#include "appraisal/sections/forms/ObjektTrhFrame.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/TitulniStranaFrame.h"
#include "framework/controls/choices/KXSelection.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/FunctionalUnitTransfer.h"
#include "appraisal/methods/cost/forms/VecnaFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/records/ReviewObjectsSync.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <string>

namespace {

constexpr std::int32_t kMonetaMethodology = 71;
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

  void Show(const char* caption) {
    QListWidget& side = *bar->SideBar();
    const QList<QListWidgetItem*> found = side.findItems(AnsiToQString(caption), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << caption;
    side.scrollToItem(found.front());
    QTest::mouseClick(side.viewport(), Qt::LeftButton, {}, side.visualItemRect(found.front()).center());
    SettleSwitch();
  }
  TFVecnaFrame& CostPage() {
    Show("Věcná hodnota"_cp);
    auto* page = dynamic_cast<TFObjektTrhFrame*>(bar->CurrentSectionControl());
    EXPECT_NE(page, nullptr);
    auto* frame = dynamic_cast<TFVecnaFrame*>(page->MethodFrame());
    EXPECT_NE(frame, nullptr);
    cost = &page->CurrentMethod()->GetData();
    return *frame;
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
    EXPECT_EQ(std::string(frame->KXSelection2->ShownText().c_str()).substr(0, 8), building.substr(0, 8)) << c.chosen;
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
    bar->grab().save(QString::fromStdString("/tmp/taxaro-methodology-switch-" + std::to_string(c.chosen) + ".png"));
  }
}

}  // namespace
