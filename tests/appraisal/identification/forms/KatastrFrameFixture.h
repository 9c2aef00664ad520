#pragma once

// The cadastral-area frame in a window of an appraisal whose municipality lexicon is the small
// file of regions, districts, municipalities and areas, over an identification with two title
// deeds; message boxes are recorded.

#include "MessageSink.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/choices/KXSelection.h"
#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/lexicon/LexikonFiles.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace katastrtest {

// The appraisal window as far as the frame sees it; its data object is given before it is made.
class KatastrHostForm : public TKXForm, public TKXReviewWindow {
 public:
  KatastrHostForm(TKXReview* review, TKXDataObject* data) : TKXForm(WithData(data)), review_(review) {
    resize(760, 320);
  }
  TKXReview* GetReview() const override { return review_; }

 private:
  static QWidget* WithData(TKXDataObject* data) {
    SetNextFormData(data, nullptr);
    return nullptr;
  }

  TKXReview* review_;
};

inline std::string KatastrText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

class KatastrFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    review.Lexikon() = TCOMILexikonT(OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/areas.tsv"));
    // The fixture's 2025 and 2023 populations are those of today and two years before.
    review.Lexikon().SelectDate(*LexikonDayCount(2025, 6, 1));
    first = &lvtest::AddLv(identification, "100", 601527);
    second = &lvtest::AddLv(identification, "200", 601527);
    identification.SetByte("LV mode", 1);
  }

  // The frame on the record, as the identification frame (editsOneDeed false) or the one-deed
  // dialog embed it.
  TFLVKatastrFrame* Open(TKXDataObject& record, bool editsOneDeed = false) {
    host = std::make_unique<KatastrHostForm>(&review, &record);
    frame = new TFLVKatastrFrame(host.get());
    frame->EditsOneDeed = editsOneDeed;
    frame->IdentRecord = &identification;
    QApplication::processEvents();
    return frame;
  }

  static void Choose(TKXSelection* choice, std::int32_t value) { choice->SetData(&value, setStore); }

  MessageSink messages;
  TKXReview review;
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject* first = nullptr;
  TKXDataClassObject* second = nullptr;
  std::unique_ptr<KatastrHostForm> host;
  TFLVKatastrFrame* frame = nullptr;
};

}  // namespace katastrtest
