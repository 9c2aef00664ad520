#pragma once

#include "framework/controls/KXForm.h"
#include "platform/rtl/text/AnsiString.h"

#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The result of an XML export for the user: the errors, after which the output is discarded,
// or the warnings, after which the user decides whether the output without the listed items
// is sent. One instance lives as long as the program (FXSDEval); each call sets every text,
// position and visibility anew.
class TFXSDEval : public TKXForm {
  Q_OBJECT

 public:
  explicit TFXSDEval(QWidget* owner = nullptr);
  ~TFXSDEval() override;

  // Modal; an empty list shows "Neznáma chyba".
  void ShowErrors(const AnsiString& text);
  // Modal, with the question; the modal result is mrOk (1) for "ANO", mrCancel (2) for "NE".
  void ShowWarnings(const AnsiString& text);
  void Button1Click();
  void Button2Click();

  // The memo's lines as the list gave them: cut at every line feed, carriage returns kept.
  const std::vector<AnsiString>& MemoLines() const { return memoLines_; }

  QLabel* Label1;
  QLabel* Label2;
  QPlainTextEdit* Memo1;
  QPushButton* Button1;
  QPushButton* Button2;

 private:
  void FillMemo(const AnsiString& text);

  std::vector<AnsiString> memoLines_;
};

// The dialog the main window makes at start-up; null before and after.
extern TFXSDEval* FXSDEval;

// The lines of a list: the pieces between line feeds, the piece after the last one included.
std::vector<AnsiString> SplitAtLineFeeds(const AnsiString& text);
