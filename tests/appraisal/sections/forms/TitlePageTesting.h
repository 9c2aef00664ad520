#pragma once

// The main window's side of the title page and the address frame for their tests.

#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/PosudekWindowBuilder.h"
#include "appraisal/review/model/Posudek.h"

#include <QApplication>
#include <QTest>

#include <memory>

#include <map>
#include <string>
#include <vector>

namespace titletest {

// The main window's side of the title page: its commands, the calendar and the municipality
// choice, recorded.
class TTitleServices : public TAppraisalWindowServices {
 public:
  TTitleServices() : previous_(InstallAppraisalWindowServices(this)) {}
  ~TTitleServices() override { InstallAppraisalWindowServices(previous_); }
  void DisableEditorCommands() override {}
  bool SaveDocument(TKXDocument&) override { return true; }
  void AskBeforeClosing(TKXForm&, TKXDocument&, bool& canClose) override { canClose = true; }
  void ShowMainCommand(const char* name, bool shown) override { commandShown[name] = shown; }
  void EnableMainCommand(const char* name, bool enabled) override { commandEnabled[name] = enabled; }
  void CaptionMainCommand(const char* name, const AnsiString& caption) override { captions[name] = caption; }
  void ShowCalendar(TKXStringEdit* target) override { calendarTargets.push_back(target); }
  int ChooseMunicipality(const std::vector<LexikonObecRecord>& municipalities) override {
    offered = municipalities.size();
    return municipalityAnswer;
  }
  DWORD ChooseCadastralArea(TCOMILexikonT&) override { return areaAnswer; }

  std::map<std::string, bool> commandShown;
  std::map<std::string, bool> commandEnabled;
  std::map<std::string, AnsiString> captions;
  std::vector<TKXStringEdit*> calendarTargets;
  std::size_t offered = 0;
  int municipalityAnswer = 0;
  DWORD areaAnswer = 0;

 private:
  TAppraisalWindowServices* previous_;
};

// The appraisal's window with its side bar, shown and active on its first page.
inline std::unique_ptr<TFPosudek> OpenTitleWindow(TKXReview& review) {
  std::unique_ptr<TFPosudek> window(BuildPosudekWindow(review, []() -> TFPosudek* { return new TFPosudekBar(); }));
  window->resize(1000, 760);
  window->show();
  QApplication::setActiveWindow(window.get());
  (void)QTest::qWaitForWindowActive(window.get());
  return window;
}

}  // namespace titletest
