// An appraisal whose place was chosen on one day and which is opened again on another, when the
// municipality lexicon counts the place's population differently: its identification page shows,
// its title deeds keep and its printed report prints the population and trend of the day the place
// was chosen, the same figures everywhere.
#include "EventSteps.h"
#include "PrintedAppraisalFixture.h"

#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "appraisal/sections/forms/TitulniStranaFrame.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// The Artesa methodology, whose title page prints the place's population and trend.
constexpr std::int32_t kArtesaMethodology = 1071;
// Vinohrady, in Praha.
constexpr std::int32_t kVinohrady = 727415;

// A text with every run of blanks, of any kind, one space.
QString OneSpaced(const QString& text) {
  QString spaced = text;
  spaced.replace(QChar(0xA0), ' ').replace(QChar(0x202F), ' ');
  return spaced.simplified();
}

struct ReopenedFiguresCase {
  const char* label;
  LONG madeOn;
  LONG openedOn;
  std::uint32_t population;
  const char* shownPopulation;
  const char* trend;
};

class ReopenedPlaceFiguresTest : public PrintedAppraisalFixture {
 protected:
  // The place frame of the identification page, shown.
  TFLVKatastrFrame* PlaceFrame() {
    Show("Identifikace nemovité věci"_cp);
    QWidget* page = CurrentPage();
    if (!page) return nullptr;
    for (TFLVKatastrFrame* frame : page->findChildren<TFLVKatastrFrame*>())
      if (frame->isVisible()) return frame;
    return nullptr;
  }

  // The printed report's text with every run of blanks one space.
  QString PrintedReport(TKXReview& review, const std::string& name) {
    return OneSpaced(PrintedAppraisalFixture::PrintedReport(review, name));
  }

  // A new appraisal under Artesa whose place, Vinohrady, is chosen on the lexicon's day, as the
  // user types its area's code.
  void NewAppraisalInVinohradyOn(LONG day) {
    window->Documents().New();
    mainwindowtest::Settle();
    Show("Titulní strana"_cp);
    auto* title = dynamic_cast<TFTitulniStranaFrame*>(DocumentBar()->CurrentSectionFrame());
    ASSERT_NE(title, nullptr);
    const std::int32_t artesa = kArtesaMethodology;
    title->findChild<TKXSelection*>("MetodikaSelection")->SetData(&artesa, setStore);
    mainwindowtest::Settle();
    ASSERT_NE(ActiveReview(), nullptr);
    ActiveReview()->Lexikon().SelectDate(day);
    TFLVKatastrFrame* frame = PlaceFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->KXIntEdit2->SetData(&kVinohrady, setStore));
    mainwindowtest::Settle();
  }
};

// The item of the choice's menu with the value, picked as the user picks it; false without one.
bool PickInMenu(TKXSelection* choice, std::int32_t value) {
  choice->BuildMenu();
  for (QAction* action : choice->GetPopupMenu()->actions()) {
    auto* item = dynamic_cast<TKXMenuItem*>(action);
    if (item && item->ChoiceId == value) {
      item->trigger();
      return true;
    }
  }
  return false;
}

TEST_F(ReopenedPlaceFiguresTest, TheFiguresOfTheDayThePlaceWasChosenAreShownKeptAndPrinted) {
  const LONG earlier = *LexikonDayCount(2023, 6, 1);
  const LONG later = *LexikonDayCount(2024, 6, 1);
  // The program's sample counts Praha 1 357 326 in 2023 (1 335 084 two years before) and
  // 1 384 732 in 2024 (1 275 406 two years before).
  const ReopenedFiguresCase cases[] = {
      {"made-later", later, earlier, 1384732, "1 384 732", "růst"},
      {"made-earlier", earlier, later, 1357326, "1 357 326", "stagnace"},
  };
  for (const ReopenedFiguresCase& c : cases) {
    SCOPED_TRACE(c.label);
    NewAppraisalInVinohradyOn(c.madeOn);
    if (HasFatalFailure()) return;
    ASSERT_EQ(ActiveReview()->GetRootData().GetDword("Listy vlastnictvi.Pocet obyvatel"), c.population);

    SaveCloseAndReopen(*ActiveReview(), c.label);
    TKXReview* review = ActiveReview();
    ASSERT_NE(review, nullptr);
    review->Lexikon().SelectDate(c.openedOn);
    TFLVKatastrFrame* frame = PlaceFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->KXIntEdit3->ShownValue(), std::int64_t(c.population)) << "shown on the page";
    EXPECT_EQ(std::string(AnsiString(frame->KXStringEdit6->GetText()).c_str()), cp1250::FromUtf8(c.trend))
        << "shown on the page";
    TKXDataObject& identification = *review->GetRootData().GetDataObject("Listy vlastnictvi");
    std::vector<TKXDataObject*> places = titledeed::RecordsOf(identification.GetList("Listy vlastnictvi"));
    places.push_back(&identification);
    for (TKXDataObject* place : places) {
      EXPECT_EQ(place->GetDword("Pocet obyvatel"), c.population) << "kept";
      EXPECT_EQ(std::string(place->GetString("Demograficky vyvoj txt").c_str()), cp1250::FromUtf8(c.trend)) << "kept";
    }

    const QString printed = PrintedReport(*review, c.label);
    ASSERT_TRUE(printed.contains("Titulní list pro Artesa")) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QString("Počet obyvatel obce ") + c.shownPopulation + " Demografický vývoj " + c.trend))
        << printed.toStdString();

    auto* frameWindow = qobject_cast<QMdiSubWindow*>(DocumentBar()->parentWidget());
    ASSERT_NE(frameWindow, nullptr);
    frameWindow->close();
    mainwindowtest::Settle();
  }
}

// Choosing the place again is what takes the figures of the new day, also where it is the place
// the appraisal already has: opened on a later day, the appraisal whose Vinohrady was chosen in
// 2023 takes the figures of 2024 when its area's code is typed again, or its region picked again,
// and its page shows and its report prints them.
TEST_F(ReopenedPlaceFiguresTest, ThePlaceChosenAgainTakesTheFiguresOfTheNewDay) {
  const struct {
    const char* label;
    std::function<bool(TFLVKatastrFrame&)> chooseAgain;
  } ways[] = {
      {"code-typed-again", [](TFLVKatastrFrame& frame) { return frame.KXIntEdit2->SetData(&kVinohrady, setStore); }},
      {"region-picked-again", [](TFLVKatastrFrame& frame) { return PickInMenu(frame.KXSelection1, 11); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.label);
    NewAppraisalInVinohradyOn(*LexikonDayCount(2023, 6, 1));
    if (HasFatalFailure()) return;
    ASSERT_EQ(ActiveReview()->GetRootData().GetDword("Listy vlastnictvi.Pocet obyvatel"), 1357326u);

    SaveCloseAndReopen(*ActiveReview(), way.label);
    TKXReview* review = ActiveReview();
    ASSERT_NE(review, nullptr);
    review->Lexikon().SelectDate(*LexikonDayCount(2024, 6, 1));
    TFLVKatastrFrame* frame = PlaceFrame();
    ASSERT_NE(frame, nullptr);
    TKXDataObject& identification = *review->GetRootData().GetDataObject("Listy vlastnictvi");
    // As if the cadastre had verified it: the same place chosen again stays verified.
    identification.SetBool("IsValidated", true);
    ASSERT_TRUE(way.chooseAgain(*frame));
    mainwindowtest::Settle();
    EXPECT_EQ(frame->KXIntEdit3->ShownValue(), 1384732) << "shown on the page";
    EXPECT_TRUE(identification.GetBool("IsValidated"));
    EXPECT_EQ(identification.GetDword("KU code"), DWORD(kVinohrady));
    for (TKXDataObject* deed : titledeed::RecordsOf(identification.GetList("Listy vlastnictvi")))
      EXPECT_EQ(deed->GetDword("Pocet obyvatel"), 1384732u) << "kept in the deed";

    const QString printed = PrintedReport(*review, way.label);
    EXPECT_TRUE(printed.contains("Počet obyvatel obce 1 384 732 Demografický vývoj růst")) << printed.toStdString();

    auto* frameWindow = qobject_cast<QMdiSubWindow*>(DocumentBar()->parentWidget());
    ASSERT_NE(frameWindow, nullptr);
    frameWindow->close();
    mainwindowtest::Settle();
  }
}

}  // namespace
