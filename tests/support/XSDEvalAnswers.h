#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "services/xmlexport/forms/XSDEvalForm.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <deque>
#include <vector>

// Answers the export's result dialog (FXSDEval) each time it shows while this lives, as the
// user's click would: the warnings from a queue of prepared answers, "ANO" once the queue is
// empty; the errors with "OK". Records what each dialog showed.
class XSDEvalAnswers : public QObject {
 public:
  struct Shown {
    QString caption;
    std::vector<AnsiString> lines;
  };

  XSDEvalAnswers() { qApp->installEventFilter(this); }
  ~XSDEvalAnswers() override { qApp->removeEventFilter(this); }
  XSDEvalAnswers(const XSDEvalAnswers&) = delete;
  XSDEvalAnswers& operator=(const XSDEvalAnswers&) = delete;

  // true presses "ANO" (the output is kept), false "NE".
  void Answer(bool keep) { answers_.push_back(keep); }
  const std::vector<Shown>& Dialogs() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<TFXSDEval*>(watched);
    if (!dialog) return false;
    shown_.push_back({dialog->windowTitle(), dialog->MemoLines()});
    bool keep = true;
    if (!answers_.empty()) {
      keep = answers_.front();
      answers_.pop_front();
    }
    // The click waits for the dialog's own modal loop, as the user's hand would.
    QTimer::singleShot(0, dialog, [form = QPointer<TFXSDEval>(dialog), keep] {
      if (!form || !form->isVisible()) return;
      (keep || !form->Button2->isVisible() ? form->Button1 : form->Button2)->click();
    });
    return false;
  }

 private:
  std::deque<bool> answers_;
  std::vector<Shown> shown_;
};
