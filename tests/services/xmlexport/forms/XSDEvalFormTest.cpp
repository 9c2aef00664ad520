/*
 * Checks the dialog that shows the errors or warnings of an XML export. The dialog is modal, so
 * WhileShown queues the checks and a button press before ShowErrors or ShowWarnings is called, and
 * the queued step then runs inside the modal loop. After the call returns, the tests look at the
 * modal result and the lines of the memo.
 */
#include "services/xmlexport/forms/XSDEvalForm.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "Shots.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

AnsiString Ansi(const QString& text) { return QStringToAnsi(text); }

// Runs the check once the dialog is up, then presses the button, so that the modal call returns.
void WhileShown(TFXSDEval& form, const std::function<void()>& check, QPushButton* press) {
  // The timer of zero fires when the dialog's event loop starts. check and press are copied
  // because this function has returned by then, while the form is held by reference and must
  // outlive the call.
  QTimer::singleShot(0, &form, [&form, check, press] {
    check();
    // The title tells the two modes apart, so each gets a picture of its own.
    SaveShot(form.grab(), QString("xsdeval-%1.png").arg(form.windowTitle() == "Varování" ? "warnings" : "errors"));
    press->click();
  });
}

}  // namespace

TEST(XSDEvalForm, ErrorsShowTheListWithOnlyOk) {
  TFXSDEval form;
  bool seen = false;
  WhileShown(
      form,
      [&] {
        seen = true;
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(Ansi(form.windowTitle()), "Chybná Data"_cp);
        EXPECT_EQ(Ansi(form.Label1->text()),
                  "Následující položky jsou špatně vyplněny nebo chybějící, výstup bude vymazán.\n"_cp);
        EXPECT_EQ(form.Button1->pos(), QPoint(224, 432));
        EXPECT_EQ(form.Button1->text(), "OK");
        EXPECT_TRUE(form.Button1->isVisible());
        EXPECT_FALSE(form.Button2->isVisible());
        EXPECT_FALSE(form.Label2->isVisible());
        EXPECT_EQ(form.MemoLines(), std::vector<AnsiString>{"Neznáma chyba"_cp});
        EXPECT_EQ(Ansi(form.Memo1->toPlainText()), "Neznáma chyba"_cp);
      },
      form.Button1);
  form.ShowErrors("");
  // Shows that the queued checks ran; without it the test could pass with none of them made.
  EXPECT_TRUE(seen);
  EXPECT_EQ(form.GetModalResult(), 1);
  EXPECT_FALSE(form.isVisible());
}

TEST(XSDEvalForm, WarningsAskAndAnswerOkOrCancel) {
  TFXSDEval form;
  const AnsiString list = "***Titulní strana***\n  #Kraj - Chybné data\r\n"_cp;
  WhileShown(
      form,
      [&] {
        EXPECT_EQ(Ansi(form.windowTitle()), "Varování"_cp);
        EXPECT_EQ(Ansi(form.Label1->text()),
                  "Výstup do XML byl úspěšně dokončen přesto následující pololožky jsou špatně\r\nvyplněny nebo "
                  "chybějící a tak nebudou součástí vygenerovaného výstupu:"_cp);
        EXPECT_EQ(form.Button1->pos(), QPoint(160, 432));
        EXPECT_EQ(form.Button1->text(), "ANO");
        EXPECT_EQ(form.Button2->text(), "NE");
        EXPECT_TRUE(form.Button2->isVisible());
        EXPECT_TRUE(form.Label2->isVisible());
        EXPECT_EQ(Ansi(form.Label2->text()), "Chcete odeslat takto vytvořený výstup?"_cp);
        // The text is split at line feeds alone, so the carriage return stays at the end of the
        // second line, and the final line feed leaves an empty third one.
        EXPECT_EQ(form.MemoLines(),
                  (std::vector<AnsiString>{"***Titulní strana***"_cp, "  #Kraj - Chybné data\r"_cp, ""}));
      },
      form.Button1);
  form.ShowWarnings(list);
  EXPECT_EQ(form.GetModalResult(), 1);

  // The second button answers 2 where the first gives 1, which is how the caller tells NE from
  // ANO.
  WhileShown(form, [] {}, form.Button2);
  form.ShowWarnings("");
  EXPECT_EQ(form.GetModalResult(), 2);
  EXPECT_EQ(form.MemoLines(), std::vector<AnsiString>{""});

  // Errors after warnings: no question, no "NE".
  WhileShown(
      form,
      [&] {
        EXPECT_FALSE(form.Button2->isVisible());
        EXPECT_FALSE(form.Label2->isVisible());
        EXPECT_EQ(form.Button1->text(), "OK");
        EXPECT_EQ(form.Button1->pos(), QPoint(224, 432));
      },
      form.Button1);
  form.ShowErrors("A\nB\n");
  EXPECT_EQ(form.MemoLines(), (std::vector<AnsiString>{"A", "B", ""}));
}

TEST(XSDEvalForm, TheProgramsDialogForgetsItselfWhenDestroyed) {
  auto* form = new TFXSDEval;
  // The global pointer is set by hand here, and the destructor has to clear it so that nobody
  // reaches a deleted form through it.
  FXSDEval = form;
  delete form;
  EXPECT_EQ(FXSDEval, nullptr);
  // Two line feeds in a row keep the empty line between them.
  EXPECT_EQ(SplitAtLineFeeds("a\n\nb"), (std::vector<AnsiString>{"a", "", "b"}));
}
