/*
 * Checks the windows that show law texts, risk texts and market value conditions, and the transfer
 * of marked passages into the justification of the price. Each test registers a callback for the
 * next window, then calls the function that opens it; the callback works the window's controls and
 * closes it before the call returns. What the window did is then read back from captured
 * variables, from the count of windows left and from the recapitulation's rich text. The texts
 * come from a temporary file in the program's folder or from a replaced conditions source. The
 * last test stands apart and reads the RTF files in the source data folder.
 */
#include "appraisal/sections/forms/PPTHEdit.h"

#include "tests/appraisal/sections/RecapitulationFixture.h"
#include "ModalTesting.h"

#include "tests/support/MessageSink.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/system/KXFiles.h"
#include "framework/editor/KXRichText.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using modaltest::OnNextWindow;

// As plain text the first paragraph has 22 characters, positions 0 to 21. A selection counts the
// paragraph break as one position, so "Druhy" starts at 23; the transfer test below depends on
// these offsets.
const char kLawRtf[] =
    "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\pard\\f0 Prvni odstavec zakona.\\par\\pard Druhy odstavec.\\par}";

// A law text of its own in the folder "Zákony" of the test program's folder, removed at the end.
class LawTextFile {
 public:
  // The program folder comes as an ANSI string and goes through QString to UTF-8, so that it joins
  // correctly with the accented folder name. create_directories accepts a folder that already
  // exists.
  LawTextFile() : path_(std::filesystem::path(AnsiToQString(AnsiString(GetExeDir().c_str())).toStdString()) / "Zákony") {
    std::filesystem::create_directories(path_);
    // The process id keeps test programs running at the same time from overwriting or removing
    // each other's file.
    name_ = "test-" + std::to_string(getpid()) + ".rtf";
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before a test opens it.
    std::ofstream(path_ / name_, std::ios::binary) << kLawRtf;
  }
  // Only the file goes; the folder stays, since it may hold other texts.
  ~LawTextFile() { std::filesystem::remove(path_ / name_); }
  // The bare file name without its folder, which is the form the tests pass to the functions that
  // show a law text.
  TKXString Name() const { return TKXString(name_.c_str()); }

 private:
  std::filesystem::path path_;
  std::string name_;
};

// Plain text of the stored justification. A recapitulation without that storage reads as empty, so
// a test can compare the result without a null check.
AnsiString Justification(recaptest::RecapAppraisal& appraisal) {
  TWPRtfStorage* storage = appraisal.Recap().GetRichText("Zduvodneni ceny");
  return storage ? storage->GetRtfText()->GetPlainText() : AnsiString();
}

class PPTHEditTest : public testing::Test {
 protected:
  recaptest::RecapAppraisal appraisal;
};

TEST_F(PPTHEditTest, ALawTextShowsUnderItsCaptionWithTheOkButtonAloneInTheMiddle) {
  LawTextFile file;
  bool shown = false;
  // The callback has to be in place before the call that opens the window, because it runs while
  // ShowLawTextFile is still working; `shown` is checked right after that call returns.
  OnNextWindow<TFPPTHEdit>([&](TFPPTHEdit& window) {
    shown = true;
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Minimální cena v rekonstrukci"));
    EXPECT_NE(window.TextView->GetPlainText().find("Prvni odstavec zakona."), AnsiString::npos);
    EXPECT_FALSE(window.TransferButton->isVisible());
    // Both halves are rounded down on their own. With a bar of 400 and a button of 75 the expected
    // x is 200 - 37 = 163, whereas (400 - 75) / 2 would give 162.
    EXPECT_EQ(window.OkButton->x(), window.ButtonBar->width() / 2 - window.OkButton->width() / 2);
    modaltest::SavePicture(window, "recap_law_text_window");
    window.close();
  });
  ShowLawTextFile(appraisal.document.get(), file.Name(), "Minimální cena v rekonstrukci"_cp);
  EXPECT_TRUE(shown);
  EXPECT_EQ(modaltest::CountWindows<TFPPTHEdit>(), 0);
  // A law text is only read here: showing and closing it writes nothing to the justification.
  EXPECT_EQ(Justification(appraisal), "");
}

TEST_F(PPTHEditTest, AMissingLawTextIsReportedAndLeavesNoWindow) {
  MessageSink messages;
  bool shown = false;
  // The callback closes the window even though none is expected, so that an unexpected one fails
  // the test instead of holding it up.
  OnNextWindow<TFPPTHEdit>([&](TFPPTHEdit& window) {
    shown = true;
    window.close();
  });
  ShowLawTextFile(appraisal.document.get(), "neexistuje.rtf", "Nápověda"_cp);
  ShowRiskLawTextFile(appraisal.document.get(), "neexistuje.rtf", "Zástavní právo"_cp);
  QCoreApplication::processEvents();  // a window opened without a modal loop would show now
  EXPECT_FALSE(shown);
  EXPECT_EQ(modaltest::CountWindows<TFPPTHEdit>(), 0);
  // One message for each of the two calls.
  EXPECT_EQ(messages.Shown().size(), 2u);
}

TEST_F(PPTHEditTest, ARiskTextIsCaptionedRizikoAndTheRiskAsGiven) {
  LawTextFile file;
  for (const char* risk : {"Věcné břemeno"_cp, ""}) {
    // Declared outside the callback, because the window is closed by the time the caption is
    // compared.
    QString title;
    OnNextWindow<TFPPTHEdit>([&](TFPPTHEdit& window) {
      title = window.windowTitle();
      EXPECT_FALSE(window.TransferButton->isVisible());
      // This window is left by its OK button, while the law text test above leaves it by close().
      window.OkButton->Click();
    });
    ShowRiskLawTextFile(appraisal.document.get(), file.Name(), risk);
    EXPECT_EQ(title, QString::fromUtf8("Riziko: ") + AnsiToQString(risk));
  }
}

TEST_F(PPTHEditTest, MarketValueConditionsOpenNoWindowWhenTheTemplateGivesNothing) {
  int asked = 0;
  // The setter hands back the source it replaces. The lambda refers to the local counter, so the
  // old source must be back before this test returns; an ASSERT after this point would leave early
  // and skip that.
  TMarketValueConditionsSource previous = SetMarketValueConditionsSource([&](TKXReview&, const char* name) {
    ++asked;
    EXPECT_STREQ(name, "PPTH Ostatní"_cp);
    // A null text is the source's way of saying that the template gives nothing.
    return std::unique_ptr<TWPRichText>();
  });
  bool shown = false;
  OnNextWindow<TFPPTHEdit>([&](TFPPTHEdit& window) {
    shown = true;
    window.close();
  });
  ShowMarketValueConditions(appraisal.document.get(), "PPTH Ostatní"_cp);
  QCoreApplication::processEvents();  // a window opened without a modal loop would show now
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(shown);
  SetMarketValueConditionsSource(previous);
}

// Each transfer appends the marked passage as a paragraph of its own, in the order pressed; the
// justification is kept however the window is left.
TEST_F(PPTHEditTest, TransfersAppendTheMarkedPassagesToTheJustification) {
  // Each call builds a new text and hands over its ownership, so the two rounds below don't share
  // one.
  TMarketValueConditionsSource previous = SetMarketValueConditionsSource([](TKXReview&, const char*) {
    auto text = std::make_unique<TWPRichText>();
    text->SetRtfText(kLawRtf);
    return text;
  });
  for (bool byOk : {true, false}) {
    // Both rounds use the same appraisal, so the passages of the first would otherwise still stand
    // in the justification during the second.
    if (TWPRtfStorage* storage = appraisal.Recap().GetRichText("Zduvodneni ceny")) storage->Clear();
    OnNextWindow<TFPPTHEdit>([&](TFPPTHEdit& window) {
      EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Podmínky platnosti tržní hodnoty"));
      EXPECT_TRUE(window.TransferButton->isVisible());
      window.TextView->SetSelection(0, 5);
      window.TransferButton->Click();
      // Position 23 is the start of the second paragraph: 22 characters and one for the break.
      // Five characters from there are "Druhy".
      window.TextView->SetSelection(23, 5);
      window.TransferButton->Click();
      modaltest::SavePicture(window, "recap_market_value_conditions");
      if (byOk)
        window.OkButton->Click();
      else
        window.close();
    });
    ShowMarketValueConditions(appraisal.document.get(), "PPTH Ostatní"_cp);
    // Each passage ends with its own line break, the last one too. The streamed flag tells which
    // way of leaving the window failed.
    EXPECT_EQ(Justification(appraisal), "Prvni\r\nDruhy\r\n") << byOk;
  }
  SetMarketValueConditionsSource(previous);
}

TEST(LawTextFilesTest, EveryFileTheProgramOpensShipsAsReadableRtf) {
  // The letter case of the names matters on a case-sensitive file system: "help001.rtf" and
  // "Help040.rtf" are spelled as the files must be.
  std::vector<std::string> names = {"help001.rtf", "help002.rtf", "help003.rtf", "help004.rtf", "help036.rtf",
                                    "help037.rtf", "help038.rtf", "help039.rtf", "help041.rtf", "Help040.rtf",
                                    "EkonomickaZivotnost.rtf", "KZ16.rtf", "KZ22.rtf", "KZ62.rtf", "Zaplava.rtf"};
  // Adds 29 names: the 31 numbers from 5 to 35 without 12 and 13. With the 15 above and the 21
  // sections below, 65 files are checked.
  for (int i = 5; i <= 35; ++i) {
    if (i == 12 || i == 13) continue;
    // Pads the number to three digits: 5 gives "Help005.rtf" and 14 gives "Help014.rtf".
    names.push_back((i < 10 ? "Help00" : "Help0") + std::to_string(i) + ".rtf");
  }
  for (int section : {506, 508, 509, 985, 1029, 1084, 1087, 1223, 1240, 1309, 1761, 2040, 2132, 2135, 2139, 2140,
                      2150, 2152, 2315, 2707, 2926})
    names.push_back("NOZ" + std::to_string(section) + ".rtf");
  const std::filesystem::path folder = std::filesystem::path(TAXARO_SOURCE_DATA_DIR) / "Zákony";
  for (const std::string& name : names) {
    std::ifstream file(folder / name, std::ios::binary);
    // A file that can't be opened ends the test here, while a text that is too short only records
    // a failure and the loop goes on.
    ASSERT_TRUE(file) << name;
    const std::string rtf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    TWPRichText text;
    text.SetRtfText(rtf);
    // The plain text is measured, not the file, so a file holding little more than RTF markup
    // fails.
    EXPECT_GT(text.GetPlainText().size(), 20u) << name;
  }
}

}  // namespace
