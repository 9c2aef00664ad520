#pragma once

// An appraisal whose root holds the findings' completion date and the valuation date, and a
// window of it whose data holds a wear and a share record, for the tests of the frames that
// find their appraisal through the window they live in.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "tests/support/DataClassTesting.h"
#include "Shots.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <string>

namespace weartest {

inline TKXDataClass findingsClass;
inline DataItem findingsItems[] = {
    kxrows::Saved("Datum dokonceni", dtString),
    kxrows::EndOfTable(),
};
inline TKXDataClass titleClass;
inline DataItem titleItems[] = {
    kxrows::Saved("Datum zapocteni", dtString),
    kxrows::Saved("Druh casti", dtByte),
    kxrows::EndOfTable(),
};
inline TKXDataClass rootClass;
inline DataItem rootItems[] = {
    kxrows::Saved("Nalez", dtDataObject, &findingsClass),
    kxrows::Saved("Titulni strana", dtDataObject, &titleClass),
    kxrows::EndOfTable(),
};
inline TKXDataClass ownerClass;
inline DataItem ownerItems[] = {
    kxrows::Saved("Opotrebeni", dtDataObject, &DC_OPOTREBENI_BASE),
    kxrows::Saved("VPodil", dtDataObject, &DC_VLASTNICKY_PODIL),
    kxrows::EndOfTable(),
};

inline TKXMReview* Methodology() {
  static TKXMReview* methodology = [] {
    DeclareStandIn(findingsClass, "DC_WEAR_TEST_NALEZ", findingsItems);
    DeclareStandIn(titleClass, "DC_WEAR_TEST_TITLE", titleItems);
    DeclareStandIn(rootClass, "DC_WEAR_TEST_ROOT", rootItems);
    DeclareStandIn(ownerClass, "DC_WEAR_TEST_OWNER", ownerItems);
    // The registry owns it.
    auto* made = new TKXMReview(9145, "REV_T_OPOTREBENI", "Opotrebeni", "Zkusebni metodika", nullptr);
    made->SetDataClasses(&rootClass, nullptr);
    return made;
  }();
  return methodology;
}

struct Appraisal {
  Appraisal() : review(std::make_unique<TKXReview>(Methodology())), owner(&ownerClass) {
    TKXDataObject& root = review->GetRootData();
    for (const char* item : {"Nalez", "Titulni strana"})
      if (!root.GetDataObject(item)) root.CreateDataObject(item, TKXDataObject::kNoIndex);
    for (const char* item : {"Opotrebeni", "VPodil"})
      if (!owner.GetDataObject(item)) owner.CreateDataObject(item, TKXDataObject::kNoIndex);
  }
  TKXDataObject& Wear() { return *owner.GetDataObject("Opotrebeni"); }
  TKXDataObject& Share() { return *owner.GetDataObject("VPodil"); }
  std::unique_ptr<reviewformtest::TReviewForm> Window() {
    return std::make_unique<reviewformtest::TReviewForm>(review.get(), &owner);
  }

  std::unique_ptr<TKXReview> review;
  TKXDataClassObject owner;
};

// Saves the widget's picture for a look at it.
inline void SavePicture(QWidget& widget, const char* name) {
  SaveShot(widget.grab(), QString("taxaro_") + name + ".png");
}

}  // namespace weartest
