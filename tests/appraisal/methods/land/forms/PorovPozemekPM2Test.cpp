/*
 * Drives the comparable dialog without a user. A frame command, such as adding a comparable or
 * pressing the edit button of a row, creates the dialog and hands it to the runner set by the
 * fixture, which calls act on it. act types values and presses buttons, and the test then reads
 * the list of comparables and the averages in the method's data. act must be set before the
 * command, because the dialog runs inside that call.
 */
#include "appraisal/methods/land/forms/PorovPozemekPM2.h"

#include "LandFormsFixture.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "framework/editor/KXRichText.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

// Zero-based index of the sheet column with the edit button; it has to follow the order of the
// sheet's columns.
constexpr int kEditColumn = 14;

// The dialog as the frame opens it; the test acts on it instead of the user.
class PorovPozemekPM2Test : public LandFormsFixture {
 protected:
  PorovPozemekPM2Test() {
    // The runner is static on the frame class, so it serves whichever frame the test opens. It
    // captures this fixture, so the destructor must put the previous runner back before the
    // fixture is gone.
    previousRunner = TPozemkyPMMainFrame::SetComparableDialogRunner([this](TFPorovPozemekPM2& dialog) {
      ++opened;
      captions.push_back(dialog.windowTitle());
      // A test may leave act empty, as the double-click test does; calling an empty std::function
      // would throw.
      if (act) act(dialog);
    });
  }
  ~PorovPozemekPM2Test() override { TPozemkyPMMainFrame::SetComparableDialogRunner(previousRunner); }

  // Stores the value through the edit into the comparable, so the dialog's derived prices follow
  // at once and can be checked after each call.
  static void Type(TKXDoubleEdit* edit, double value) { edit->SetData(&value, setStore); }

  TPozemkyPMMainFrame::ComparableDialogRunner previousRunner;
  std::function<void(TFPorovPozemekPM2&)> act;
  std::vector<QString> captions;
  int opened = 0;
};

TEST_F(PorovPozemekPM2Test, TypedPriceAreaAndCoefficientsGiveTheAdjustedUnitPrice) {
  TPozemkyPMMainFrame& f = Open();
  act = [](TFPorovPozemekPM2& d) {
    d.Comparable()->SetString("Nazev", "Brno - Líšeň"_cp);
    Type(d.Edit("KXDoubleEdit2"), 900000);
    Type(d.Edit("KXDoubleEdit3"), 600);
    // 900000 / 600 = 1500, worked out as soon as both the price and the area are in.
    EXPECT_DOUBLE_EQ(d.Comparable()->GetDouble("Realiz_jedn_cena"), 1500);
    Type(d.Edit("KXDoubleEditKRC"), 0.95);
    Type(d.Edit("KXDoubleEditKMP"), 1.05);
    EXPECT_DOUBLE_EQ(d.Comparable()->GetDouble("Kp"), 0.95 * 1.05);
    // 0.95 × 1.05 = 0.9975 and 1500 × 0.9975 = 1496.25. The labels below show the coefficient with
    // four decimals and the price with two.
    EXPECT_DOUBLE_EQ(d.Comparable()->GetDouble("Uprav_jedn_cena"), 1496.25);
    EXPECT_EQ(d.Label("KXLabel24")->GetText(), "0,9975");
    EXPECT_EQ(d.Label("KXLabel11")->GetText(), "1\xA0" "496,25");
    Grab(d, "dialog_comparable");
    d.KXButton1Click();
  };
  f.AddPozemekClick();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(captions[0], QString::fromUtf8("Přidat porovnávací pozemek"));
  ASSERT_EQ(Data().GetList("Porov_pozemky")->GetCount(), 1);
  // With one comparable the averages are its own prices: PJC takes the unadjusted one, UJC the
  // adjusted one.
  EXPECT_DOUBLE_EQ(Data().GetDouble("PJC"), 1500);
  EXPECT_DOUBLE_EQ(Data().GetDouble("UJC"), 1496.25) << "\"IsUJC\" is set from the start";
}

TEST_F(PorovPozemekPM2Test, AComparableAddedAndNeverConfirmedLeavesTheList) {
  AddComparable("A", 1000);
  TPozemkyPMMainFrame& f = Open();
  struct Case {
    const char* name;
    std::function<void(TFPorovPozemekPM2&)> close;
    // Length of the list after the dialog, counting the comparable A that is there from the start.
    int kept;
  };
  // The cases share one list, so the confirmed one stands last; earlier it would raise the count
  // for those after it. In the refused case nothing has been typed, so OK does not confirm and the
  // new row is dropped.
  const Case cases[] = {
      {"closed by the window", [](TFPorovPozemekPM2& d) { d.close(); }, 1},
      {"OK refused", [](TFPorovPozemekPM2& d) { d.KXButton1Click(); }, 1},
      {"confirmed",
       [](TFPorovPozemekPM2& d) {
         d.Comparable()->SetString("Nazev", "B");
         Type(d.Edit("KXDoubleEdit4"), 1200);
         d.KXButton1Click();
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    act = [&c](TFPorovPozemekPM2& d) {
      EXPECT_TRUE(d.Button("PrevNem")->isEnabled()) << "the comparable before it is offered";
      c.close(d);
    };
    f.AddPozemekClick();
    EXPECT_EQ(Data().GetList("Porov_pozemky")->GetCount(), c.kept);
  }
  // (1000 + 1200) / 2 = 1100; the two abandoned rows, left in at 0, would bring it down to 550.
  EXPECT_DOUBLE_EQ(Data().GetDouble("PJC"), 1100) << "no comparable at a unit price of 0 in the average";
}

TEST_F(PorovPozemekPM2Test, EditingFromTheSheetNumbersRowsFromOneAndOffersThePreviousComparable) {
  AddComparable("A", 900);
  AddComparable("B", 1100);
  Data().SetBool("IsUJC", true);
  TPozemkyPMMainFrame& f = Open();
  std::vector<bool> previousOffered;
  act = [&previousOffered](TFPorovPozemekPM2& d) { previousOffered.push_back(d.Button("PrevNem")->isEnabled()); };
  // The handler takes rows from zero while the caption counts from one, so row 0 reads "řádek 1".
  // Row 0 has no comparable before it, hence the disabled button.
  f.PorovPozemkySheetButtonClick(0, kEditColumn);
  f.PorovPozemkySheetButtonClick(1, kEditColumn);
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[0], "A - porovnatelná nemovitá věc - řádek 1");
  EXPECT_EQ(captions[1], "B - porovnatelná nemovitá věc - řádek 2");
  EXPECT_EQ(previousOffered, (std::vector<bool>{false, true}));
  EXPECT_DOUBLE_EQ(Data().GetDouble("UJC"), 1000);
  // Each price lies 100 away from the average of 1000, which is 10 per cent of it.
  EXPECT_DOUBLE_EQ(Data().GetDouble("VK2"), 10);
}

TEST_F(PorovPozemekPM2Test, ValidationNamesTheFirstMissingValue) {
  TPozemkyPMMainFrame& f = Open();
  struct Case {
    const char* name;
    double unitPrice, kp;
    const char* reason;
  };
  // Each case fills in what is checked before the value it lacks, which fixes the order as name,
  // unit price, Kp. The first case has no unit price either, yet only the name is reported.
  const Case cases[] = {
      {"", KX_NaN, 1, "Musí být zadán název / lokalita."_cp},
      {"A", 0, 1, "Musí být zadána jednotková realizovaná cena"_cp},
      {"A", 1000, 0, "Musí být zadán koeficient prodejnosti."_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    act = [&c](TFPorovPozemekPM2& d) {
      d.Comparable()->SetString("Nazev", c.name);
      d.Comparable()->SetDouble("Realiz_jedn_cena", c.unitPrice);
      d.Comparable()->SetDouble("Kp", c.kp);
      // A sink for this dialog alone, so the count of one covers just this confirmation and not
      // the boxes of earlier cases.
      MessageSink boxes;
      d.KXButton1Click();
      ASSERT_EQ(boxes.Shown().size(), 1u);
      EXPECT_EQ(boxes.Shown()[0].text, AnsiString("Nelze uložit porovnávací pozemek. "_cp) + c.reason);
      EXPECT_EQ(boxes.Shown()[0].caption, "Chyba");
      // The dialog stays unconfirmed, so the added row is taken out again and the list ends empty
      // after all three cases.
      EXPECT_NE(d.GetModalResult(), 1);
    };
    f.AddPozemekClick();
  }
  EXPECT_EQ(Data().GetList("Porov_pozemky")->GetCount(), 0);
}

TEST_F(PorovPozemekPM2Test, SteppingTakingOverAndReasoning) {
  TKXDataClassObject& first = AddComparable("A", 1000);
  first.SetDouble("KPP", 0.9);
  first.SetString("KPP popis", "horší poloha"_cp);
  first.SetDouble("Kp", 0.9);
  AddComparable("B", 2000);
  AddComparable("C", 3000);
  TPozemkyPMMainFrame& f = Open();
  act = [](TFPorovPozemekPM2& d) {
    EXPECT_FALSE(d.Button("PrevButton")->isEnabled());
    EXPECT_TRUE(d.Button("NextButton")->isEnabled());
    EXPECT_FALSE(d.Button("PrevNem")->isEnabled());
    d.NextButtonClick();
    EXPECT_EQ(AnsiString(d.Comparable()->GetString("Nazev")), "B");
    EXPECT_TRUE(d.Button("PrevButton")->isEnabled());
    EXPECT_TRUE(d.Button("PrevNem")->isEnabled());
    // Takes over the coefficients of the comparable before, here A with a KPP of 0.9, so B's price
    // becomes 2000 × 0.9 = 1800.
    d.PrevNemClick();
    EXPECT_DOUBLE_EQ(d.Comparable()->GetDouble("KPP"), 0.9);
    EXPECT_DOUBLE_EQ(d.Comparable()->GetDouble("Uprav_jedn_cena"), 1800);
    EXPECT_EQ(d.Label("KXLabel24")->GetText(), "0,9000");
    d.NextButtonClick();
    EXPECT_FALSE(d.Button("NextButton")->isEnabled());
    d.PrevzitKoefClick();
    const AnsiString reasoning = d.Justification()->GetPlainText();
    // The comparison stops after 40 characters, in the middle of the second coefficient's name.
    // The first coefficient was never set by the test and reads 1,00.
    EXPECT_EQ(reasoning.substr(0, 40), "redukce pramene ceny -  1,00; velikost p");
    d.PrevButtonClick();
    EXPECT_EQ(AnsiString(d.Comparable()->GetString("Nazev")), "B");
  };
  f.PorovPozemkySheetButtonClick(0, kEditColumn);
  // Stepping between comparables changes the row inside the open dialog; it does not run a second
  // one.
  EXPECT_EQ(opened, 1);
}

}  // namespace

namespace {

TEST_F(PorovPozemekPM2Test, ADoubleClickOnTheSheetOpensTheComparableOfItsRow) {
  AddComparable("A", 900);
  AddComparable("B", 1100);
  TPozemkyPMMainFrame& f = Open();
  // Besides saving a picture, this shows the frame and processes events, so the sheet is laid out
  // before CellRect and childAt are asked.
  Grab(f, "frame_doubleclick");
  TKXSheet* sheet = f.PorovPozemkySheet();
  const QRect cell = sheet->CellRect(0, 1);
  // childAt gives null when no child widget covers the cell. The clicks then go to the sheet
  // itself, otherwise to the child with the point mapped into its coordinates.
  QWidget* target = sheet->childAt(cell.center());
  QTest::mouseClick(target ? target : sheet, Qt::LeftButton, {}, target ? target->mapFrom(sheet, cell.center()) : cell.center());
  // The single click goes first, as it does for a user, and the two together must open exactly one
  // dialog.
  QTest::mouseDClick(target ? target : sheet, Qt::LeftButton, {}, target ? target->mapFrom(sheet, cell.center()) : cell.center());
  ASSERT_EQ(opened, 1);
  EXPECT_EQ(captions[0], "B - porovnatelná nemovitá věc - řádek 2");
}

}  // namespace

namespace {

TEST_F(PorovPozemekPM2Test, TheRowCommandsWorkWhileTheSheetHasTheFocus) {
  AddComparable("A", 900);
  TPozemkyPMMainFrame& f = Open();
  f.show();
  // Qt gives a widget the keyboard focus only in an active window, so the frame is shown and
  // activated before setFocus is relied on.
  f.activateWindow();
  QApplication::setActiveWindow(&f);
  QApplication::processEvents();
  EXPECT_FALSE(f.Button("EditPorovPozemek")->isEnabled());
  f.PorovPozemkySheet()->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(f.Button("EditPorovPozemek")->isEnabled());
  EXPECT_TRUE(f.Button("DelPorovPozemek")->isEnabled());
  f.Button("AddPozemek")->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(f.Button("EditPorovPozemek")->isEnabled());
  EXPECT_FALSE(f.Button("DelPorovPozemek")->isEnabled());
}

}  // namespace
