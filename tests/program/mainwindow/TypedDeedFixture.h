#pragma once

// The main window of PrintedAppraisalFixture with a fresh appraisal whose title deed is typed by
// hand through the identification page's sheets, as a new user types it, and the pages that show
// what the deed holds read back as they show it.
#include "EventSteps.h"
#include "PrintedAppraisalFixture.h"

#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/identification/forms/FLVNemovitosti.h"
#include "appraisal/identification/forms/FLVPozemek.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"
#include "appraisal/methods/land/forms/LandFormFrames.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "appraisal/sections/forms/TitulniStranaFrame.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/sheet/GridCell.h"
#include "framework/controls/sheet/GridLine.h"
#include "framework/controls/sheet/KXSheet.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

// The land page shows its frame, as the program's start installs it, for the length of a test.
struct TypedDeedLandFrames {
  TypedDeedLandFrames() { InstallLandFormFrames(); }
  ~TypedDeedLandFrames() { InstallValuationFrameMaker(ValuationFrameKind::LandComparison, nullptr); }
};

class TypedDeedFixture : public PrintedAppraisalFixture {
 protected:
  // Veveří, in Brno.
  static constexpr std::int32_t kVeveri = 611263;

  // The control of the appraisal's window that shows.
  template <class Control>
  Control* OnPage(const char* name) {
    for (Control* control : DocumentBar()->findChildren<Control*>(name))
      if (control->isVisible()) return control;
    return nullptr;
  }

  const TypedDeedLandFrames landFrames;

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

  // A new appraisal under the methodology, of the property type.
  void NewAppraisal(std::int32_t methodology, std::int32_t propertyType) {
    window->Documents().New();
    mainwindowtest::Settle();
    Show("Titulní strana"_cp);
    auto* title = dynamic_cast<TFTitulniStranaFrame*>(DocumentBar()->CurrentSectionFrame());
    ASSERT_NE(title, nullptr);
    title->findChild<TKXSelection*>("MetodikaSelection")->SetData(&methodology, setStore);
    mainwindowtest::Settle();
    title->findChild<TKXSelection*>("PredmetOceneniSelection")->SetData(&propertyType, setStore);
    mainwindowtest::Settle();
  }

  // The deed's sheets on the identification page, shown.
  TFLVNemovitostiFrame* DeedSheets() {
    Show("Identifikace nemovité věci"_cp);
    auto* page = dynamic_cast<TFIdentifikaceFrame*>(CurrentPage());
    return page ? page->FLVNemovitostiFrame1 : nullptr;
  }

  // The deed as a new user types it on the identification page: the place, Veveří, building
  // 250, for a flat its unit 250/3, and parcel 312 of 650 m2, each sheet's items put to use by
  // its button.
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
    AddParcel(sheets, "312", "650");
    sheets.PouzitPozemky->Click();
    mainwindowtest::Settle();
  }

  // A parcel added to the deed's parcels as a new user adds it: a new line with its number, and
  // its area typed in the parcel's dialog, where the cadastre would fill it.
  void AddParcel(TFLVNemovitostiFrame& sheets, const char* number, const char* area) {
    sheets.KXSheet3->AddLine();
    mainwindowtest::Settle();
    const int row = sheets.KXSheet3->GetLineCnt() - 2;
    TypeIntoCell(*sheets.KXSheet3, 0, row, number);
    QTimer::singleShot(0, [area] {
      for (QWidget* shown : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<TFLVPozemek*>(shown); dialog && dialog->isVisible()) {
          const bool manual = true;
          dialog->Manual->SetData(&manual, setStore);
          mainwindowtest::FocusInItsWindow(dialog->KXIntEdit1);
          TypeOnward(area);
          dialog->KXButton1Click();
        }
    });
    sheets.KXSheet3->OnButtonClick(nullptr, row, 10, "");
    mainwindowtest::Settle();
    const std::string stored = "Listy vlastnictvi.Listy vlastnictvi.#0.Pozemky.#" + std::to_string(row) + ".Vymera";
    ASSERT_EQ(std::to_string(ActiveReview()->GetRootData().GetDword(stored.c_str())), area);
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
