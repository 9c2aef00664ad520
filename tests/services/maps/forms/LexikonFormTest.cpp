/*
 * Drives the lexicon window through its widgets and checks what it shows, what it returns and
 * which data file the program uses afterwards. A search result or a call of ShowKU selects a
 * cadastral area, and the lists above it, the details and the button for choosing follow from
 * that. The key date decides which population figure appears. The loading tests replace the file
 * dialog and set a temporary user data directory, then compare the window and LexikonDataFile with
 * what was loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "services/maps/forms/LexikonForm.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonFile.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "MessageSink.h"
#include "ScopedEnv.h"
#include "TempDir.h"

namespace {

using testing::HasSubstr;
using testing::Not;

QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
  return rows;
}

QString Current(const QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }

// Dereferences the result without a check, so the date has to exist in the calendar.
LONG Day(int year, unsigned month, unsigned day) { return *LexikonDayCount(year, month, day); }

// The window over the program's sample lexicon.
class LexikonWindow : public testing::Test {
 protected:
  TFLexikon form_{OpenLexikon()};
};

TEST_F(LexikonWindow, SearchFindsMunicipalityAndAreaAndShowsTheAreaWithEverythingAboveIt) {
  // The search ignores case and diacritics: "plz" finds Plzeň, as "rican" finds Říčany in the next
  // test. The municipality, 554791, is listed before the area, 721981.
  QTest::keyClicks(form_.EditHledat, QStringLiteral("plz"));
  ASSERT_EQ(form_.ListNalezene->count(), 2);
  EXPECT_THAT(form_.ListNalezene->item(0)->text().toStdString(), HasSubstr("554791"));
  EXPECT_THAT(form_.ListNalezene->item(1)->text().toStdString(), HasSubstr("721981"));

  // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
  // the list itself.
  QTest::mouseClick(form_.ListNalezene->viewport(), Qt::LeftButton, {},
                    form_.ListNalezene->visualItemRect(form_.ListNalezene->item(1)).center());
  EXPECT_EQ(form_.ShownKU(), 721981u);
  EXPECT_EQ(Current(form_.ListKraje), QStringLiteral("Plzeňský kraj"));
  EXPECT_EQ(Current(form_.ListOkresy), QStringLiteral("Plzeň-město"));
  EXPECT_EQ(Current(form_.ListObce), QStringLiteral("Plzeň"));
  EXPECT_EQ(Current(form_.ListKU), QStringLiteral("Plzeň"));
  EXPECT_TRUE(Rows(form_.ListCastiObce).contains(QStringLiteral("Božkov")));
  const std::string details = form_.LabelUdaje->text().toStdString();
  EXPECT_THAT(details, HasSubstr("301 00"));
  EXPECT_THAT(details, HasSubstr("554791"));
  EXPECT_THAT(details, HasSubstr("7,95"));

  form_.ButtonVybrat->click();
  // The modal result carries the code of the chosen area, which leaves 0 free to mean that none
  // was chosen.
  EXPECT_EQ(form_.GetModalResult(), 721981);
}

TEST_F(LexikonWindow, ChoosingAMunicipalityFoundShowsItsFirstArea) {
  QTest::keyClicks(form_.EditHledat, QStringLiteral("rican"));
  ASSERT_EQ(form_.ListNalezene->count(), 3);
  // Item 0 is the municipality and not an area, so the window goes on to the first row of its area
  // list, 743062.
  emit form_.ListNalezene->itemActivated(form_.ListNalezene->item(0));
  EXPECT_EQ(Current(form_.ListObce), QStringLiteral("Říčany"));
  EXPECT_EQ(Rows(form_.ListKU), (QStringList{QStringLiteral("Radošovice u Říčan"), QStringLiteral("Říčany u Prahy")}));
  EXPECT_EQ(form_.ShownKU(), 743062u);
}

TEST_F(LexikonWindow, PopulationFollowsTheKeyDateAndTheDateEdit) {
  form_.SetKeyDate(Day(2023, 6, 15));
  form_.ShowKU(721981);
  EXPECT_EQ(form_.EditDatum->date(), QDate(2023, 6, 15));
  // A figure is dated by the day it was counted for, not by the day the window shows.
  EXPECT_THAT(form_.LabelUdaje->text().toStdString(), HasSubstr("184 832</b></td><td>k 1.1.2023"));

  // The newest figure counted by the key date is taken: June 2022 still gets that of 1.1.2021,
  // because the next one is from 1.1.2023. In 2019 there is none yet, and both cells stay empty.
  form_.EditDatum->setDate(QDate(2022, 6, 1));
  EXPECT_THAT(form_.LabelUdaje->text().toStdString(), HasSubstr("175 219</b></td><td>k 1.1.2021"));
  EXPECT_THAT(form_.LabelUdaje->text().toStdString(), Not(HasSubstr("184 832")));

  form_.EditDatum->setDate(QDate(2019, 6, 1));
  EXPECT_THAT(form_.LabelUdaje->text().toStdString(), HasSubstr("Počet obyvatel:</td><td><b></b></td><td></td>"))
      << "no figure yet: neither a population nor a date";

  // 0 stands for no key date and brings today's. Lexicon days count from 30.12.1899, so day 1 is
  // 31.12.1899.
  form_.SetKeyDate(0);
  EXPECT_EQ(form_.EditDatum->date(), QDate(1899, 12, 30).addDays(LexikonToday()));
}

TEST_F(LexikonWindow, CloseEndsWithNoAreaAndChooseNeedsOne) {
  EXPECT_FALSE(form_.ButtonVybrat->isEnabled());
  EXPECT_GT(form_.ListKraje->count(), 10);
  form_.ShowKU(721981);
  EXPECT_TRUE(form_.ButtonVybrat->isEnabled());
  // An area is shown at this point, yet closing has to give 0 and not its code.
  form_.ButtonZavrit->click();
  EXPECT_EQ(form_.GetModalResult(), 0);
}

// A fresh user loading a data file into the program.
class LexikonWindowLoading : public LexikonWindow {
 protected:
  // Takes the place of the file dialog, which would wait for a user. The path is captured by value
  // because the window asks for it later, at the click on ButtonNacist.
  void Choose(const std::string& path) {
    form_.ChooseDataFile = [path](QWidget*) { return QString::fromStdString(path); };
  }
  TempDir dir_;
  // Needs dir_ built before it for the path. form_ belongs to the base class and is built earlier
  // still, so the window opens before the variable changes, and only what happens afterwards sees
  // the temporary directory.
  ScopedEnv data_{"XDG_DATA_HOME", dir_.File("data")};
  MessageSink messages_;
};

TEST_F(LexikonWindowLoading, ADamagedFileShowsTheLoadersMessageAndChangesNothing) {
  form_.ShowKU(721981);
  Choose(TAXARO_FIXTURES_DIR "/lexikon/damaged.tsv");
  form_.ButtonNacist->click();
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_THAT(messages_.Shown()[0].text, HasSubstr("damaged.tsv"));
  EXPECT_EQ(form_.ShownKU(), 721981u);
  // A refused file must not become the user's data file, so the program goes on reading the data
  // it had.
  EXPECT_NE(LexikonDataFile(), LexikonUserDataFile());
}

TEST_F(LexikonWindowLoading, ALoadedFileIsShownAndSearchedAndBecomesTheProgramsData) {
  // The date and the search text are entered before the load to show what survives it: the date
  // stays, the search runs again over the new data, and the shown area falls back to 0.
  form_.SetKeyDate(*LexikonDayCount(2023, 6, 15));
  QTest::keyClicks(form_.EditHledat, QStringLiteral("plz"));
  Choose(TAXARO_FIXTURES_DIR "/lexikon/valid.tsv");
  form_.ButtonNacist->click();
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].caption, "Informace");
  EXPECT_THAT(messages_.Shown()[0].text, HasSubstr("Data lexikonu byla načtena."_cp));
  EXPECT_EQ(LexikonDataFile(), LexikonUserDataFile());
  EXPECT_EQ(form_.ShownKU(), 0u);
  EXPECT_EQ(form_.EditDatum->date(), QDate(2023, 6, 15));
  EXPECT_EQ(form_.ListNalezene->count(), 0);  // the fixture has no Plzeň
  EXPECT_GT(form_.ListKraje->count(), 0);
  EXPECT_FALSE(Rows(form_.ListKraje).contains(QStringLiteral("Plzeňský kraj")));
}

// The register's code lists, picked by any one of them, fill the window with the whole of what
// they hold; what they do not give stays empty, and the window says where the lists come from.
TEST_F(LexikonWindowLoading, TheRegistersCodeListsLoadThroughAnyOfThem) {
  EXPECT_THAT(form_.LabelZdroj->text().toStdString(), HasSubstr("RÚIAN"));
  // Only the list of areas is picked; the municipalities and their parts counted in the summary
  // come from the other lists beside it.
  Choose(TAXARO_FIXTURES_DIR "/ruian/UI_KATASTRALNI_UZEMI.csv");
  form_.ButtonNacist->click();
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_THAT(messages_.Shown()[0].text, HasSubstr("Obcí: 5\nČástí obcí: 8\nKatastrálních území: 7"_cp));
  EXPECT_EQ(LexikonDataFile(), LexikonUserDataFile());
  EXPECT_EQ(Rows(form_.ListKraje),
            (QStringList{QStringLiteral("Hlavní město Praha"), QStringLiteral("Středočeský kraj"),
                         QStringLiteral("Plzeňský kraj")}));
  form_.EditHledat->setText(QStringLiteral("říčany"));
  ASSERT_GT(form_.ListNalezene->count(), 0);
  form_.ShowKU(743071);
  EXPECT_EQ(Current(form_.ListOkresy), QStringLiteral("Praha-východ"));
  EXPECT_EQ(Current(form_.ListObce), QStringLiteral("Říčany"));
  EXPECT_EQ(Rows(form_.ListCastiObce),
            (QStringList{QStringLiteral("Radošovice"), QStringLiteral("Říčany"), QStringLiteral("Pacov")}));
  const QString details = form_.LabelUdaje->text();
  EXPECT_THAT(details.toStdString(), HasSubstr("Říčany u Prahy"));
  // A value the lists do not give has to stay blank, since 0,00 would read as a real figure.
  EXPECT_THAT(details.toStdString(), Not(HasSubstr("0,00")));
  EXPECT_THAT(details.toStdString(), HasSubstr("PSČ:</td><td><b></b>"));
}

// Lists saved again by a spreadsheet write an ended record's date without leading zeros; a row
// that cannot be read at all is left out, and the summary names it, while the rest loads.
TEST_F(LexikonWindowLoading, ListsWithARowThatCannotBeReadLoadTheRestAndSayWhatWasLeftOut) {
  // The lists are loaded together, so all five have to lie in one directory before the click. Four
  // are copied unchanged, and the municipalities are altered first.
  for (const char* list : {"UI_VUSC.csv", "UI_OKRES.csv", "UI_CAST_OBCE.csv", "UI_KATASTRALNI_UZEMI.csv"})
    dir_.Write(list, ReadFileBytes(TAXARO_FIXTURES_DIR "/ruian/" + std::string(list)));
  std::string obce = ReadFileBytes(TAXARO_FIXTURES_DIR "/ruian/UI_OBEC.csv");
  // If the fixture lost this text, find would return npos and replace would throw
  // std::out_of_range, so the test cannot pass on unaltered data. The 19 is the length of the
  // replaced date and time.
  obce.replace(obce.find("31.12.2019 00:00:00"), 19, "1.1.2018 0:00:00");
  // Puts a word into the empty field for the end of validity. That municipality drops out, leaving
  // 4 of the 5, and two records that belong to it go with it.
  obce.replace(obce.find(";3210;;;30.11.2016 00:00:00;;"), 29, ";3210;;;30.11.2016 00:00:00;zítra;"_cp);
  Choose(dir_.Write("UI_OBEC.csv", obce));
  form_.ButtonNacist->click();
  ASSERT_EQ(messages_.Shown().size(), 1u);
  const std::string summary = messages_.Shown()[0].text;
  EXPECT_THAT(summary, HasSubstr("Obcí: 4\n"_cp));
  EXPECT_THAT(summary, HasSubstr("UI_OBEC.csv, řádek 5: chybné datum konce platnosti \"zítra\""_cp));
  EXPECT_THAT(summary, HasSubstr("S nimi byly vynechány záznamy, které k nim patří: 2."_cp));
  EXPECT_EQ(LexikonDataFile(), LexikonUserDataFile());
  form_.ShowKU(743071);
  EXPECT_EQ(Current(form_.ListObce), QStringLiteral("Říčany"));
}

}  // namespace
