#include "KeptAppraisalWindowHooks.h"

#include "program/AllBankReview.h"
#include "program/mainwindow/window/AppraisalWindowHookup.h"
#include "program/mainwindow/window/TitleDeedImportHookup.h"
#include "appraisal/sections/forms/PosudekTab.h"
#include "framework/controls/buttons/KXButton.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/forms/FFCIdentifikaceFrame.h"
#include "appraisal/identification/forms/FLVNemovitosti.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"
#include "appraisal/identification/forms/TitleDeedImportServices.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedHook.h"
#include "Shots.h"

#include <QApplication>
#include <QString>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class IdentificationPageTest : public ProgramAppraisalWindowTest {};

// An appraisal of a family house under "Česká komora odhadců majetku" (81), identified by title
// deeds, on its page "Identifikace nemovité věci" in the window the program installs: the page
// edits the first deed in the sheets and offers its verification.
TEST_F(IdentificationPageTest, ThePageOfAFamilyHouseShowsTheFirstDeedInItsSheets) {
  MessageSink messages;
  OptionGroup(ogProgram)->SetByte("Vzhled", 1);
  InstallAppraisalWindow();
  TKXReview review(BuildAllBankReview());
  TKXDataObject& title = *review.GetRootData().GetDataObject("Titulni strana");
  title.SetWord("Typ nemovitosti", 11);
  title.SetDword("Metodika", 81);
  TKXDataObject& identification = *review.GetRootData().GetDataObject("Listy vlastnictvi");
  ApplyMethodologyIdentificationMode(identification, false);
  review.SetInterfaceContext(11, 0, 81);
  std::unique_ptr<TKXForm> window(review.CreateDocumentWindow());
  auto* tabs = dynamic_cast<TFPosudekTab*>(window.get());
  ASSERT_NE(tabs, nullptr);
  window->resize(1100, 800);
  window->show();
  int index = -1;
  for (int i = 0; i < tabs->TabControl()->count(); ++i)
    if (tabs->TabControl()->tabText(i) == QString::fromUtf8("Identifikace nemovité věci")) index = i;
  ASSERT_GE(index, 0);
  tabs->TabControl()->setCurrentIndex(index);
  QApplication::processEvents();
  TFIdentifikaceFrame* page = nullptr;
  for (TFIdentifikaceFrame* shown : window->findChildren<TFIdentifikaceFrame*>())
    if (shown->isVisible()) page = shown;
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1);
  EXPECT_EQ(page->FLVNemovitostiFrame1->GetDataObject(),
            identification.GetList("Listy vlastnictvi")->GetItem(0)->GetInternalData());
  EXPECT_TRUE(page->FLVNemovitostiFrame1->isVisible());
  EXPECT_EQ(page->KXButton1->GetCaption(), "Ověřit v katastru nemovitostí"_cp);
  EXPECT_TRUE(messages.Shown().empty());
  SaveShot(window->grab(), "identification_page_in_window.png");
}

// The page of an appraisal of a family house under "Česká komora odhadců majetku" (81) in the
// window the program installs, with the program's imports of extracts and the file the user
// chooses; an extract's load into the one deed ends in its verification, which asks the registry.
class ExtractImportPage {
 public:
  explicit ExtractImportPage(const char* extract)
      : imports_(InstallTitleDeedImportServices),
        chooser_(TFFCIdentifikaceFrame::SetFileChooser, [extract](const TFFCIdentifikaceFrame::FileRequest&) {
          return TFFCIdentifikaceFrame::ChosenFile{QString(TAXARO_FIXTURES_DIR "/cadastre/") + extract, 1};
        }) {
    InstallProgramTitleDeedImports();
    TKXDataObject& title = *review.GetRootData().GetDataObject("Titulni strana");
    title.SetWord("Typ nemovitosti", 11);
    title.SetDword("Metodika", 81);
    ApplyMethodologyIdentificationMode(identification, false);
    review.SetInterfaceContext(11, 0, 81);
    window.reset(review.CreateDocumentWindow());
    auto* tabs = dynamic_cast<TFPosudekTab*>(window.get());
    if (!tabs) return;
    window->resize(1100, 800);
    window->show();
    for (int i = 0; i < tabs->TabControl()->count(); ++i)
      if (tabs->TabControl()->tabText(i) == QString::fromUtf8("Identifikace nemovité věci"))
        tabs->TabControl()->setCurrentIndex(i);
    QApplication::processEvents();
    for (TFIdentifikaceFrame* shown : window->findChildren<TFIdentifikaceFrame*>())
      if (shown->isVisible()) page = shown;
  }

  bool Told(const char* text) const {
    return std::any_of(messages.Shown().begin(), messages.Shown().end(),
                       [text](const MessageBoxRequest& box) { return box.text.find(text) != std::string::npos; });
  }

  MessageSink messages;
  cadastretest::FakeServices registry;
  cadastretest::FakeWindow verification;
  TKXReview review{BuildAllBankReview()};
  TKXDataObject& identification = *review.GetRootData().GetDataObject("Listy vlastnictvi");
  std::unique_ptr<TKXForm> window;
  TFIdentifikaceFrame* page = nullptr;

 private:
  const ScopedHook<TTitleDeedImportServices*> imports_;
  const ScopedHook<TFFCIdentifikaceFrame::FileChooser> chooser_;
};

// The page's import commands as the program installs them: the extract file of the registry goes
// into the one deed the sheets show, and the remote-access service without a stored login only tells where to
// enter it.
TEST_F(IdentificationPageTest, ThePagesImportsReadTheExtractFileAndAskForTheRemoteAccessLogin) {
  OptionGroup(ogProgram)->SetByte("Vzhled", 1);
  OptionGroup(ogBrowser)->SetString("WSDP Username", "");
  OptionGroup(ogBrowser)->SetString("WSDP Password", "");
  InstallAppraisalWindow();
  ExtractImportPage shown("lv-person.xml");
  TFIdentifikaceFrame* page = shown.page;
  TKXDataObject& identification = shown.identification;
  const MessageSink& messages = shown.messages;
  ASSERT_NE(page, nullptr);

  ASSERT_EQ(identification.GetByte("LV mode"), 0);
  page->KXButton2->Click();
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  ASSERT_EQ(deeds->GetCount(), 1);
  TKXDataObject& read = *titledeed::RecordAt(deeds, 0);
  EXPECT_EQ(page->FLVNemovitostiFrame1->GetDataObject(), &read);
  EXPECT_STREQ(identification.GetString("Nazev").c_str(), "321");
  EXPECT_STREQ(read.GetString("Nazev").c_str(), "321");
  EXPECT_TRUE(read.GetBool("IsFromXML"));
  for (const MessageBoxRequest& box : messages.Shown()) EXPECT_NE(box.caption, "Chyba při načítání LV"_cp) << box.text;
  // The owners' column shows the owner's name; both parcels are on the sheets, the house as part
  // of its parcel.
  EXPECT_STREQ(read.GetString("Vlastnici.#0.Nazev").c_str(), "Ing. Bohdana Lipová"_cp);
  EXPECT_EQ(read.GetList("Pozemky")->GetCount(), 2);
  EXPECT_STREQ(read.GetString("Pozemky.#0.StavbySoucasti.#0.CP").c_str(), "27");
  // The lexicon does not know the deed's area: the deed keeps it through the verification that
  // followed the load, and the page takes it over; the user is told.
  EXPECT_EQ(read.GetDword("KU code"), 699901u);
  EXPECT_STREQ(read.GetString("KU TXT").c_str(), "Horní Lhotka"_cp);
  EXPECT_EQ(identification.GetDword("KU code"), 699901u);
  EXPECT_TRUE(shown.Told("lexikon obcí programu nezná"_cp));
  // The place is the extract's: its district "CZ0999" of the region "CZ099", none of Praha's.
  EXPECT_STREQ(identification.GetString("Kraj code").c_str(), "CZ099");
  EXPECT_STREQ(identification.GetString("Okres TXT").c_str(), "Lhotecko");
  EXPECT_STRNE(identification.GetString("Kraj TXT").c_str(), "Hl.m.Praha");

  const std::size_t before = messages.Shown().size();
  page->KXButton3->Click();
  ASSERT_EQ(messages.Shown().size(), before + 1);
  EXPECT_EQ(messages.Shown().back().caption, "Informace programu Taxaro");
  EXPECT_EQ(deeds->GetCount(), 1);
  SaveShot(shown.window->grab(), "identification_page_imported.png");
}

// The registry's layout 3.0 of an area the lexicon lacks: the owners and parcels land on the
// sheets, and the place is the extract's, with no region of the placeholder place left over.
TEST_F(IdentificationPageTest, AnExtractInLayout30OfAnAreaTheLexiconLacksBringsItsOwnersParcelsAndPlace) {
  OptionGroup(ogProgram)->SetByte("Vzhled", 1);
  InstallAppraisalWindow();
  ExtractImportPage shown("lv-two-owners-3.0.xml");
  ASSERT_NE(shown.page, nullptr);
  shown.page->KXButton2->Click();
  TKXList* deeds = shown.identification.GetList("Listy vlastnictvi");
  ASSERT_EQ(deeds->GetCount(), 1);
  TKXDataObject& read = *titledeed::RecordAt(deeds, 0);
  EXPECT_STREQ(read.GetString("Nazev").c_str(), "512");
  EXPECT_STREQ(read.GetString("Vlastnici.#0.Nazev").c_str(), "SJM Dvořák Aleš a Dvořáková Marta"_cp);
  EXPECT_STREQ(read.GetString("Vlastnici.#1.Nazev").c_str(), "MUDr. Věra Hrubá"_cp);
  EXPECT_EQ(read.GetList("Pozemky")->GetCount(), 2);
  EXPECT_STREQ(read.GetString("Vyhotoveni").c_str(), "14.11.2026 00:00");
  EXPECT_TRUE(shown.Told(" Obec, okres a kraj jsou převzaty z výpisu."_cp));
  for (TKXDataObject* place : {&read, &shown.identification}) {
    EXPECT_STREQ(place->GetString("Kraj code").c_str(), "CZ032");
    EXPECT_STREQ(place->GetString("Okres code").c_str(), "CZ0325");
    EXPECT_STREQ(place->GetString("Okres TXT").c_str(), "Plzeň-sever"_cp);
    EXPECT_STREQ(place->GetString("Obec TXT").c_str(), "Bukovice");
    EXPECT_EQ(place->GetDword("Obec code"), 599601u);
    EXPECT_STRNE(place->GetString("Kraj TXT").c_str(), "Hl.m.Praha");
  }
  SaveShot(shown.window->grab(), "identification_page_imported_3.png");
}

}  // namespace
