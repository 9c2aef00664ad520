/*
 * Checks the About window and the function that asks the reader library for its version. The
 * window gets the versions through the replaceable functions in Sources, so a case can count the
 * calls, leave components out or let one throw. Ticking the check box starts the listing and
 * unticking hides the list, and the state is kept in the "Show version" option. The results are
 * read back as rows of text from the list, and failures from the recorded messages.
 */
#include "WindowCommandsFixture.h"

#include "program/mainwindow/about/AboutForm.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

TEST(ComponentVersionsTest, TheReaderLibraryAnswersItsVersionOrIsNotAvailable) {
  EXPECT_EQ(ReaderLibraryVersion(TAXARO_TEST_READER), std::optional<AnsiString>("3.0.7 (test)"));
  // A file that is not there and a library that lacks the export both give an empty result rather
  // than an exception.
  EXPECT_EQ(ReaderLibraryVersion("/nonexistent/Txr3KReader.dll"), std::nullopt);
  EXPECT_EQ(ReaderLibraryVersion("/lib/x86_64-linux-gnu/libm.so.6"), std::nullopt) << "a library without the export";
}

class AboutFormTest : public WindowCommandsFixture {
 protected:
  // Counts how often the components are asked.
  ComponentVersionSources CountingSources(bool lexikonPresent, bool readerPresent) {
    // Only this source counts, and it is asked once per listing, so the counter gives the number
    // of listings. It captures this, so the sources may be called only while the fixture lives.
    return {[this] {
              ++asked;
              return AnsiString("6.2.0.1");
            },
            [lexikonPresent]() -> std::optional<LexikonVersions> {
              if (!lexikonPresent) return std::nullopt;
              return LexikonVersions{"2.4", "1.7.2026"};
            },
            [readerPresent]() -> std::optional<AnsiString> {
              if (!readerPresent) return std::nullopt;
              return ReaderLibraryVersion(TAXARO_TEST_READER);
            }};
  }

  static std::vector<std::string> Rows(const TFAbout& about) {
    std::vector<std::string> rows;
    for (int i = 0; i < about.KXListView1->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = about.KXListView1->topLevelItem(i);
      // A sign in the first column is turned into " !" at the end of the text, so comparing the
      // rows also checks which of them carry an icon.
      rows.push_back(Utf8Of(item->text(0)) + " " + Utf8Of(item->text(1)) + (item->icon(0).isNull() ? "" : " !"));
    }
    return rows;
  }

  int asked = 0;
};

TEST_F(AboutFormTest, TheBoxShowsTheVersionAndTheAppraiserForWhomTheCopyIsSetUp) {
  TKXDataObject* appraiser = OptionGroup(ogUser)->GetDataObject("Znalec");
  ASSERT_NE(appraiser, nullptr);
  appraiser->SetString("Jmeno", "Jan"_cp);
  appraiser->SetString("Prijmeni", "Novák"_cp);
  appraiser->SetString("Ulice", "Dlouhá"_cp);
  appraiser->SetString("CP", "12");
  appraiser->SetString("Mesto", "Tábor"_cp);
  appraiser->SetString("PSC", "39001");
  // The appraiser's data are set before the window is made, so that it finds them when it fills
  // its labels.
  TFAbout about(window.get());
  about.show();
  EXPECT_EQ(Utf8Of(about.windowTitle()), "O aplikaci Taxaro");
  EXPECT_FALSE(about.Label4->text().isEmpty());
  EXPECT_EQ(Utf8Of(about.KXLabel15->text()), "Jan Novák");
  EXPECT_EQ(Utf8Of(about.KXLabel16->text()), "Dlouhá 12");
  EXPECT_EQ(Utf8Of(about.KXLabel17->text()), "39001 Tábor");
  EXPECT_FALSE(about.KXCheckBox1->isChecked());
  EXPECT_FALSE(about.KXListView1->isVisible()) << "the list is hidden at start";
  // Keyboard focus needs an active window, which the platform a test runs on may not grant, so
  // being the default button is accepted as well.
  EXPECT_TRUE(about.KXButton1->hasFocus() || about.KXButton1->isDefault());
  Keep(about, "about");
}

TEST_F(AboutFormTest, CheckingListsTheComponentsOnceAndUncheckingHidesThem) {
  TFAbout about(window.get());
  // The sources must be replaced before the box is ticked, as that is when they are asked.
  about.Sources = CountingSources(true, true);
  about.show();

  // The click goes to the left edge, 4 pixels in and at half the height, where the box itself is
  // drawn. The middle of the widget may lie beyond its text, where a click does nothing.
  QTest::mouseClick(about.KXCheckBox1, Qt::LeftButton, {}, QPoint(4, about.KXCheckBox1->height() / 2));
  ASSERT_TRUE(about.KXCheckBox1->isChecked());
  EXPECT_TRUE(about.KXListView1->isVisible());
  // Five rows come from three sources: the Lexikon answers with two values, and the version of
  // KXLPackage is not among the sources at all.
  const std::vector<std::string> rows = {"KXLPackage: 2.1.6d", "Jádro programu: 6.2.0.1", "COMKXLexikon: 2.4",
                                         "Data lexikonu: 1.7.2026", "T3KReader: 3.0.7 (test)"};
  EXPECT_EQ(Rows(about), rows);
  EXPECT_TRUE(OptionGroup(ogProgram)->GetBool("Show version"));
  Keep(about, "about-versions");

  about.KXCheckBox1->setChecked(false);
  EXPECT_FALSE(about.KXListView1->isVisible());
  EXPECT_FALSE(OptionGroup(ogProgram)->GetBool("Show version"));
  about.KXCheckBox1->setChecked(true);
  EXPECT_TRUE(about.KXListView1->isVisible());
  // Hiding keeps the rows, so showing the list again neither adds to them nor asks the components
  // a second time.
  EXPECT_EQ(Rows(about), rows) << "the same rows again";
  EXPECT_EQ(asked, 1) << "the components are asked once";
}

TEST_F(AboutFormTest, MissingComponentsReadNotAvailableWithASign) {
  TFAbout about(window.get());
  about.Sources = CountingSources(false, false);
  about.show();
  about.KXCheckBox1->setChecked(true);
  // One missing Lexikon marks both of its rows. The first two rows keep their versions, since the
  // core's source gives one in any case.
  EXPECT_EQ(Rows(about), (std::vector<std::string>{"KXLPackage: 2.1.6d", "Jádro programu: 6.2.0.1",
                                                   "COMKXLexikon: Není k dispozici !", "Data lexikonu: Není k dispozici !",
                                                   "T3KReader: Není k dispozici !"}));
  EXPECT_TRUE(messages.Shown().empty()) << "a missing component is no error";
}

TEST_F(AboutFormTest, AFailureWhileListingIsReportedAndTheListingTriedAgain) {
  TFAbout about(window.get());
  about.Sources = CountingSources(true, true);
  int lexikonAsked = 0;
  // Throws on the first call only, so that the first listing breaks off and the second can
  // succeed.
  about.Sources.Lexikon = [&lexikonAsked]() -> std::optional<LexikonVersions> {
    if (++lexikonAsked == 1) throw std::runtime_error("lexikon spadl");
    return LexikonVersions{"2.4", "1.7.2026"};
  };
  about.show();
  about.KXCheckBox1->setChecked(true);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Nastala chyba při zjišťování verzí jednotlivých komponent!"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  // The flags are compared whole: the warning icon and nothing else, which for a message box means
  // a single OK button.
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_ICONWARNING));
  about.KXCheckBox1->setChecked(false);
  // A listing that broke off does not count as done, so ticking again starts a new one. Rows added
  // before the exception must not remain beside the new ones, so the total is five.
  about.KXCheckBox1->setChecked(true);
  EXPECT_EQ(Rows(about).size(), 5u) << "no row twice";
}

}  // namespace
