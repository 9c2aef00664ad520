#pragma once

// A plain window of an appraisal for the tests of frames that find their appraisal through the
// window they live in: its data object is given before it is made.

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"

class TKXReview;

namespace reviewformtest {

class TReviewForm : public TKXForm, public TKXReviewWindow {
 public:
  TReviewForm(TKXReview* review, TKXDataObject* data) : TKXForm(WithNextFormData(data)), review_(review) {
    resize(900, 700);
  }
  TKXReview* GetReview() const override { return review_; }

 private:
  // The form takes its data object when the base is made.
  static QWidget* WithNextFormData(TKXDataObject* data) {
    SetNextFormData(data, nullptr);
    return nullptr;
  }

  TKXReview* review_;
};

}  // namespace reviewformtest
