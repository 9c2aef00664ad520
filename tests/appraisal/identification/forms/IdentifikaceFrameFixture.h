#pragma once

// The identification page in a window of an appraisal whose root holds the title page and the
// identification, with the cadastre's stand-ins installed and message boxes recorded.

#include "MessageSink.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/identification/VerificationFixture.h"
#include "Shots.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace identificationtest {

class IdentificationHostForm : public TKXForm, public TKXReviewWindow {
 public:
  IdentificationHostForm(TKXReview* review, TKXDataObject* data) : TKXForm(WithData(data)), review_(review) {
    resize(940, 900);
  }
  TKXReview* GetReview() const override { return review_; }

 private:
  static QWidget* WithData(TKXDataObject* data) {
    SetNextFormData(data, nullptr);
    return nullptr;
  }
  TKXReview* review_;
};

// The verification window that also notes whether the page could be used while it ran.
class PageWatchingWindow : public cadastretest::FakeWindow {
 public:
  void BeginItems(int count) override {
    pageEnabled = page && page->isEnabled();
    FakeWindow::BeginItems(count);
  }
  void ShowProblems(const std::vector<AnsiString>& lines) override {
    problems = lines;
    FakeWindow::ShowProblems(lines);
  }
  QWidget* page = nullptr;
  bool pageEnabled = true;
  std::vector<AnsiString> problems;
};

class IdentifikaceFrameFixture : public testing::Test {
 protected:
  IdentifikaceFrameFixture() {
    TKXDataClassObject& root = review.GetRootData();
    root.SetDataClass(cadastretest::VerificationRootClass());
    root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    root.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
    root.SetDword("Titulni strana.Typ stavby", 1);
    // A new appraisal identified by title deeds starts on one deed.
    ApplyMethodologyIdentificationMode(Identification(), false);
  }

  TKXDataObject& Identification() { return *review.GetRootData().GetDataObject("Listy vlastnictvi"); }
  TKXDataObject& FirstDeed() { return Element(Identification(), "Listy vlastnictvi", 0); }

  TFIdentifikaceFrame& Open(std::uint16_t propertyType, std::uint16_t methodology) {
    review.GetRootData().SetDword("Titulni strana.Metodika", methodology);
    review.GetRootData().SetWord("Titulni strana.Typ nemovitosti", propertyType);
    host = std::make_unique<IdentificationHostForm>(&review, &Identification());
    frame = new TFIdentifikaceFrame(host.get());
    frame->UpdateFromData(propertyType, 1, 0, methodology);
    frame->show();
    host->show();
    window.page = frame;
    QApplication::processEvents();
    return *frame;
  }

  // Takes a picture of the window for a look (Shots.h).
  static void Grab(QWidget& widget, const char* name) {
    SaveShot(widget.grab(), QString("identification_%1.png").arg(name));
  }

  MessageSink messages;
  cadastretest::FakeServices services;
  PageWatchingWindow window;
  TKXReview review;
  std::unique_ptr<IdentificationHostForm> host;
  TFIdentifikaceFrame* frame = nullptr;
};

}  // namespace identificationtest
