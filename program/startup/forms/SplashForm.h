#pragma once

#include "core/text/KXString.h"
#include "program/startup/UpdateCheck.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The start-up window: the running version, the progress of the start-up, the choice of the
// user profile when several are installed, and the outcome of the update check with the
// download of the installer.
class TFSplashForm : public QWidget {
  Q_OBJECT

 public:
  // SplashState: idle, waiting for the user, the user runs the program, the installer has been
  // downloaded and is to be started.
  enum : std::uint8_t { ssIdle = 0, ssWaiting = 1, ssRun = 2, ssInstall = 3 };

  explicit TFSplashForm(QWidget* parent = nullptr);
  ~TFSplashForm() override;

  void ShowVersion();
  // Each status line shows its text, or is hidden when the text is empty.
  void ShowStatus(const AnsiString& first, const AnsiString& second = {}, const AnsiString& third = {});
  // The second status line alone.
  void ShowDetail(const AnsiString& text);
  // -1 without profiles, 1 when a profile was taken without asking, 0 when the user chooses.
  int ChooseProfile(const std::optional<std::vector<TKXString>>& profiles);
  // Presents a check result of 1 or 100 from CheckResult, ReportLines and Findings.
  void ShowUpdateResult();
  // Leaves the window with its status lines up, above the program that goes on starting, for
  // the given milliseconds, and hides it then; FSplashForm no longer names it.
  void KeepStatusUpFor(int milliseconds);

  void AktualizaceButtonClick();
  void RunButtonClick();

  // The milliseconds between the steps of the panel's animation.
  static void SetAnimationStep(int milliseconds);

  // Filled by the start-up from the update check.
  int CheckResult = ucFailed;
  std::vector<AnsiString> ReportLines;
  UpdateFindings Findings;
  AnsiString InstallerPath;
  std::uint8_t SplashState = ssIdle;

  QLabel* Image1;
  QLabel* Image2;
  QLabel* Image3;
  QLabel* VerzeLabel;
  QLabel* InfoLabel1;
  QLabel* InfoLabel2;
  QLabel* InfoLabel3;
  QLabel* FirmaLabel;
  QLabel* ProgresLabel;
  QFrame* Panel1;
  QScrollArea* MainScrollBox;
  QPlainTextEdit* InfoMemo;
  QPushButton* AktualizaceButton;
  QPushButton* RunButton;

 private:
  void AddProfileRow(const TKXString& id);
  void ProfileRowClicked(const TKXString& id);
  void GrowPanel();
  void ShrinkPanel();
  void AnimatePanel(int direction);
  void PlaceStatusLines();
  void FitClientHeightTo(QPushButton* button);
  void AddMemoLine(const AnsiString& text);
  void ShowProgress(std::uint64_t received);

  QVBoxLayout* profileRows_;
};

extern TFSplashForm* FSplashForm;

// The text a profile row shows under its id: leading blanks and commas removed while at
// least two characters remain. A label shows "&" as written, so it stays single.
AnsiString ProfileRowName(const AnsiString& profileName);
