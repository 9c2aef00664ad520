/*
 * Checks the price indicators frame: its captions, colours and tooltips, and the amounts it
 * derives while the user types. The fixture fills an appraisal with one building, one land and a
 * usual price, and opens the frame on a form bound to the recapitulation record. Setup then
 * chooses between normal and front garden mode and fills the figures, so a test calls it after
 * Open and before it looks at anything. Changes made through a box are computed into the record
 * and shown again in the frame.
 */
#include "appraisal/sections/forms/CenoveUkazatele.h"

#include "tests/appraisal/sections/RecapitulationFixture.h"
#include "ModalTesting.h"
#include "ReviewFormTesting.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/document/KXConfig.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

class CenoveUkazateleTest : public testing::Test {
 protected:
  // These figures are the base of the expected prices: 3000000 less the land's 500000 is 2500000,
  // to be divided by 100 m².
  CenoveUkazateleTest() {
    building().SetDouble("Zapocitatelna plocha", 100);
    appraisal.AddObject("SG_POZEMKY").SetDouble("Celkova cena", 500000);
    appraisal.Recap().SetDouble("Obvykla cena SS", 3000000);
  }

  // Loaded is called once the frame stands on the form. A further call replaces the form, so a
  // frame got from an earlier call must no longer be used.
  TFCenoveUkazatele& Open(TKXReview* review) {
    form = std::make_unique<reviewformtest::TReviewForm>(review, &appraisal.Recap());
    auto* frame = new TFCenoveUkazatele(form.get());
    form->Loaded();
    frame->move(10, 10);
    form->show();
    return *frame;
  }

  // Adds the building on first use and returns the same one later, so a test that changes the area
  // changes the object the price is computed from and does not add a second.
  TKXDataObject& building() {
    if (!building_) building_ = &appraisal.AddObject("SG_OBJEKTY");
    return *building_;
  }

  // Goes through the box instead of writing the record, because only then does the frame
  // recalculate.
  static void Store(TKXDoubleEdit& edit, double value) { edit.SetData(&value, setStore); }
  double Item(const char* name) { return appraisal.Recap().GetDouble(name); }

  recaptest::RecapAppraisal appraisal;
  std::unique_ptr<reviewformtest::TReviewForm> form;
  TKXDataObject* building_ = nullptr;
};

TEST_F(CenoveUkazateleTest, NormalModeDerivesTheUnitPriceAsTheShareIsTyped) {
  TFCenoveUkazatele& frame = Open(appraisal.document.get());
  frame.Setup(false, true, 11);
  EXPECT_TRUE(frame.OutdoorShare->isVisible());
  EXPECT_TRUE(frame.Note->isVisible());
  EXPECT_EQ(frame.LandCaption->GetText(), "Obvyklá cena pozemků:"_cp);
  EXPECT_EQ(frame.OutdoorCaption->GetText(), "Podíl venkovních úprav a ostatních staveb na NHZP:"_cp);
  EXPECT_EQ(frame.AdjustedCaption->GetText(), "Upravená NHZP:"_cp);
  EXPECT_DOUBLE_EQ(Item("JCZP Cena"), 2500000);
  // Setup alone has given 2500000. The share now takes 10 % of the full 3000000, not of what is
  // left after the land, so 2200000 remain.
  Store(*frame.OutdoorShare, 10);
  EXPECT_DOUBLE_EQ(Item("JCZP Venkovni upravy"), 300000);
  EXPECT_DOUBLE_EQ(Item("JCZP Cena"), 2200000);
  EXPECT_DOUBLE_EQ(Item("JCZP Jednotkova cena"), 22000.00);
  // Thousands are parted by the no-break space 0xA0. The literal is split after it because a hex
  // escape runs on through all following hex digits and would swallow the zeros.
  EXPECT_EQ(frame.UnitPrice->GetText(), "22\xA0" "000,00");
  EXPECT_EQ(frame.AdjustedPrice->GetText(), "2\xA0" "200\xA0" "000");
  modaltest::SavePicture(frame, "recap_price_indicators_normal");
}

// However the document names its price, the outdoor-works caption shows whole before its share
// box, and the share with its "%" ends before the amount's column.
TEST_F(CenoveUkazateleTest, TheOutdoorWorksCaptionEndsBeforeItsShareBoxForEveryDocumentType) {
  const struct {
    std::uint8_t documentType;
    const char* caption;
  } cases[] = {
      {0, "Podíl venkovních úprav a ostatních staveb na NHZP:"},
      {2, "Podíl venkovních úprav a ostatních staveb na obvyklé ceny:"},
      {3, "Podíl venkovních úprav a ostatních staveb na tržní hodnoty:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    // Set before the frame is opened and set up, since the caption's wording depends on it.
    appraisal.Title().SetByte("Typ dokumentu", c.documentType);
    TFCenoveUkazatele& frame = Open(appraisal.document.get());
    frame.Setup(false, true, 11);
    const TKXLabel& caption = *frame.OutdoorCaption;
    // The expected text is UTF-8 here while the label holds ANSI text, so it is converted for
    // comparing; the measuring below uses the Unicode form.
    ASSERT_EQ(caption.GetText(), AnsiString(QStringToAnsi(QString::fromUtf8(c.caption))));
    // The label draws its text two pixels in.
    const int textRight = caption.x() + 2 + QFontMetrics(caption.font()).horizontalAdvance(QString::fromUtf8(c.caption));
    // QRect's right() is the last pixel inside, x + width - 1, so 1 is added to get the edge.
    EXPECT_LE(textRight, caption.geometry().right() + 1) << "the label holds the whole caption";
    EXPECT_LT(caption.geometry().right(), frame.OutdoorShare->x()) << "the caption ends before the share box";
    EXPECT_LT(frame.OutdoorShare->geometry().right() + 20, frame.OutdoorWorks->x()) << "room for the \"%\" before the amount";
    EXPECT_EQ(frame.OutdoorWorks->x(), frame.Garages->x()) << "the amounts stand in one column";
    EXPECT_LE(frame.OutdoorWorks->geometry().right(), frame.width());
    modaltest::SavePicture(frame, ("recap_price_indicators_type_" + std::to_string(c.documentType)).c_str());
  }
}

// The land's own 500000 is not used in this mode. The 100000 typed as front gardens gives 2000000
// - 100000 = 1900000, and over 100 m² that is 19000.
TEST_F(CenoveUkazateleTest, FrontGardenModeTakesTheGardensFromTheUser) {
  appraisal.Configure(21, 21, 0);
  appraisal.Title().SetByte("Typ dokumentu", 2);
  appraisal.Recap().SetDouble("JCZP Obvykla cena", 2000000);
  TFCenoveUkazatele& frame = Open(appraisal.document.get());
  frame.Setup(true, true, 21);
  EXPECT_FALSE(frame.OutdoorShare->isVisible());
  EXPECT_FALSE(frame.OutdoorWorks->isVisible());
  EXPECT_FALSE(frame.Note->isVisible());
  EXPECT_EQ(frame.LandCaption->GetText(), "Obvyklá cena předzahrádek:"_cp);
  EXPECT_EQ(frame.AdjustedCaption->GetText(), "Upravená obvyklá cena:"_cp);
  Store(*frame.Land, 100000);
  EXPECT_DOUBLE_EQ(Item("JCZP Cena"), 1900000);
  EXPECT_DOUBLE_EQ(Item("JCZP Jednotkova cena"), 19000);
  modaltest::SavePicture(frame, "recap_price_indicators_front_garden");
}

// A flat's price per m² stands on the page only beside the counted area it was divided by; an
// area of 0 m² is one nobody gave and shows empty, as the price per m² does.
TEST_F(CenoveUkazateleTest, AFlatShowsAPricePerSquareMetreOnlyWithItsCountedArea) {
  appraisal.Configure(21, 21, 0);
  const struct {
    double area;
    const char* areaText;
    const char* unitPriceText;
  } cases[] = {
      {0, "", ""},
      {KX_NaN, "", ""},
      {80, "80,00", "75\xA0" "000,00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    building().SetDouble("Zapocitatelna plocha", c.area);
    appraisal.Recap().SetDouble("JCZP Obvykla cena", 6000000);
    TFCenoveUkazatele& frame = Open(appraisal.document.get());
    frame.Setup(true, true, 21);
    // The adjusted price needs no area, so it shows in every case; only the area and the price per
    // m² go empty together. With 80 m², 6000000 / 80 is 75000.
    EXPECT_EQ(frame.AdjustedPrice->GetText(), "6\xA0" "000\xA0" "000");
    EXPECT_EQ(frame.Area->GetText(), c.areaText);
    EXPECT_EQ(frame.UnitPrice->GetText(), c.unitPriceText);
  }
}

// A box that takes what is typed looks like one; a box filled from elsewhere is grey, keeps its
// value whatever is typed into it and says where the value comes from.
TEST_F(CenoveUkazateleTest, OnlyTheInputsLookEditableAndTheOthersSayWhereTheirValuesComeFrom) {
  TFCenoveUkazatele& frame = Open(appraisal.document.get());
  frame.Setup(false, true, 11);
  // A null source marks a box the user fills. For the others it is a part of the tooltip that
  // names where the value comes from.
  const struct {
    const char* box;
    TKXDoubleEdit* edit;
    const char* item;
    const char* source;
  } cases[] = {
      {"garages", frame.Garages, "JCZP Garaze", nullptr},
      {"outdoor works", frame.OutdoorWorks, "JCZP Venkovni upravy", nullptr},
      {"land", frame.Land, "JCZP Pozemky", "prvního pozemku"},
      {"adjusted price", frame.AdjustedPrice, "JCZP Cena", "Vypočte se"},
      {"area", frame.Area, "JCZP Plocha", "plochy první stavby"},
      {"unit price", frame.UnitPrice, "JCZP Jednotkova cena", "Vypočte se"},
  };
  // As they stand, before one has the focus. The fixture's appraisal lists none of the pages the
  // figures come from, so no page is named.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    if (c.source == nullptr) {
      EXPECT_EQ(c.edit->GetColor(), Globals->InactiveBackground) << "it looks like a box to type into";
      EXPECT_TRUE(c.edit->toolTip().isEmpty()) << c.edit->toolTip().toStdString();
    } else {
      EXPECT_EQ(c.edit->GetColor(), Globals->DisabledBackground) << "it does not look like a box to type into";
      EXPECT_TRUE(c.edit->toolTip().contains(QString::fromUtf8(c.source))) << c.edit->toolTip().toStdString();
    }
  }
  // A widget gets the keyboard focus only in an active window, so the typing below has to wait for
  // that.
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  // A typed amount of outdoor works holds while no share is given.
  appraisal.Recap().SetDouble("JCZP Venkovni upravy sazba", KX_NaN);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    // Read just before typing, not once for all boxes: the 55 typed for the garages and for the
    // outdoor works have by then lowered the adjusted price from 2500000 to 2499890.
    const double before = Item(c.item);
    c.edit->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(c.edit->Window(), "55");
    // Tab leaves the box, so the edit is finished before the record is read.
    QTest::keyClick(c.edit->Window(), Qt::Key_Tab);
    QApplication::processEvents();
    if (c.source == nullptr)
      EXPECT_DOUBLE_EQ(Item(c.item), 55) << "what is typed is kept";
    else
      EXPECT_EQ(Item(c.item), before) << "nothing typed is taken";
  }
  EXPECT_EQ(frame.Area->GetText(), "100,00");
  // A flat's front gardens are the user's: the land box takes typing again.
  frame.Setup(true, true, 21);
  EXPECT_FALSE(frame.Land->ReadOnly);
  EXPECT_EQ(frame.Land->GetColor(), Globals->InactiveBackground);
  EXPECT_TRUE(frame.Land->toolTip().isEmpty());
  modaltest::SavePicture(frame, "recap_price_indicators_filled_elsewhere");
}

TEST_F(CenoveUkazateleTest, TheShareChangesNothingWithoutAUsualPrice) {
  // Without a review there is no appraisal to copy a usual price from, so the item emptied below
  // stays empty.
  TFCenoveUkazatele& frame = Open(nullptr);
  frame.Setup(false, true, 11);
  appraisal.Recap().SetDouble("JCZP Obvykla cena", KX_NaN);
  appraisal.Recap().SetDouble("JCZP Venkovni upravy", 5000);
  Store(*frame.OutdoorShare, 10);
  // Typing a share leaves the entered 5000 alone while there is no price to take it from. A full
  // recalculation does apply the share, and 10 % of no price gives 0.
  EXPECT_DOUBLE_EQ(Item("JCZP Venkovni upravy"), 5000);
  frame.Recalculate();
  EXPECT_DOUBLE_EQ(Item("JCZP Venkovni upravy"), 0);
}

}  // namespace
