#pragma once

// An appraisal whose title page holds the methodology, the property type and the building
// state, and a window of it whose data is a cost method's record ("DC VECNA THU"), for the
// tests of the cost method's side tabs.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "tests/support/DataClassTesting.h"
#include "Shots.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <memory>
#include <string>

namespace vecnatabs {

inline TKXDataClass titleClass;
inline DataItem titleItems[] = {
    kxrows::Saved("Metodika", dtDword),
    kxrows::Saved("Typ nemovitosti", dtWord),
    kxrows::Saved("Typ stavby", dtDword),
    kxrows::EndOfTable(),
};
inline TKXDataClass rootClass;
inline DataItem rootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &titleClass),
    kxrows::EndOfTable(),
};

inline TKXMReview* Methodology() {
  static TKXMReview* methodology = [] {
    DeclareStandIn(titleClass, "DC_VECNA_TABS_TITLE", titleItems);
    DeclareStandIn(rootClass, "DC_VECNA_TABS_ROOT", rootItems);
    // The registry owns it.
    auto* made = new TKXMReview(9147, "REV_T_VECNA_TABS", "VecnaTabs", "Zkusebni metodika", nullptr);
    made->SetDataClasses(&rootClass, nullptr);
    return made;
  }();
  return methodology;
}

// The appraisal under a methodology code (its group is the code divided by ten) of a property
// type (its group likewise).
struct Appraisal {
  Appraisal(std::uint32_t methodology, std::uint16_t propertyType)
      : review(std::make_unique<TKXReview>(Methodology())), method(&DC_VECNA_THU) {
    TKXDataObject& root = review->GetRootData();
    if (!root.GetDataObject("Titulni strana")) root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    root.SetDword("Titulni strana.Metodika", methodology);
    root.SetWord("Titulni strana.Typ nemovitosti", propertyType);
    root.SetDword("Titulni strana.Typ stavby", 1);
  }
  AppraisalCodes Codes() { return ReadAppraisalCodes(review->GetRootData()); }
  std::unique_ptr<reviewformtest::TReviewForm> Window() {
    return std::make_unique<reviewformtest::TReviewForm>(review.get(), &method);
  }

  std::unique_ptr<TKXReview> review;
  TKXDataClassObject method;
};

// Sizes the window to the frame and saves its picture for a look at it.
inline void SavePicture(QWidget& window, QWidget& frame, const std::string& name) {
  window.resize(frame.width() + 20, frame.height() + 20);
  QApplication::processEvents();
  SaveShot(window.grab(), QString::fromStdString("taxaro_" + name + ".png"));
}

}  // namespace vecnatabs
