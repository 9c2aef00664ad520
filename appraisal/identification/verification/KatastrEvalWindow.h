#pragma once

#include "appraisal/identification/verification/CadastreRecords.h"
#include "platform/rtl/text/AnsiString.h"

#include <vector>

// The one window through which a cadastre verification talks to the user: the progress over
// the items, the choice among several persons or parcels the registry answered with, and the
// problems found. The identification's windows install it at start-up; without it a run shows
// nothing and every choice answers "none".
//
// A run calls BeginItems, then per item SetItemNumber and, where the registry's answer is
// ambiguous, ChooseSubject or ChooseParcel, then ShowProblems when there are problems, and
// last EndItems.
class TKatastrEvalWindow {
 public:
  virtual ~TKatastrEvalWindow() = default;

  virtual void BeginItems(int count) = 0;
  virtual void SetItemNumber(int number) = 0;
  // The index of the chosen record, or -1. kind is one of the subject kinds of
  // CadastreRecords.h; text names the person searched for (or the property of kSubjectAnyOwner).
  virtual int ChooseSubject(const std::vector<ISKNSubjektDef>& records, const AnsiString& text, int kind) = 0;
  virtual int ChooseParcel(const std::vector<ISKNParcelaDef>& records) = 0;
  // Lays out an empty choice and answers -1 at once.
  virtual int PromptParcelChoice() = 0;
  // Waits until the user has read the lines.
  virtual void ShowProblems(const std::vector<AnsiString>& lines) = 0;
  virtual void EndItems() = 0;
};

// Installs the window (null: none) and returns the one it replaces.
TKatastrEvalWindow* InstallKatastrEvalWindow(TKatastrEvalWindow* window);
// The installed window, or one that shows nothing and never chooses.
TKatastrEvalWindow& KatastrEvalWindow();
