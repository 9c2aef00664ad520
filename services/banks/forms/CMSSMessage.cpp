/*
 * Shows a sending in a modeless window and links it to a request that runs on another thread.
 * PrepareRequest hangs callbacks on the request; they run on the transfer's thread, work out there
 * what is new and queue a small update to the window's thread. There ShowTransfer and ShowEvent
 * write the transfer line, the bar and the log. PostStarting belongs before each upload, because
 * it sets the total that ShowTransfer measures against. Cancelling goes the other way, through the
 * atomic flag that CancelFlag hands out.
 */
#include "services/banks/forms/CMSSMessage.h"

#include <QCheckBox>
#include <array>
#include <memory>
#include <utility>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/banks/epodatelna/EPodatelnaProgress.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

namespace {

QLabel* CmssMessageLabel(QWidget* parent, const AnsiString& text) {
  auto* label = new QLabel(AnsiToQString(text), parent);
  label->setWordWrap(true);
  label->setMinimumWidth(460);
  return label;
}

}  // namespace

TFCMSSMessage::TFCMSSMessage(QWidget* owner) : QDialog(owner) {
  setWindowTitle(AnsiToQString("ePodatelna Českomoravské stavební spořitelny"_cp));
  setModal(false);
  auto* outer = new QVBoxLayout(this);
  KXPanel1 = new QWidget(this);
  auto* upper = new QVBoxLayout(KXPanel1);
  upper->setContentsMargins(8, 8, 8, 8);
  Label1 = CmssMessageLabel(KXPanel1, "Probíhá odesílání odhadu na ePodatelnu ČMSS ...."_cp);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label2 = CmssMessageLabel(KXPanel1, "");
  Label5 = CmssMessageLabel(KXPanel1, "");
  Memo1 = new QPlainTextEdit(KXPanel1);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setMinimumHeight(220);
  Memo1->hide();
  CheckBox1 = new QCheckBox(AnsiToQString("Zobrazit podrobnosti"), KXPanel1);
  // The casts give the list a single element type, which cannot be deduced from pointers to
  // different widget classes.
  for (QWidget* part : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label5),
                        static_cast<QWidget*>(Memo1), static_cast<QWidget*>(CheckBox1)})
    upper->addWidget(part);
  KXPanel2 = new QWidget(this);
  auto* lower = new QHBoxLayout(KXPanel2);
  ProgressBar1 = new QProgressBar(KXPanel2);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  KXButton1 = new QPushButton(AnsiToQString("Storno"), KXPanel2);
  lower->addWidget(ProgressBar1, 1);
  lower->addWidget(KXButton1);
  outer->addWidget(KXPanel1, 1);
  outer->addWidget(KXPanel2);
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
}

void TFCMSSMessage::AddLogLine(const AnsiString& line) { Memo1->appendPlainText(AnsiToQString(line)); }

// Storno leaves Cancelled set, so it is cleared here; otherwise the next upload would start as
// already cancelled.
void TFCMSSMessage::PostStarting(std::uint64_t totalBytes) {
  Cancelled = false;
  TotalBytes = totalBytes;
}

void TFCMSSMessage::PrepareRequest(HttpsRequest& request) {
  // Becomes null when the window is destroyed, so an update run after that finds nothing to touch
  // and returns.
  QPointer<TFCMSSMessage> window(this);
  // Each direction's start once, the upload's end when its last byte went.
  auto marks = std::make_shared<std::array<bool, 3>>();
  request.onUploadProgress = [window, marks](std::uint64_t sent, std::uint64_t total) {
    // exchange returns the old mark, so only the first report sees false. For reports 0, 400, 1000
    // and again 1000 of 1000, start is true for the first, end for the third, and the fourth logs
    // no mark. A total of 0 never gives an end.
    const bool start = !std::exchange((*marks)[0], true);
    const bool end = total > 0 && sent >= total && !std::exchange((*marks)[1], true);
    QMetaObject::invokeMethod(
        window,
        [window, sent, start, end] {
          if (!window) return;
          if (start) window->AddLogLine(EPodatelnaTransferMark(true, true));
          window->ShowTransfer(true, sent);
          if (end) window->AddLogLine(EPodatelnaTransferMark(false, true));
        },
        Qt::QueuedConnection);
  };
  request.onProgress = [window, marks](std::uint64_t received, std::uint64_t) {
    // A report of 0 received bytes does not count as the start of the reply.
    const bool start = received > 0 && !std::exchange((*marks)[2], true);
    QMetaObject::invokeMethod(
        window,
        [window, received, start] {
          if (!window) return;
          if (start) window->AddLogLine(EPodatelnaTransferMark(true, false));
          window->ShowTransfer(false, received);
        },
        Qt::QueuedConnection);
  };
  // The transfer's lines are read in order on its own thread; the window shows what they give.
  auto events = std::make_shared<TEPodatelnaEventLog>();
  request.onEvent = [window, events](const std::string& line) {
    const TEPodatelnaEvent event = events->Take(line);
    // Lines that give nothing to show are dropped here and cost the window's thread no queued
    // call.
    if (event.logLines.empty() && !event.secureState) return;
    QMetaObject::invokeMethod(
        window,
        [window, event] {
          if (window) window->ShowEvent(event);
        },
        Qt::QueuedConnection);
  };
}

// The secure channel's state goes to the same label as the transfer text, so the next ShowTransfer
// overwrites it.
void TFCMSSMessage::ShowEvent(const TEPodatelnaEvent& event) {
  for (const AnsiString& line : event.logLines) AddLogLine(line);
  if (event.secureState) SetText(Label5, *event.secureState);
}

void TFCMSSMessage::ShowTransfer(bool sent, std::uint64_t bytes) {
  SetText(Label5, EPodatelnaTransferText(sent, bytes, TotalBytes));
  // Only sent data moves the bar; a reply changes just the text.
  if (sent) ProgressBar1->setValue(EPodatelnaBarPosition(bytes, TotalBytes, ProgressBase, ProgressSpan));
}

void TFCMSSMessage::CheckBox1Click() {
  Memo1->setVisible(CheckBox1->isChecked());
  adjustSize();
}

// Only raises the flag and hides the window. The object lives on, and the transfer ends when its
// own thread reads the flag.
void TFCMSSMessage::KXButton1Click() {
  Cancelled = true;
  hide();
}

void TFCMSSMessage::SetText(QLabel* label, const AnsiString& text) {
  label->setText(AnsiToQString(text));
  // A longer text wraps to more lines: the window grows with it.
  adjustSize();
}
