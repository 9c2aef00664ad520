#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "program/startup/UpdateCheck.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The update dialog ("Aktualizace programu Taxaro"): the running and the found version, what
// changed, the installer's size; downloads the installer, starts it silently and closes the
// program; reloads the information and lists the history of every version.
class TFAktualizace : public QDialog {
  Q_OBJECT

 public:
  // AktualizaceState: initial, installer downloaded, installer started.
  enum : std::uint8_t { asInitial = 0, asDownloaded = 2, asStarted = 3 };

  explicit TFAktualizace(QWidget* parent = nullptr);
  ~TFAktualizace() override;

  void LoadUpdateInfo();
  void DownloadButtonClick();
  void ReloadInfoButtonClick();
  void HistoryButtonClick();

  // Closes the main window once the installer runs; set by the main window.
  static void SetCloseProgram(std::function<void()> closeProgram);

  AnsiString InstallerAddress;
  AnsiString InstallerSha256;
  AnsiString InstallerPath;
  std::int64_t InstallerSize = 0;
  std::uint8_t AktualizaceState = asInitial;

  QLabel* ActualVersionLabel;
  QLabel* FindVersionLabel;
  QLabel* UpgradeFileSizeLabel;
  QPlainTextEdit* InfoMemo;
  QProgressBar* MainProgressBar;
  QPushButton* DownloadButton;
  QPushButton* ReloadInfoButton;
  QPushButton* HistoryButton;
  QPushButton* StornoButton;

 private:
  bool AskToRunInstaller(const char* question);
  void RunInstaller();
  void ShowLines(const std::vector<AnsiString>& lines);
  void AddMemoLine(const AnsiString& text);
};

// The open dialog, while there is one.
extern TFAktualizace* WAktualizace;
