// What the screen shows of a family house typed by hand follows every edit of its title deed at
// once, as it follows a change typed on the page that shows it: the valued parcels' total on the
// land page and the status bar's summary, after a parcel is added to the deed and after one is
// deleted from it; and the house the appraisal values is never listed as its own other
// structure, also once it was chosen on the cost method's page and the choice was taken back.
#include "TypedDeedFixture.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "program/mainwindow/window/SummaryStatusBar.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"

#include <QMdiSubWindow>
#include <QRegularExpression>

#include <string>
#include <vector>

namespace {

// A family house under a methodology that values it by the cost method and its land by
// comparison, with the other structures on the land page.
constexpr std::int32_t kHouseMethodology = 71;
constexpr std::int32_t kFamilyHouse = 11;

class DeedEditFollowersTest : public TypedDeedFixture {
 protected:
  // The figure of the status bar's panel that starts with the label, in whole crowns; -1 when
  // no panel shows it.
  long long StatusFigure(const char* label) {
    for (const TStatusPanel& panel : window->KXStatusBar1->Panels) {
      const QString text = panel.Text;
      if (!text.startsWith(QString::fromUtf8(label))) continue;
      QString digits = text.mid(int(std::string(label).size()));
      digits.remove(QRegularExpression("[^0-9]"));
      return digits.isEmpty() ? -1 : digits.toLongLong();
    }
    return -1;
  }

  // The totals line of the land page as it shows: area, price.
  std::vector<double> LandTotals() {
    Show("Pozemky");
    std::vector<double> shown;
    for (const char* name : {"KXDoubleEditPlocha", "KXDoubleEditCena"}) {
      auto* field = OnPage<TKXDoubleEdit>(name);
      shown.push_back(field ? field->ShownValue() : -1);
    }
    return shown;
  }

  // The deed's owner, of the whole of it, as the cadastre gives it.
  void AddOwner() {
    TKXList* deeds = ActiveReview()->GetRootData().GetList("Listy vlastnictvi.Listy vlastnictvi");
    TKXDataObject& deed = *titledeed::RecordsOf(deeds).at(0);
    auto* owner = new TKXDataClassObject(deed.GetListClass("Vlastnici"));
    owner->SetString("Nazev", "Jan Novak");
    owner->SetQword("Podil 1", 1);
    owner->SetQword("Podil 2", 1);
    deed.GetList("Vlastnici")->Insert(owner);
  }

  // Types the unit price of the valued parcel of the row on the land page.
  void PriceParcel(int row, const char* unitPrice) {
    Show("Pozemky");
    auto* parcels = OnPage<TKXSheet>("PozemkySheet");
    ASSERT_NE(parcels, nullptr);
    TypeIntoCell(*parcels, 9, row, unitPrice);
  }

  // Chooses the building of the cost method ("Stavba na LV") by a part of the text it offers.
  void ChooseAppraisedBuilding(const char* offeredText) {
    Show("Věcná hodnota"_cp);
    auto* choice = OnPage<TKXSelection>("KXSelection2");
    ASSERT_NE(choice, nullptr);
    choice->UpdateParams();
    const SelItem* offered = choice->GetParams();
    while (offered && offered->text && std::string(offered->text).find(offeredText) == std::string::npos) ++offered;
    ASSERT_TRUE(offered && offered->text) << "offered: " << offeredText;
    const std::int32_t chosen = std::int32_t(offered->id);
    ASSERT_TRUE(choice->SetData(&chosen, setStore));
    mainwindowtest::Settle();
  }

  // The identifications of the other structures the land page lists, without the line that
  // adds one.
  std::vector<std::string> ListedStructures() {
    Show("Pozemky");
    auto* structures = OnPage<TKXSheet>("KXSheet2");
    TKXDataObject* land = ActiveReview()->FindMethodData("SG_POZEMKY", false);
    if (!structures || !land) return {"no structures sheet"};
    std::vector<std::string> listed;
    for (TKXDataObject* row : titledeed::RecordsOf(land->GetList("Ostatni stavby")))
      listed.push_back(row->GetString("Identifikace").c_str());
    int lines = 0;
    for (int row = 0; row < structures->GetLineCnt(); ++row)
      if (TGridLine* line = structures->GetLine(row); line && !line->IsExtraLine()) ++lines;
    if (lines != int(listed.size())) listed.push_back("the sheet shows " + std::to_string(lines) + " lines");
    return listed;
  }

  void CloseAppraisal() {
    auto* frameWindow = qobject_cast<QMdiSubWindow*>(DocumentBar()->parentWidget());
    ASSERT_NE(frameWindow, nullptr);
    frameWindow->close();
    mainwindowtest::Settle();
  }
};

TEST_F(DeedEditFollowersTest, TheLandTotalAndTheStatusBarFollowAParcelAddedToAndDeletedFromTheDeed) {
  NewAppraisal(kHouseMethodology, kFamilyHouse);
  TypeDeed(false);
  AddOwner();
  if (HasFatalFailure()) return;
  ChooseAppraisedBuilding("250");
  PriceParcel(0, "1000");
  if (HasFatalFailure()) return;
  EXPECT_EQ(LandTotals(), (std::vector<double>{650, 650000})) << "typed on the land page";
  const long long before = StatusFigure("VH celk. = ");
  ASSERT_GE(before, 650000) << "the land's price is part of the cost value";

  TFLVNemovitostiFrame* sheets = DeedSheets();
  ASSERT_NE(sheets, nullptr);
  AddParcel(*sheets, "313", "200");
  if (HasFatalFailure()) return;
  sheets->PouzitPozemky->Click();
  mainwindowtest::Settle();
  EXPECT_EQ(StatusFigure("VH celk. = "), before) << "the new parcel has no price yet";
  EXPECT_EQ(ListedParcels(), (std::vector<std::string>{"312", "313"}));
  EXPECT_EQ(LandTotals(), (std::vector<double>{850, 650000})) << "after the parcel was added to the deed";
  PriceParcel(1, "500");
  EXPECT_EQ(StatusFigure("VH celk. = "), before + 100000) << "typed on the land page";

  sheets = DeedSheets();
  ASSERT_NE(sheets, nullptr);
  sheets->KXSheet3->DeleteLine(0);
  mainwindowtest::Settle();
  EXPECT_EQ(StatusFigure("VH celk. = "), before + 100000 - 650000) << "after the parcel was deleted from the deed";
  EXPECT_EQ(ListedParcels(), (std::vector<std::string>{"313"}));
  EXPECT_EQ(LandTotals(), (std::vector<double>{200, 100000})) << "after the parcel was deleted from the deed";
  CloseAppraisal();
}

TEST_F(DeedEditFollowersTest, TheAppraisedHouseIsNeverItsOwnOtherStructureAndItsChoiceCanBeTakenBack) {
  NewAppraisal(kHouseMethodology, kFamilyHouse);
  TypeDeed(false);
  if (HasFatalFailure()) return;
  TFLVNemovitostiFrame* sheets = DeedSheets();
  ASSERT_NE(sheets, nullptr);
  // A garage on the deed beside the house.
  sheets->KXSheet2->AddLine();
  mainwindowtest::Settle();
  TypeIntoCell(*sheets->KXSheet2, 2, 1, "251");
  sheets->PouzitStavby->Click();
  mainwindowtest::Settle();
  EXPECT_EQ(ListedStructures(), std::vector<std::string>{}) << "before the house is chosen";

  ChooseAppraisedBuilding("250");
  const std::vector<std::string> garage = ListedStructures();
  ASSERT_EQ(garage.size(), 1u) << "the garage, once the house is chosen";
  EXPECT_NE(garage.front().find("251"), std::string::npos) << garage.front();

  ChooseAppraisedBuilding("Není"_cp);
  EXPECT_EQ(ActiveReview()->FindMethodData("SG_OBJEKTY", false)->GetDword("IdxStavbaLV"), 0xFFFFFFFFu)
      << "taken back";
  EXPECT_EQ(ListedStructures(), std::vector<std::string>{}) << "after the choice was taken back";
  CloseAppraisal();
}

}  // namespace
