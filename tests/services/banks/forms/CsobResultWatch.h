#pragma once

// The result box of a ČSOB sending, clicked away once it is shown modal: what it showed is kept
// and its picture saved.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "services/banks/forms/CSOBMessage.h"
#include "Shots.h"

namespace banksformstest {

struct TCsobResultShown {
  std::string headline;
  std::string text;
  bool barVisible = false;
  int bar = -1;
};

class CsobResultWatch {
 public:
  explicit CsobResultWatch(QWidget& owner) : owner_(owner) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseShownResult(); });
  }

  // Watches for the next result box, whose picture goes to the file.
  void CloseWhenShown(const char* picture) {
    picture_ = picture;
    timer_.start();
  }

  std::vector<TCsobResultShown> shown;

 private:
  void CloseShownResult() {
    auto* window = owner_.findChild<TFCSOBMessage*>();
    if (!window || !window->isVisible() || !window->isModal() || !window->Button1->isVisible()) return;
    timer_.stop();
    shown.push_back({window->Label1->text().toStdString(), window->Label2->text().toStdString(),
                     window->ProgressBar1->isVisible(), window->ProgressBar1->value()});
    SaveShot(window->grab(), picture_);
    window->Button1->click();
  }

  QWidget& owner_;
  QTimer timer_;
  QString picture_;
};

}  // namespace banksformstest
