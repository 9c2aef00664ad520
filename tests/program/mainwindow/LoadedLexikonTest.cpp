// The register's code lists loaded in the lexicon window serve the program at once, without a
// restart: the window opened again from the tools shows them, and so do the place lists of an
// appraisal that was open during the load.
#include "EventSteps.h"
#include "WindowCommandsFixture.h"

#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "core/data/KXDataObject.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/maps/forms/LexikonForm.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <string>

namespace {

using mainwindowtest::Settle;

constexpr std::int32_t kMoneta = 71;
constexpr const char* kKolinLists = TAXARO_FIXTURES_DIR "/ruian/kolin/UI_KATASTRALNI_UZEMI.csv";

QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
  return rows;
}

// The texts of the choice's menu as it opens.
QStringList MenuTexts(TKXSelection* choice) {
  choice->BuildMenu();
  QStringList texts;
  for (QAction* item : choice->GetPopupMenu()->actions())
    if (!item->isSeparator()) texts << item->text();
  return texts;
}

// The item of the choice's menu as the user picks it; false when the menu lacks it.
bool Pick(TKXSelection* choice, const QString& text) {
  choice->BuildMenu();
  for (QAction* item : choice->GetPopupMenu()->actions())
    if (item->text() == text) {
      item->trigger();
      return true;
    }
  return false;
}

class LoadedLexikonTest : public WindowCommandsFixture {
 protected:
  // Opens the lexicon window from the tools and loads the lists there, as the user picks one of
  // them in the file dialog, then closes it.
  void LoadInTheLexikonWindow() {
    WhenModalOpens([](QWidget* modal) {
      auto& lexikon = dynamic_cast<TFLexikon&>(*modal);
      lexikon.ChooseDataFile = [](QWidget*) { return QString::fromUtf8(kKolinLists); };
      lexikon.ButtonNacist->click();
      lexikon.ButtonZavrit->click();
    });
    window->Tools().LexikonClick();
  }

  // The lexicon window opened again from the tools: what a search for the text finds there,
  // and its regions.
  void Reopen(const QString& search, QStringList& found, QStringList& regions) {
    WhenModalOpens([&](QWidget* modal) {
      auto& lexikon = dynamic_cast<TFLexikon&>(*modal);
      lexikon.EditHledat->setText(search);
      found = Rows(lexikon.ListNalezene);
      regions = Rows(lexikon.ListKraje);
      Keep(lexikon, "lexikon-reopened-after-load");
      lexikon.ButtonZavrit->click();
    });
    window->Tools().LexikonClick();
  }

  // Opens the page of the appraisal's window, as its side-bar entry does.
  static void OpenPage(TFPosudekBar& bar, const QString& caption) {
    TKXSectionSideBar* side = bar.SideBar();
    for (int i = 0; i < side->count(); ++i)
      if (TKXSectionSideBar::CaptionOf(side->item(i)) == caption) {
        bar.dxSideBar1ItemClick(side, side->item(i));
        Settle();
      }
  }

  // The place frame on the page "Identifikace nemovité věci" of a new appraisal under MONETA,
  // whose page has the place chosen by hand.
  TFLVKatastrFrame* NewAppraisalsPlaceFrame() {
    window->Documents().New();
    Settle();
    TFPosudekBar* bar = DocumentBar();
    if (!bar) return nullptr;
    OpenPage(*bar, QStringLiteral("Titulní strana"));
    auto* methodology = bar->findChild<TKXSelection*>("MetodikaSelection");
    if (!methodology) return nullptr;
    methodology->SetData(&kMoneta, setStore);
    Settle();
    OpenPage(*bar, QStringLiteral("Identifikace nemovité věci"));
    for (TFLVKatastrFrame* frame : bar->findChildren<TFLVKatastrFrame*>())
      if (frame->isVisible()) return frame;
    return nullptr;
  }
};

TEST_F(LoadedLexikonTest, TheLexikonWindowOpenedAgainShowsTheLoadedLists) {
  LoadInTheLexikonWindow();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Informace");

  QStringList found, regions;
  Reopen(QStringLiteral("kolín"), found, regions);
  EXPECT_EQ(regions.join(", ").toStdString(), "Hlavní město Praha, Středočeský kraj");
  EXPECT_TRUE(found.contains(QStringLiteral("Kolín (katastrální území, 665380)"))) << found.join(", ").toStdString();
  EXPECT_TRUE(found.contains(QStringLiteral("Sendražice u Kolína (katastrální území, 665495)")));
}

// The region was chosen before the load, so the district list the page had was the sample's.
TEST_F(LoadedLexikonTest, AnAppraisalOpenDuringTheLoadOffersTheLoadedPlaces) {
  TFLVKatastrFrame* frame = NewAppraisalsPlaceFrame();
  ASSERT_NE(frame, nullptr);
  TKXDataObject* record = frame->GetDataObject();
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(Pick(frame->KXSelection1, QStringLiteral("Středočeský kraj")));
  ASSERT_FALSE(MenuTexts(frame->KXSelection2).contains(QStringLiteral("Kolín"))) << "the sample has no Kolín";

  LoadInTheLexikonWindow();
  ASSERT_TRUE(Pick(frame->KXSelection2, QStringLiteral("Kolín")))
      << MenuTexts(frame->KXSelection2).join(", ").toStdString();
  EXPECT_STREQ(record->GetString("Okres TXT").c_str(), "Kolín"_cp);
  EXPECT_STREQ(record->GetString("Okres code").c_str(), "CZ0204");
  EXPECT_EQ(record->GetDword("Obec"), 533165u);
  EXPECT_STREQ(record->GetString("Obec TXT").c_str(), "Kolín"_cp);
  EXPECT_EQ(record->GetDword("KU"), 665380u);
  EXPECT_STREQ(record->GetString("KU TXT").c_str(), "Kolín"_cp);

  ASSERT_TRUE(Pick(frame->KXSelection3, QStringLiteral("Ovčáry")));
  EXPECT_STREQ(record->GetString("KU TXT").c_str(), "Ovčáry u Kolína"_cp);
  EXPECT_EQ(MenuTexts(frame->KXSelection2).join(", ").toStdString(), "Benešov, Kolín");
  Keep(*DocumentBar(), "appraisal-places-after-load");
}

}  // namespace
