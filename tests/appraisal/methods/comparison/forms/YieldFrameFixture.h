#pragma once

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "appraisal/methods/comparison/forms/ComparisonFrames.h"
#include "platform/rtl/system/MessageBox.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "tests/appraisal/review/ValuationMethodsFixture.h"

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

namespace comparisonformstest {

// The appraisal window as far as a method's or a page's frame sees it: a form that shows the
// appraisal.
class ReviewHostForm : public TKXForm, public TKXReviewWindow {
 public:
  ReviewHostForm(TKXReview* review, int width, int height) : review_(review) { resize(width, height); }
  TKXReview* GetReview() const override { return review_; }

 private:
  TKXReview* review_;
};

// A yield method of a valued object under a bank of methodology group 1 (the rate's build-up,
// maintenance by age, the lifetime, the rent analysis), its frame made by the installed maker in
// a host form, and the message boxes it shows, answered with `answer`.
class MarketYieldFrameTest : public valuationmethodstest::ValuationMethodsTest {
 protected:
  void SetUp() override {
    ValuationMethodsTest::SetUp();
    InstallComparisonFrames();
    previousBoxes_ = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
      boxes.push_back(std::string(request.text.c_str()) + "|" + request.caption.c_str());
      return answer;
    });
    Root().SetDword("Titulni strana.Metodika", 11);
    Root().SetWord("Titulni strana.Typ nemovitosti", 11);
    rent = AddObject(yields, 0);
    yield = rent->GetMethod(0);
  }

  void TearDown() override {
    host.reset();
    SetMessageBoxHandler(previousBoxes_);
    InstallValuationFrameMaker(ValuationFrameKind::MarketYield, nullptr);
    InstallValuationFrameMaker(ValuationFrameKind::MarketYieldRentRoll, nullptr);
    ValuationMethodsTest::TearDown();
  }

  template <class Frame>
  Frame* OpenFrame(ValuationFrameKind kind, const char* variant) {
    host.reset();
    yield->SetVariant(TKXRegReviewHierarchy::FindVariant(variant));
    host = std::make_unique<ReviewHostForm>(review.get(), 1800, 950);
    host->SetFrameData(nullptr, &yield->GetData(), &rent->GetData());
    auto* frame = dynamic_cast<Frame*>(WidgetOf(MakeValuationFrame(kind, yield, WinControlHandle(host.get()))));
    EXPECT_NE(frame, nullptr);
    if (!frame) return nullptr;
    frame->setGeometry(0, 0, host->width(), host->height());
    host->show();
    QApplication::processEvents();
    return frame;
  }

  static bool Shown(QWidget* widget) { return widget && widget->isVisibleTo(widget->window()); }

  TKXObject* rent = nullptr;
  TKXMethod* yield = nullptr;
  std::unique_ptr<ReviewHostForm> host;
  std::vector<std::string> boxes;
  int answer = IDYES;

 private:
  MessageBoxHandler previousBoxes_;
};

}  // namespace comparisonformstest
