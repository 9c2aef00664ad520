/*
 * Drives the verification window directly, playing the user through its buttons and list.
 * ChooseSubject, ChooseParcel and ShowProblems return only once the user has answered, so a test
 * queues its step with WhileWaiting first and makes the blocking call afterwards. The step runs
 * inside that call, reads the open page into locals and clicks; the locals are compared after the
 * return. BeginItems comes before a choice here, because it shows the window and sets the wording
 * of the decline button.
 */
#include "appraisal/identification/forms/KatastrEval.h"

#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/lists/KXListView.h"
#include "framework/controls/panels/KXPanel.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "Shots.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Where the pictures of the window go for a look.
void SaveLook(QWidget& window, const char* name) {
  SaveShot(window.grab(), QString("katastr-%1.png").arg(name));
}

// Every subject shares one first name and address, so a test varies only the type, the surname and
// the name. The number searched for is not part of the record; it is passed to ChooseSubject.
ISKNSubjektDef Subject(const char* type, const char* surname, const char* name = "") {
  ISKNSubjektDef subject;
  subject.subjekt.vlastnikTyp = type;
  subject.subjekt.jmeno = "Jan";
  subject.subjekt.prijmeni = surname;
  subject.subjekt.nazev = name;
  subject.subjekt.ulice = "Dlouhá"_cp;
  subject.subjekt.cisloDomovni = "12";
  subject.subjekt.psc = "11000";
  subject.subjekt.obecNazev = "Praha";
  return subject;
}

// The third part of the parcel number is left unset, which is why its column is expected empty.
ISKNParcelaDef Parcel(const char* stem, const char* subdivision, std::int32_t area, const char* numbering,
                      const char* landKind, const char* landUse) {
  ISKNParcelaDef parcel;
  parcel.kmenoveCislo = stem;
  parcel.poddeleniCisla = subdivision;
  parcel.vymera = area;
  parcel.parcelaType = "PKN";
  parcel.druhCislovaniPar = numbering;
  parcel.drupozKod = landKind;
  parcel.zpuvypaKod = landUse;
  return parcel;
}

// Converts to the program's narrow text, so that accented results compare equal to the _cp
// literals.
std::string Text(const QString& text) { return QStringToAnsi(text); }

// Each test gets a fresh window. The zero-delay timer fires only when an event loop runs, which is
// inside the blocking call, and with the window as its context it is dropped if the window goes
// first.
class KatastrEvalTest : public testing::Test {
 protected:
  // Runs the step while the window waits for the user.
  void WhileWaiting(std::function<void()> step) { QTimer::singleShot(0, &window, std::move(step)); }
  void SelectLine(int line) { window.KXListView1->Item(line)->setSelected(true); }

  // The list keeps its first column as the item's caption and the rest as subitems, so column 1 is
  // SubItem(0) and column 2 is SubItem(1).
  std::vector<std::string> Column(int column) {
    std::vector<std::string> texts;
    for (int line = 0; line < window.KXListView1->Count(); ++line) {
      TListItem* item = window.KXListView1->Item(line);
      texts.push_back(Text(column == 0 ? item->Caption() : item->SubItem(column - 1)));
    }
    return texts;
  }
  // Read from the tree's header item, so the test sees the titles actually displayed for the
  // current kind of choice.
  std::vector<std::string> Headers() {
    std::vector<std::string> headers;
    QTreeWidgetItem* header = window.KXListView1->Lines()->headerItem();
    for (int column = 0; column < window.KXListView1->ColumnCount(); ++column)
      headers.push_back(Text(header->text(column)));
    return headers;
  }

  TFKatastrEval window;
};

TEST_F(KatastrEvalTest, ProgressCountsTheItemsAndNamesTheDeclineButtonByTheirNumber) {
  EXPECT_FALSE(window.BitBtn1->isEnabled());
  EXPECT_TRUE(window.Memo1->toPlainText().isEmpty());

  window.BeginItems(1);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.KXLabel2->GetText(), "Položka 1/1"_cp);
  EXPECT_EQ(Text(window.BitBtn2->text()), "Zrušit"_cp);

  // With a single item there is nothing to go on to and declining reads as cancelling; with three
  // it reads as moving to the next. A new BeginItems also puts the count back to item 1.
  window.BeginItems(3);
  EXPECT_EQ(window.KXLabel2->GetText(), "Položka 1/3"_cp);
  EXPECT_EQ(Text(window.BitBtn2->text()), "Další"_cp);
  window.SetItemNumber(2);
  EXPECT_EQ(window.KXLabel2->GetText(), "Položka 2/3"_cp);
  for (QWidget* hidden : std::initializer_list<QWidget*>{window.KXPanel2, window.KXPanel3, window.KXPanel4,
                                                         window.KXLabel3, window.KXLabel4})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  SaveLook(window, "progress");

  window.EndItems();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(KatastrEvalTest, PersonsOfTheAskedKindAreListedAndTheChosenRecordAnswers) {
  const std::vector<ISKNSubjektDef> records{Subject("OFO", "Novák"_cp), Subject("OPO", "", "Stavby a.s."),
                                            Subject("OFO", "Dvořák"_cp), Subject("SJM", "", "SJM Novák"_cp),
                                            Subject("BSM", "", "BSM Dvořák"_cp)};
  // Here line is the row picked in the filtered list, while expected is the index in records. For
  // spouses the list holds records 3 and 4, so row 1 must answer 4; for a legal person row 0 must
  // answer 1.
  struct Case {
    int kind;
    int line;
    int expected;
    std::vector<std::string> headers;
    std::vector<std::string> captions;
    const char* heading;
  } cases[] = {
      {kSubjectNaturalPerson, 1, 2, {"RČ"_cp, "Jméno a příjmení"_cp, "Adresa"}, {"7001011234", "7001011234"},
       "Došlo k nejednoznačné identifikaci fyzické osoby v katastru nemovitostí."_cp},
      {kSubjectLegalPerson, 0, 1, {"IČO"_cp, "Společnost"_cp, "Adresa"}, {"7001011234"},
       "Došlo k nejednoznačné identifikaci právnické osoby v katastru nemovitostí."_cp},
      {kSubjectSpouses, 1, 4, {"Název"_cp}, {"SJM Novák"_cp, "BSM Dvořák"_cp},
       "Došlo k nejednoznačné identifikaci společného jmění manželů v katastru nemovitostí."_cp},
      {kSubjectAnyOwner, 2, 2, {"Název"_cp, "Adresa", "Adresa Partnera 1", "Adresa Partnera 2"},
       {"Jan Novák"_cp, "Stavby a.s.", "Jan Dvořák"_cp, "SJM Novák"_cp, "BSM Dvořák"_cp},
       "Došlo k nejednoznačné identifikaci vlastníka nemovitosti: 7001011234"_cp},
  };
  // One run serves all four kinds, so each choice has to replace the headers and rows left by the
  // one before.
  window.BeginItems(3);
  for (const Case& c : cases) {
    std::vector<std::string> headers;
    std::vector<std::string> captions;
    // Capturing the loop's locals by reference works because the step runs before ChooseSubject
    // returns, while they are still alive.
    WhileWaiting([&] {
      headers = Headers();
      captions = Column(0);
      EXPECT_TRUE(window.KXPanel2->isVisible());
      EXPECT_TRUE(window.KXPanel3->isVisible());
      EXPECT_FALSE(window.KXPanel4->isVisible());
      EXPECT_EQ(window.KXLabel3->GetText(), c.heading);
      SaveLook(window, ("subjects-" + std::to_string(c.kind)).c_str());
      SelectLine(c.line);
      window.BitBtn1->click();
    });
    EXPECT_EQ(window.ChooseSubject(records, "7001011234", c.kind), c.expected) << c.kind;
    EXPECT_EQ(headers, c.headers) << c.kind;
    EXPECT_EQ(captions, c.captions) << c.kind;
  }
}

TEST_F(KatastrEvalTest, PersonsAreShownWithNameAndAddress) {
  window.BeginItems(2);
  std::vector<std::string> names;
  std::vector<std::string> addresses;
  WhileWaiting([&] {
    names = Column(1);
    addresses = Column(2);
    // Declining ends the wait with -1; the columns are copied first, while the choice is still
    // open.
    window.BitBtn2->click();
  });
  Subject("OFO", "Novák"_cp);
  ISKNSubjektDef titled = Subject("OFO", "Nováková"_cp);
  titled.subjekt.titulPred = "Ing.";
  // The orientation number follows the house number after a slash: 12 and 3 give "12/3", whereas
  // the other record, without one, shows plain "12".
  titled.subjekt.cisloOrientacni = "3";
  EXPECT_EQ(window.ChooseSubject({Subject("OFO", "Novák"_cp), titled}, "7001011234", kSubjectNaturalPerson), -1);
  EXPECT_EQ(names, (std::vector<std::string>{"Jan Novák"_cp, "Ing. Jan Nováková"_cp}));
  EXPECT_EQ(addresses, (std::vector<std::string>{"Dlouhá 12, 11000 Praha"_cp, "Dlouhá 12/3, 11000 Praha"_cp}));
}

TEST_F(KatastrEvalTest, ParcelsShowTheirCodesByName) {
  // The codes are chosen to show the translation: numbering 1 and 2 give the building and land
  // parcel names, and land use 12 gives a name while 99 has none and must leave its cell blank.
  const std::vector<ISKNParcelaDef> records{Parcel("120", "3", 450, "1", "13", "12"),
                                            Parcel("120", "4", 1200, "2", "2", "99")};
  window.BeginItems(1);
  std::vector<std::vector<std::string>> columns;
  std::vector<std::string> headers;
  WhileWaiting([&] {
    headers = Headers();
    for (int column = 0; column < 8; ++column) columns.push_back(Column(column));
    SaveLook(window, "parcels");
    SelectLine(1);
    window.BitBtn1->click();
  });
  EXPECT_EQ(window.ChooseParcel(records), 1);
  EXPECT_EQ(headers, (std::vector<std::string>{"PČ kmen"_cp, "PČ poddělení"_cp, "PČ díl"_cp, "Výměra"_cp,
                                               "Typ parcely", "Typ číslování"_cp, "Druh pozemku",
                                               "Způsob využití"_cp}));
  EXPECT_EQ(columns, (std::vector<std::vector<std::string>>{
                         {"120", "120"},
                         {"3", "4"},
                         {"", ""},
                         {"450", "1200"},
                         {"Parcela KN", "Parcela KN"},
                         {"Stavební parcela"_cp, "Pozemková parcela"_cp},
                         {"zastavěná plocha a nádvoří"_cp, "orná půda"_cp},
                         {"společný dvůr"_cp, ""},
                     }));
  EXPECT_EQ(window.KXLabel3->GetText(), "Došlo k nejednoznačné identifikaci parcely v katastru nemovitostí."_cp);
}

TEST_F(KatastrEvalTest, OkFollowsTheSelectionAndEveryOtherEndOfAChoiceAnswersNone) {
  const std::vector<ISKNParcelaDef> records{Parcel("7", "", 10, "1", "2", "1"), Parcel("7", "1", 20, "1", "2", "1")};
  struct Case {
    const char* how;
    std::function<void(TFKatastrEval&)> end;
  } cases[] = {
      {"Další", [](TFKatastrEval& w) { w.BitBtn2->click(); }},
      {"closed", [](TFKatastrEval& w) { w.close(); }},
      {"run ended", [](TFKatastrEval& w) { w.EndItems(); }},
  };
  for (const Case& c : cases) {
    // Shows the window again, since the previous case may have closed it or ended the run.
    window.BeginItems(2);
    bool enabledBySelection = false;
    bool disabledAgain = false;
    WhileWaiting([&] {
      SelectLine(0);
      enabledBySelection = window.BitBtn1->isEnabled();
      // OK has to follow the selection both ways, so it is read once with a line selected and once
      // after clearing.
      window.KXListView1->Lines()->clearSelection();
      disabledAgain = !window.BitBtn1->isEnabled();
      // A line is selected again before each ending, so an answer of -1 comes from the way the
      // choice ended and not from an empty selection.
      SelectLine(1);
      c.end(window);
    });
    // Ending the run from outside keeps the selected line as the answer, here index 1; declining
    // and closing discard it.
    EXPECT_EQ(window.ChooseParcel(records), c.how == std::string("run ended") ? 1 : -1) << c.how;
    EXPECT_TRUE(enabledBySelection) << c.how;
    EXPECT_TRUE(disabledAgain) << c.how;
  }
}

TEST_F(KatastrEvalTest, AChoiceConfirmedWithoutALineAnswersNone) {
  window.BeginItems(2);
  WhileWaiting([&] {
    // The list selects its first line when it takes the focus; the user may clear it again.
    QApplication::processEvents();
    window.KXListView1->SetItemFocused(nullptr);
    // Without a selection OK is disabled and click() on a disabled button does nothing, so it is
    // enabled by hand to reach the confirmation with no line.
    window.BitBtn1->setEnabled(true);
    window.BitBtn1->click();
  });
  EXPECT_EQ(window.ChooseParcel({Parcel("7", "", 10, "1", "2", "1")}), -1);
  // The state is 1 once a choice has been answered, even when the answer is none; an open prompt
  // has 0.
  EXPECT_EQ(window.ChoiceState(), 1);
}

// No step is queued here: if the prompt waited for the user, the test would never come back.
TEST_F(KatastrEvalTest, ThePromptLaysOutAnEmptyChoiceWithoutWaiting) {
  window.BeginItems(2);
  EXPECT_EQ(window.PromptParcelChoice(), -1);
  EXPECT_EQ(window.ChoiceState(), 0);
  EXPECT_TRUE(window.KXPanel2->isVisible());
  EXPECT_TRUE(window.KXPanel3->isVisible());
  EXPECT_EQ(window.KXLabel4->GetText(),
            "Vyberte ze zobrazeného seznamu parcelu a stiskněte OK. Pokud neodpovídá žádný záznam stiskněte Další"_cp);
}

TEST_F(KatastrEvalTest, ProblemsAreListedUntilTheUserAcknowledgesThem) {
  const std::vector<AnsiString> problems{"45: Na listu vlastnictví musí být vyplněno číslo LV."_cp,
                                         "45: Součet vlastnických podílů je větší než 1/1."_cp};
  window.BeginItems(2);
  // A choice is opened and declined first, so that the problem page has choice panels and a
  // heading to hide.
  WhileWaiting([&] { window.BitBtn2->click(); });
  window.ChooseParcel({Parcel("7", "", 10, "1", "2", "1")});
  bool shown = false;
  bool gapless = false;
  WhileWaiting([&] {
    shown = window.KXPanel4->isVisible() && !window.KXPanel2->isVisible() && !window.KXPanel3->isVisible() &&
            !window.KXLabel3->isVisible() && window.KXLabel4->isVisible();
    SaveLook(window, "problems");
    const int headingTop = window.KXLabel4->y();
    // The heading must sit one row below the item label, at the spacing of the two labels above.
    // With those at 10 and 30, for instance, it belongs at 50.
    gapless = headingTop == window.KXLabel2->y() + (window.KXLabel2->y() - window.KXLabel1->y());
    window.BitBtn3->click();
  });
  window.ShowProblems(problems);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(gapless) << "the hidden choice heading leaves no room";
  EXPECT_EQ(window.KXLabel4->GetText(),
            "Při validaci nemovitostí v katastru nemovitostí došlo k následujícím potížím:"_cp);
  EXPECT_EQ(Text(window.Memo1->toPlainText()), problems[0] + "\n" + problems[1]);
  // Acknowledging the problems leaves the state set by the declined choice.
  EXPECT_EQ(window.ChoiceState(), 1);
}

}  // namespace
