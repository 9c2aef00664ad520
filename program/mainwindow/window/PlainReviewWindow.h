#pragma once

#include "framework/controls/KXForm.h"
#include "program/startup/forms/ControlServices.h"

class QLabel;
class TKXReview;

// The window of an appraisal while the appraisal window itself is not part of the program:
// its caption, so that the appraisal can be told apart, saved and closed.
class TFPlainReviewWindow : public TKXForm, public TKXReviewWindow {
  Q_OBJECT

 public:
  explicit TFPlainReviewWindow(TKXReview* review);

  TKXReview* GetReview() const override { return review_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  TKXReview* review_;
  QLabel* caption_;
};

// The window builder of the general methodology when no other is installed.
TKXForm* CreatePlainReviewWindow(TKXReview* review);
// Installs it unless an appraisal window is installed already.
void InstallPlainReviewWindow();
