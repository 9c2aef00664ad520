/*
 * Drives the parcel manager through the frame that opens it. The fixture fills one title deed with
 * two owners and three parcels and gives the frame a runner that hands the manager to the test's
 * act callback, so a KXButton6Click on the frame ends up in that callback. Act must be set before
 * the click. Inside it the tests press the manager's buttons, which move parcels between the lists
 * "Pozemky tmp" and "Pozemky", and then read both back from the document data.
 */
#include "appraisal/methods/land/forms/SubItemsList.h"

#include "LandFormsFixture.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/sheet/KXSheet.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/SheetLineReach.h"

#include <string>
#include <vector>

namespace {

// The manager as the frame's "přidat / odebrat pozemky" opens it, over the parcels of the
// appraisal's title deed.
class SubItemsListTest : public LandFormsFixture {
 protected:
  SubItemsListTest() {
    Root().SetByte("Listy vlastnictvi.LV mode", 1);
    Root().SetByte("Listy vlastnictvi.Identifikace mode", 0);
    TKXDataClassObject& deed = Append(Root(), "Listy vlastnictvi.Listy vlastnictvi");
    deed.SetString("KU TXT", "Líšeň"_cp);
    // The shares 1/2 and 1/4 add up to 3/4, which the first test expects on an offered parcel as
    // "SPodil 1" = 3 and "SPodil 2" = 4.
    for (const auto& [numerator, denominator] : {std::pair{1, 2}, std::pair{1, 4}}) {
      TKXDataClassObject& owner = Append(deed, "Vlastnici");
      owner.SetQword("Podil 1", numerator);
      owner.SetQword("Podil 2", denominator);
    }
    const struct {
      std::uint32_t index, numbering, area;
      const char* stem;
    } parcels[] = {{1, 0, 320, "125"}, {2, 1, 780, "126"}, {3, 1, 150, "127"}};
    // Numbering 0 puts "st. " before the number, so 125 is listed as "st. 125", while 126 and 127
    // with code 1 stay plain.
    for (const auto& p : parcels) {
      TKXDataClassObject& parcel = Append(deed, "Pozemky");
      parcel.SetDword("Index", p.index);
      parcel.SetBool("IsUsed", true);
      parcel.SetDword("CislovaniCode", p.numbering);
      parcel.SetString("DruhPozemku", "zahrada");
      parcel.SetString("PCKmen", p.stem);
      parcel.SetDword("Vymera", p.area);
    }
    // The runner belongs to the frame class, not to one frame, and the lambda captures this
    // fixture. The destructor therefore has to put the earlier runner back, or a later click would
    // call into a destroyed object.
    previousRunner = TPozemkyPMMainFrame::SetParcelManagerRunner([this](TFSubItemsList& manager) {
      if (act) act(manager);
    });
  }
  ~SubItemsListTest() override { TPozemkyPMMainFrame::SetParcelManagerRunner(previousRunner); }

  // Returns the numbers in record order. A list that does not exist gives an empty vector, just as
  // an empty one does.
  std::vector<std::string> Numbers(const char* list) {
    std::vector<std::string> numbers;
    TKXList* lines = Data().GetList(list);
    for (std::uint16_t i = 0; lines && i < lines->GetCount(); ++i)
      numbers.push_back(Element(Data(), list, i).GetString("Parcelni cislo.PC"));
    return numbers;
  }

  TPozemkyPMMainFrame::ParcelManagerRunner previousRunner;
  std::function<void(TFSubItemsList&)> act;
};

TEST_F(SubItemsListTest, OffersTheDeedsParcelsAndMovesThemBothWays) {
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  TPozemkyPMMainFrame& f = Open();
  act = [this](TFSubItemsList& m) {
    EXPECT_EQ(Numbers("Pozemky tmp"), (std::vector<std::string>{"st. 125", "126", "127"}));
    EXPECT_EQ(Element(Data(), "Pozemky tmp", 0).GetQword("SPodil 1"), 3u);
    EXPECT_EQ(Element(Data(), "Pozemky tmp", 0).GetQword("SPodil 2"), 4u);
    // Row 1 is the middle parcel, 126, so 125 and 127 stay on offer.
    m.KXSheet2ButtonClick(1);
    EXPECT_EQ(Numbers("Pozemky"), (std::vector<std::string>{"126"}));
    EXPECT_EQ(m.ParcelSheet()->ExtraLineIndex(), 1) << "both sheets re-read";
    EXPECT_EQ(m.AuxiliarySheet()->ExtraLineIndex(), 2);
    // The rest is appended behind 126 in its own order; the deed's order is not restored.
    m.ButtonPozDelClick();
    EXPECT_EQ(Numbers("Pozemky"), (std::vector<std::string>{"126", "st. 125", "127"}));
    EXPECT_TRUE(Numbers("Pozemky tmp").empty());
    // Row 0 of the appraisal's parcels is now 126. Sending it back leaves 125 and 127 for the
    // frame to show after the manager is done.
    m.KXSheet5ButtonClick(0);
    EXPECT_EQ(Numbers("Pozemky tmp"), (std::vector<std::string>{"126"}));
    Grab(m, "manager");
  };
  f.KXButton6Click();
  EXPECT_EQ(Numbers("Pozemky"), (std::vector<std::string>{"st. 125", "127"}));
  EXPECT_EQ(f.PozemkySheet()->ExtraLineIndex(), 2) << "the frame's sheet shows what the manager left";

  // What this method values is not offered again.
  act = [this](TFSubItemsList& m) {
    EXPECT_EQ(Numbers("Pozemky tmp"), (std::vector<std::string>{"126"}));
    m.ButtonPozAddClick();
    EXPECT_EQ(Numbers("Pozemky tmp"), (std::vector<std::string>{"126", "st. 125", "127"}));
    EXPECT_TRUE(Numbers("Pozemky").empty());
  };
  f.KXButton6Click();
}

}  // namespace

namespace {

// A deed of more parcels than the manager's sheets were laid out for: every parcel of the
// auxiliary list, and every one of the list of the appraisal's parcels once all are moved there,
// can be scrolled into view above the legend, inside the dialog.
TEST_F(SubItemsListTest, EveryParcelOfALongDeedIsInReachInBothLists) {
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  TKXDataObject& deed = Element(Root(), "Listy vlastnictvi.Listy vlastnictvi", 0);
  // Indexes 4 to 23 add twenty parcels to the fixture's three, hence the 23 lines asked for below.
  for (std::uint32_t i = 4; i < 24; ++i) {
    TKXDataClassObject& parcel = Append(deed, "Pozemky");
    parcel.SetDword("Index", i);
    parcel.SetBool("IsUsed", true);
    parcel.SetDword("CislovaniCode", 1);
    parcel.SetString("DruhPozemku", "orná půda"_cp);
    parcel.SetString("PCKmen", std::to_string(200 + i).c_str());
    parcel.SetDword("Vymera", 100 * i);
  }
  TPozemkyPMMainFrame& f = Open();
  // A failed ASSERT leaves only the lambda, and a runner that is not called fails nothing by
  // itself; this flag shows that act ran to its end.
  bool shown = false;
  act = [&](TFSubItemsList& m) {
    m.show();
    QApplication::processEvents();
    {
      SCOPED_TRACE("the auxiliary list");
      ASSERT_GE(m.AuxiliarySheet()->GetLineCnt(), 23);
      sheettest::ExpectEveryLineInReach(*m.AuxiliarySheet());
    }
    m.ButtonPozDelClick();
    QApplication::processEvents();
    {
      SCOPED_TRACE("the appraisal's parcels");
      ASSERT_GE(m.ParcelSheet()->GetLineCnt(), 23);
      sheettest::ExpectEveryLineInReach(*m.ParcelSheet());
    }
    Grab(m, "manager_many_parcels");
    shown = true;
  };
  f.KXButton6Click();
  EXPECT_TRUE(shown);
}

}  // namespace
