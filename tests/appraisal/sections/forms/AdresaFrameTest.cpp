/*
 * Checks the address part of the title page: how a town, a notification or the lexicon button
 * fills the postal code, and when the other frames are told. Most tests open a real appraisal
 * window and put the address frame beside a listening one. They set the faked services' answers,
 * act on the frame, and then read the stored title items and what the listener heard. The last
 * test does the same on a form without an appraisal.
 */
#include "appraisal/sections/forms/AdresaFrame.h"

#include "MessageSink.h"
#include "TitlePageTesting.h"
#include "tests/appraisal/sections/TitlePageFixture.h"

#include "appraisal/sections/forms/TitulniStranaFrame.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "Shots.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<ILexikon> AddressTowns() { return OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/towns.tsv"); }

// Another library frame of the same owner, which records what it is told.
class TListeningFrame : public TKXFrame {
 public:
  explicit TListeningFrame(QWidget* owner) : TKXFrame(owner) { Loaded(); }
  void NotifyFrame(TKXCustomFrame* sender, int code, int value) override { heard.push_back({sender, code, value}); }
  struct Heard {
    TKXCustomFrame* sender;
    int code;
    int value;
  };
  std::vector<Heard> heard;
};

// An address frame on the title page of an appraisal window, beside a listening frame.
class AdresaFrameTest : public testing::Test {
 protected:
  void Open() {
    window = titletest::OpenTitleWindow(*appraisal.review);
    QWidget* title = window->CurrentSectionFrame();
    ASSERT_NE(title, nullptr);
    address = new TFAdresaFrame(title);
    listener = new TListeningFrame(title);
    QApplication::processEvents();
  }
  std::string Stored(const char* item) { return appraisal.Title().GetString(item).c_str(); }
  TCOMILexikonT& Lexicon() { return appraisal.review->Lexikon(); }

  titletest::TTitleServices services;
  MessageSink messages;
  titletest::TitlePageAppraisal appraisal{CreateTitlePageFrame, AddressTowns};
  // Declared after the services and the appraisal, so it is destroyed before them.
  std::unique_ptr<TFPosudek> window;
  TFAdresaFrame* address = nullptr;
  TListeningFrame* listener = nullptr;
};

TEST_F(AdresaFrameTest, ATownFillsThePostalCodeAndTellsTheOtherFrames) {
  // Stored before the window opens, and ambiguous on purpose: a lookup while loading would have to
  // offer the two towns named Lhota.
  appraisal.Title().SetString("Nemovitost.Mesto", "Lhota");
  Open();
  EXPECT_EQ(services.offered, 0u) << "loading never looks the town up";
  EXPECT_EQ(Stored("Nemovitost.PSC"), "");

  address->TownEdit()->SetData("Praha", setStore);
  EXPECT_EQ(Stored("Nemovitost.PSC"), "110 00");
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0].sender, address);
  EXPECT_EQ(listener->heard[0].code, 0);

  // 5 picks neither of the two, which counts as cancelling: the code of Praha stays and the
  // listener hears nothing new.
  services.municipalityAnswer = 5;
  address->TownEdit()->SetData("Lhota", setStore);
  EXPECT_EQ(services.offered, 2u);
  EXPECT_EQ(Stored("Nemovitost.PSC"), "110 00") << "cancelled";
  EXPECT_EQ(listener->heard.size(), 1u);
  services.municipalityAnswer = 10000 + 530000;
  // The box still holds Lhota from the cancelled try, so going through Praha makes it a changed
  // town again.
  address->TownEdit()->SetData("Praha", setStore);
  address->TownEdit()->SetData("Lhota", setStore);
  EXPECT_EQ(Stored("Nemovitost.PSC"), "256 01");
  address->TownEdit()->SetData("Atlantida", setStore);
  EXPECT_EQ(Stored("Nemovitost.PSC"), "256 01") << "an unknown town changes nothing";
  EXPECT_TRUE(messages.Shown().empty());
}

// Code 2 is ignored. Code 1 takes the code of the lexicon's selected area, but only into an empty
// item, so selecting another area later leaves 250 01.
TEST_F(AdresaFrameTest, NotificationOneFillsOnlyAnEmptyPostalCode) {
  Open();
  Lexicon().SelectKU(682000);
  address->NotifyFrame(nullptr, 2, 0);
  EXPECT_EQ(Stored("Nemovitost.PSC"), "");
  address->NotifyFrame(nullptr, 1, 0);
  EXPECT_EQ(Stored("Nemovitost.PSC"), "250 01");
  Lexicon().SelectKU(727181);
  address->NotifyFrame(nullptr, 1, 0);
  EXPECT_EQ(Stored("Nemovitost.PSC"), "250 01");
}

TEST_F(AdresaFrameTest, TheLexiconButtonNeverOverwrites) {
  Open();
  // The first choice finds both items empty and fills them, with one notification for the two.
  services.areaAnswer = 681000;
  address->LexiconButton()->Click();
  EXPECT_EQ(Stored("Nemovitost.PSC"), "256 01");
  EXPECT_EQ(Stored("Nemovitost.Mesto"), "Lhota");
  EXPECT_EQ(AnsiString(address->TownEdit()->GetText()), "Lhota");
  ASSERT_EQ(listener->heard.size(), 1u);

  services.areaAnswer = 727181;
  address->LexiconButton()->Click();
  EXPECT_EQ(Stored("Nemovitost.PSC"), "256 01");
  EXPECT_EQ(Stored("Nemovitost.Mesto"), "Lhota");
  // 0 stands for leaving without a choice. The count of 2 comes from the two real choices; the
  // second was announced although it changed neither item.
  services.areaAnswer = 0;
  address->LexiconButton()->Click();
  EXPECT_EQ(listener->heard.size(), 2u) << "no choice, no notification";
  SaveShot(address->grab(), "title_address.png");
}

TEST(AdresaFrameOutsideTest, WithoutAnAppraisalTheLexiconDoesNothing) {
  titletest::TTitleServices services;
  // Both answers are ones that give a code elsewhere, so an empty box shows that the lexicon was
  // not used at all.
  services.municipalityAnswer = 10000 + 530000;
  services.areaAnswer = 681000;
  TKXForm form;
  auto* address = new TFAdresaFrame(&form);
  address->TownEdit()->SetData("Praha", setStore);
  address->LexiconButton()->Click();
  address->NotifyFrame(nullptr, 1, 0);
  EXPECT_EQ(AnsiString(address->PostalCodeEdit()->GetText()), "");
}

}  // namespace
