#pragma once

#include "appraisal/identification/verification/KatastrEvalWindow.h"
#include "platform/rtl/text/AnsiText.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class TKXLabel;
class TKXListView;
class TKXPanel;

// "Získávání údajů v katastru nemovitostí": the non-modal window, on top of the others, in
// which a cadastre verification shows its progress, asks the user to choose among the persons
// or parcels the registry answered with, and lists the problems it found. One instance lives
// for the whole run (InstallKatastrEvalForm); the operations that need an answer show the
// window and wait for a button while the program goes on processing its events.
class TFKatastrEval : public QWidget, public TKatastrEvalWindow {
  Q_OBJECT

 public:
  explicit TFKatastrEval(QWidget* parent = nullptr);
  ~TFKatastrEval() override;

  void BeginItems(int count) override;
  void SetItemNumber(int number) override;
  int ChooseSubject(const std::vector<ISKNSubjektDef>& records, const AnsiString& text, int kind) override;
  int ChooseParcel(const std::vector<ISKNParcelaDef>& records) override;
  int PromptParcelChoice() override;
  void ShowProblems(const std::vector<AnsiString>& lines) override;
  void EndItems() override;

  TKXPanel* KXPanel1;
  TKXLabel* KXLabel1;
  TKXLabel* KXLabel2;
  TKXLabel* KXLabel3;
  TKXLabel* KXLabel4;
  TKXPanel* KXPanel2;
  TKXListView* KXListView1;
  TKXPanel* KXPanel3;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  TKXPanel* KXPanel4;
  QPlainTextEdit* Memo1;
  QPushButton* BitBtn3;

  // 0 waiting, 1 confirmed, 2 declined.
  int ChoiceState() const { return choiceState_; }

 protected:
  // Closing the window while it waits declines, as "Další" does.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CentreOnMainWindow();
  void BuildTopBand();
  void BuildChoiceBands();
  void BuildProblemBand();
  void BitBtn1Click();
  void BitBtn2Click();
  void KXListView1SelectItem();
  void SetLabel(TKXLabel* label, const AnsiString& text);
  void LayOutChoice(AnsiText heading, AnsiText instruction);
  // Widens the columns whose texts would be cut; none gets narrower than asked for.
  void FitColumns();
  void Rearrange();
  void WaitForChoice();
  // What the window waits for and how the user ends the wait, as a waiting close says it.
  QString WaitingFor() const;
  // The index carried by the selected line after a confirmed choice, else -1.
  int ChosenIndex() const;
  // A column of that width; 0 fits the column to its caption.
  void AddColumn(AnsiText caption, int width);
  void AddSubjectColumns(int kind);

  int choiceState_ = 0;
  int itemCount_ = 0;
};

// Installs the program's one verification window for the verifications; the window itself is
// made when a verification first needs it.
void InstallKatastrEvalForm();
