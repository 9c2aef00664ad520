#pragma once

#include <QDialog>
#include <atomic>
#include <cstdint>

#include "services/banks/epodatelna/ElectronicRegistryService.h"

class QCheckBox;
struct TEPodatelnaEvent;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// "ePodatelna Českomoravské stavební spořitelny": the modeless window in which the user follows
// a sending to the building society, its step, the data moved, a bar and the log of the
// requests, replies and connection events behind "Zobrazit podrobnosti". "Storno" stops the
// running call; the flows rename it "OK" when the sending has ended, and it then only hides the
// window.
class TFCMSSMessage : public QDialog, public IEPodatelnaProgress {
  Q_OBJECT

 public:
  explicit TFCMSSMessage(QWidget* owner);

  void AddLogLine(const AnsiString& line) override;
  void PostStarting(std::uint64_t totalBytes) override;
  const std::atomic<bool>* CancelFlag() const override { return &Cancelled; }
  // The transfer's progress and events, which come from the transfer's thread, are shown here
  // on the window's own.
  void PrepareRequest(HttpsRequest& request) override;

  // The transfer line and, for sent data, the bar, as the transfer reports them.
  void ShowTransfer(bool sent, std::uint64_t bytes);
  // A transfer event's log lines and, for the secure channel, its state in the transfer line.
  void ShowEvent(const TEPodatelnaEvent& event);
  void CheckBox1Click();
  void KXButton1Click();

  void SetText(QLabel* label, const AnsiString& text);

  QWidget* KXPanel1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label5;
  QPlainTextEdit* Memo1;
  QCheckBox* CheckBox1;
  QWidget* KXPanel2;
  QProgressBar* ProgressBar1;
  QPushButton* KXButton1;

  std::uint64_t TotalBytes = 0;
  // The bar's position at the start of the current upload and its share of the bar, in percent.
  int ProgressBase = 0;
  int ProgressSpan = 0;
  std::atomic<bool> Cancelled{false};
};
