/*
 * Runs ValidateLvInCadastre against prepared registry answers with the real window in place of the
 * fixture's fake one. A self-repeating timer step plays the user: it picks a person for the first
 * ambiguous owner and declines for the second. The outcome is then checked in the owner records,
 * in the messages and in the window, which finally shows those messages as problems.
 */
#include "appraisal/identification/forms/KatastrEval.h"
#include "appraisal/identification/verification/LvCadastreVerification.h"

#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/lists/KXListView.h"
#include "framework/controls/panels/KXPanel.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/VerificationFixture.h"
#include "Shots.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A verification run through the program's window: the user picks the person the registry
// could not tell apart and reads the problems found.
class KatastrEvalVerificationTest : public cadastretest::VerificationFixture {
 protected:
  KatastrEvalVerificationTest() : fakeWindow_(InstallKatastrEvalWindow(&form)) {}
  // The earlier window goes back before form is destroyed, so the installed pointer never refers
  // to a dead window.
  ~KatastrEvalVerificationTest() override { InstallKatastrEvalWindow(fakeWindow_); }

  // Declared before fakeWindow_ because members are built in this order: the form must exist when
  // the initializer of fakeWindow_ installs it.
  TFKatastrEval form;

 private:
  TKatastrEvalWindow* fakeWindow_;
};

ISKNSubjektDef Person(const char* id, const char* surname) {
  ISKNSubjektDef person;
  person.subjekt.idOS = id;
  person.subjekt.vlastnikTyp = "OFO";
  person.subjekt.jmeno = "Eva";
  person.subjekt.prijmeni = surname;
  person.subjekt.obecNazev = "Brno";
  return person;
}

TEST_F(KatastrEvalVerificationTest, TheUserPicksThePersonInTheWindowAndReadsTheProblems) {
  TKXDataObject& deed = Deed("45");
  TKXDataObject& chosen = Owner(deed, 1, {{"Vlastnik.ICO", "7551011234"}});
  TKXDataObject& cancelled = Owner(deed, 2, {{"Vlastnik.ICO", "7551015678"}});
  services.answers[1].subjects = {Person("S1", "Malá"_cp), Person("S2", "Velká"_cp)};
  services.answers[2].subjects = {Person("S3", "Malá"_cp), Person("S4", "Velká"_cp)};

  int choice = 0;
  std::vector<QString> itemLabels;
  std::function<void()> answer = [&] {
    // Polls every 10 ms until a choice is open and unanswered. After the first click the state is
    // no longer 0, so the second pass waits for the next choice.
    if (form.ChoiceState() != 0 || !form.KXPanel3->isVisible()) {
      QTimer::singleShot(10, &form, answer);
      return;
    }
    if (choice++ == 0) {
      SaveShot(form.grab(), "katastr-verification-choice.png");
      form.KXListView1->Item(1)->setSelected(true);
      form.BitBtn1->click();
      QTimer::singleShot(10, &form, answer);
    } else {
      form.BitBtn2->click();
    }
  };
  // Queued before the verification starts, since that call blocks on the choices this step
  // answers.
  QTimer::singleShot(0, &form, answer);
  KatastrEvalWindow().BeginItems(2);
  const bool verified = ValidateLvInCadastre(root, nullptr, deed, 1, messages, true, TOwnerRule::always, false);

  EXPECT_FALSE(verified);
  // Row 1 of the first list is S2, and its id ends up in the owner's record.
  EXPECT_EQ(AnsiString(chosen.GetString("Id")), "S2");
  EXPECT_TRUE(chosen.GetBool("IsValidated"));
  EXPECT_FALSE(cancelled.GetBool("IsValidated"));
  EXPECT_EQ(messages, std::vector<AnsiString>{"45: Nebyl vybrán oprávněný subjekt - výběr zrušen uživatelem."_cp});
  EXPECT_EQ(AnsiString(form.KXLabel2->GetText()), "Položka 2/2"_cp);

  QTimer::singleShot(0, &form, [&] {
    SaveShot(form.grab(), "katastr-verification-problems.png");
    form.BitBtn3->click();
  });
  KatastrEvalWindow().ShowProblems(messages);
  EXPECT_EQ(form.Memo1->toPlainText().toStdString().empty(), false);
  KatastrEvalWindow().EndItems();
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
