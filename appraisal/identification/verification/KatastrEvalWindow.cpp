#include "appraisal/identification/verification/KatastrEvalWindow.h"

namespace {

// Without a window a verification still runs; the user is simply never asked.
class TKatastrEvalNoWindow : public TKatastrEvalWindow {
 public:
  void BeginItems(int) override {}
  void SetItemNumber(int) override {}
  int ChooseSubject(const std::vector<ISKNSubjektDef>&, const AnsiString&, int) override { return -1; }
  int ChooseParcel(const std::vector<ISKNParcelaDef>&) override { return -1; }
  int PromptParcelChoice() override { return -1; }
  void ShowProblems(const std::vector<AnsiString>&) override {}
  void EndItems() override {}
};

TKatastrEvalNoWindow katastrEvalNoWindow;
TKatastrEvalWindow* katastrEvalInstalledWindow = nullptr;

}  // namespace

TKatastrEvalWindow* InstallKatastrEvalWindow(TKatastrEvalWindow* window) {
  TKatastrEvalWindow* previous = katastrEvalInstalledWindow;
  // The pointer is borrowed: the window must outlive its installation, and its owner can put the
  // returned one back.
  katastrEvalInstalledWindow = window;
  return previous;
}

TKatastrEvalWindow& KatastrEvalWindow() {
  return katastrEvalInstalledWindow ? *katastrEvalInstalledWindow : katastrEvalNoWindow;
}
