// A family house and a flat typed by hand on a fresh appraisal, through the title deed's sheets as
// a new user types them: what the deed holds is listed at once on the pages that show it (the
// valued parcels, the building or unit the cost method values), the report printed then is the
// report printed after the appraisal was saved and opened again, and a row nobody filled (an
// other structure the deed brought) is printed neither as a row of zeros nor inside a sentence.
#include "EventSteps.h"
#include "PrintedAppraisalFixture.h"

#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/identification/forms/FLVNemovitosti.h"
#include "appraisal/identification/forms/FLVPozemek.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"
#include "appraisal/methods/land/forms/LandFormFrames.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "appraisal/sections/forms/TitulniStranaFrame.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/sheet/GridCell.h"
#include "framework/controls/sheet/GridLine.h"
#include "framework/controls/sheet/KXSheet.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// Veveří, in Brno.
constexpr std::int32_t kVeveri = 611263;

std::vector<std::string> OfferedTexts(TKXSelection& choice) {
  choice.UpdateParams();
  std::vector<std::string> texts;
  for (const SelItem* row = choice.GetParams(); row && row->text; ++row) texts.push_back(row->text);
  return texts;
}

struct TypedPropertyCase {
  const char* label;
  std::int32_t methodology;
  std::int32_t propertyType;
  bool flat;
  // What the title page prints of the typed land.
  const char* titleLand;
};

// The land page shows its frame, as the program's start installs it, for the length of a test.
struct DeedPrintLandFrames {
  DeedPrintLandFrames() { InstallLandFormFrames(); }
  ~DeedPrintLandFrames() { InstallValuationFrameMaker(ValuationFrameKind::LandComparison, nullptr); }
};

class ReopenedDeedPrintTest : public PrintedAppraisalFixture {
 protected:
  // The control of the appraisal's window that shows.
  template <class Control>
  Control* OnPage(const char* name) {
    for (Control* control : DocumentBar()->findChildren<Control*>(name))
      if (control->isVisible()) return control;
    return nullptr;
  }

  const DeedPrintLandFrames landFrames;

  // Types the text into the cell and leaves it as the user does, by the tabulator.
  static void TypeIntoCell(TKXSheet& sheet, int col, int row, const char* text) {
    ASSERT_TRUE(sheet.FocusOnColRow(col, row)) << col;
    TypeOnward(text);
  }

  // Types the text where the focus is and goes on by the tabulator.
  static void TypeOnward(const char* text) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    mainwindowtest::Settle();
  }

  // A new appraisal under the methodology, of the property type, in Veveří.
  void NewAppraisal(const TypedPropertyCase& c) {
    window->Documents().New();
    mainwindowtest::Settle();
    Show("Titulní strana"_cp);
    auto* title = dynamic_cast<TFTitulniStranaFrame*>(DocumentBar()->CurrentSectionFrame());
    ASSERT_NE(title, nullptr);
    title->findChild<TKXSelection*>("MetodikaSelection")->SetData(&c.methodology, setStore);
    mainwindowtest::Settle();
    title->findChild<TKXSelection*>("PredmetOceneniSelection")->SetData(&c.propertyType, setStore);
    mainwindowtest::Settle();
  }

  // The deed as a new user types it on the identification page: the place, building 250, for a
  // flat its unit 250/3, and parcel 312 of 650 m2, each sheet's items put to use by its button.
  void TypeDeed(bool flat) {
    Show("Identifikace nemovité věci"_cp);
    auto* page = dynamic_cast<TFIdentifikaceFrame*>(CurrentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->FLVKatastrFrame1->KXIntEdit2->SetData(&kVeveri, setStore));
    mainwindowtest::Settle();
    TFLVNemovitostiFrame& sheets = *page->FLVNemovitostiFrame1;
    // A click on a sheet's last line ("Přidat další ...") adds a line.
    sheets.KXSheet2->AddLine();
    mainwindowtest::Settle();
    TypeIntoCell(*sheets.KXSheet2, 2, 0, "250");
    sheets.PouzitStavby->Click();
    if (flat) {
      ASSERT_FALSE(sheets.KXSheet4->isHidden()) << "a flat's deed lists its units";
      sheets.KXSheet4->AddLine();
      mainwindowtest::Settle();
      TypeIntoCell(*sheets.KXSheet4, 1, 0, "250");
      // The tabulator took the focus on to the unit's number.
      TypeOnward("3");
      sheets.PouzitJednotky->Click();
    }
    sheets.KXSheet3->AddLine();
    mainwindowtest::Settle();
    TypeIntoCell(*sheets.KXSheet3, 0, 0, "312");
    // The area is the cadastre's to fill; typed by hand, in the parcel's dialog.
    QTimer::singleShot(0, [] {
      for (QWidget* shown : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<TFLVPozemek*>(shown); dialog && dialog->isVisible()) {
          const bool manual = true;
          dialog->Manual->SetData(&manual, setStore);
          mainwindowtest::FocusInItsWindow(dialog->KXIntEdit1);
          TypeOnward("650");
          dialog->KXButton1Click();
        }
    });
    sheets.KXSheet3->OnButtonClick(nullptr, 0, 10, "");
    mainwindowtest::Settle();
    ASSERT_EQ(ActiveReview()->GetRootData().GetDword("Listy vlastnictvi.Listy vlastnictvi.#0.Pozemky.#0.Vymera"), 650u);
    sheets.PouzitPozemky->Click();
    mainwindowtest::Settle();
  }

  // The parcel numbers the land page lists as valued.
  std::vector<std::string> ListedParcels() {
    std::vector<std::string> listed;
    Show("Pozemky");
    auto* parcels = OnPage<TKXSheet>("PozemkySheet");
    if (!parcels) return {"no parcel sheet"};
    for (int row = 0; row < parcels->GetLineCnt(); ++row)
      if (TGridLine* line = parcels->GetLine(row); line && !line->IsExtraLine())
        listed.push_back(line->Cell(1)->GetText().c_str());
    return listed;
  }
};

TEST_F(ReopenedDeedPrintTest, AHouseAndAFlatTypedOnTheirDeedPrintTheSameOnceOpenedAgainAndNothingEmpty) {
  const TypedPropertyCase cases[] = {
      {"house", 71, 11, false, "rozestavěnost 100,00 %, pozemek 650,00 m2"},
      {"flat", 1041, 21, true, "Předmět ocenění: Bytová jednotka - byt, včetně pozemku p.č. 312 v k.ú. Veveří."},
  };
  for (const TypedPropertyCase& c : cases) {
    SCOPED_TRACE(c.label);
    NewAppraisal(c);
    TypeDeed(c.flat);
    EXPECT_EQ(ListedParcels(), std::vector<std::string>{"312"}) << "the typed parcel is valued at once";

    Show("Věcná hodnota"_cp);
    auto* appraised = OnPage<TKXSelection>(c.flat ? "KXSelection10" : "KXSelection2");
    ASSERT_NE(appraised, nullptr);
    const std::vector<std::string> offered = OfferedTexts(*appraised);
    ASSERT_EQ(offered.size(), 1u) << (offered.empty() ? "" : offered.front());
    EXPECT_NE(offered.front().find(c.flat ? "250/3" : "250"), std::string::npos) << cp1250::ToUtf8(offered.front());
    // Left unchosen, the deed's house (or flat) stands in the land valuation as an other structure
    // nobody filled.
    if (!c.flat) {
      Show("Pozemky");
      auto* structures = OnPage<TKXSheet>("KXSheet2");
      ASSERT_NE(structures, nullptr);
      EXPECT_EQ(structures->GetLineCnt(), 2) << "the house from the deed, and the line that adds one";
      structures->AddLine();
      mainwindowtest::Settle();
      // The new line stands above the one that adds lines.
      const int added = structures->GetLineCnt() - 2;
      TypeIntoCell(*structures, 0, added, "Ploty");
      TypeIntoCell(*structures, 3, added, "40");
      TypeIntoCell(*structures, 5, added, "500");
    }

    TKXReview* review = ActiveReview();
    ASSERT_NE(review, nullptr);
    const QString typed = PrintedReport(*review, c.label);
    ASSERT_FALSE(typed.isEmpty());
    SaveCloseAndReopen(*review, c.label);
    review = ActiveReview();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->IsWritten()) << "opening it and showing its first page changed nothing";
    const QString reopened = PrintedReport(*review, std::string(c.label) + "-reopened");
    EXPECT_EQ(typed.toStdString(), reopened.toStdString()) << "printed, then saved and opened again";
    for (const QString* printed : {&typed, &reopened}) {
      EXPECT_FALSE(printed->contains("0,00 0,00 0,- 0,00 0,-")) << printed->toStdString();
      EXPECT_FALSE(printed->contains(":–\n")) << printed->toStdString();
      for (const char* structures : {"ostatní stavba", "ostatních staveb"})
        EXPECT_FALSE(printed->contains(QString::fromUtf8(structures))) << printed->toStdString();
    }
    EXPECT_TRUE(typed.contains(QString::fromUtf8(c.titleLand))) << typed.toStdString();
    if (!c.flat) EXPECT_TRUE(typed.contains("Ploty")) << typed.toStdString();
    EXPECT_EQ(ListedParcels(), std::vector<std::string>{"312"}) << "opened again";

    auto* frameWindow = qobject_cast<QMdiSubWindow*>(DocumentBar()->parentWidget());
    ASSERT_NE(frameWindow, nullptr);
    frameWindow->close();
    mainwindowtest::Settle();
  }
}

}  // namespace
