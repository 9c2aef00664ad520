/*
 * Lets the title-deed rebuilds work on the appraisal document through an adapter, and reports
 * whether they altered anything. RunOn builds a fresh adapter on the stack for each rebuild, so
 * the views it hands out end with that rebuild, while the changes stay in the document's own
 * objects. The entry points nest: the hook-calling one relies on the change test, which takes a
 * byte image before and after the three rebuilds run in sequence. Land must come before buildings
 * in that sequence.
 */
#include "appraisal/review/records/ReviewObjectsSync.h"

#include "core/data/KXList.h"
#include "framework/document/KXConfig.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/identification/sync/BuildingObjectsSync.h"
#include "appraisal/identification/sync/LandObjectsSync.h"
#include "appraisal/identification/sync/UnitOverviewSync.h"
#include "appraisal/identification/sync/ValuedObjectsDocument.h"
#include "platform/rtl/files/Stream.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A valued object as the rebuilds see it; a method's id is the first id of its variant.
class TReviewValuedObject : public TValuedObject {
 public:
  explicit TReviewValuedObject(TKXObject& object) : object_(object) {}

  AnsiString SectionCode() const override { return SectionCodeOf(object_); }
  TKXDataObject& Data() override { return object_.GetData(); }
  std::vector<TValuedMethod> Methods() override {
    std::vector<TValuedMethod> methods;
    for (std::uint16_t i = 0; i < object_.MethodCount(); ++i) {
      TKXMethod* method = object_.GetMethod(i);
      const TKXMVariant* variant = method->GetVariant();
      // The id falls back to 0 when the method has no variant. The data pointer leads to the
      // method's own record, so what a rebuild writes through it lands in the document.
      methods.push_back({variant ? variant->firstId : std::uint16_t(0), &method->GetData()});
    }
    return methods;
  }

  TKXObject& Object() { return object_; }

 private:
  TKXObject& object_;
};

// The document as the rebuilds see it. The views live as long as this adapter.
class TReviewValuedObjects : public TValuedObjectsDocument {
 public:
  explicit TReviewValuedObjects(TKXReview& review) : review_(review) {}

  TKXDataObject& Root() override { return review_.GetRootData(); }

  std::vector<TValuedObject*> Objects(bool future) override {
    std::vector<TValuedObject*> objects;
    // Every call makes new views, so one object can have several in views_ after repeated calls;
    // earlier ones stay valid.
    ForEachObject(review_, future, [&](TKXObject& object) { objects.push_back(View(object)); });
    return objects;
  }

  TValuedObject* AppendObject(const char* sectionCode) override {
    TKXObject* object = AppendSectionObject(review_, sectionCode);
    return object ? View(*object) : nullptr;
  }

  void RemoveObject(TValuedObject& view) override {
    // The object is taken out of the view first, because the next statement destroys the view
    // itself along with every other view of the same object. Reading the view after that would
    // touch freed memory.
    TKXObject& object = static_cast<TReviewValuedObject&>(view).Object();
    std::erase_if(views_, [&](const std::unique_ptr<TReviewValuedObject>& kept) { return &kept->Object() == &object; });
    if (TKXList* objects = review_.Objects(false)) objects->Remove(&object);
  }

 private:
  TValuedObject* View(TKXObject& object) {
    views_.push_back(std::make_unique<TReviewValuedObject>(object));
    // The vector owns pointers rather than views, so an address returned here stays good when the
    // vector grows.
    return views_.back().get();
  }

  TKXReview& review_;
  std::vector<std::unique_ptr<TReviewValuedObject>> views_;
};

// What the rebuilds may change, as it is stored: both states' valued objects and the unit
// overviews.
std::string SyncedPartsImage(TKXReview& review) {
  TMemoryStream image;
  // The parts are written one after another in a fixed order, current state before future, so two
  // images can be compared byte for byte. A list that is absent adds nothing.
  for (bool future : {false, true})
    if (TKXList* objects = review.Objects(future)) objects->Write(&image);
  TKXDataObject& root = review.GetRootData();
  for (const char* overview : {"Prehled jednotek", "Prehled jednotek BS"})
    if (root.TestData(overview) == dtDataObject)
      if (TKXDataObject* record = root.GetDataObject(overview)) record->Write(&image);
  // The length is given explicitly, so a zero byte in the image does not cut the string short.
  return std::string(image.Memory(), std::size_t(image.GetSize()));
}

template <class Rebuild>
void RunOn(TKXReview* review, Rebuild rebuild) {
  if (!review) return;
  TReviewValuedObjects document(*review);
  rebuild(&document);
}

}  // namespace

void SyncLandObjectsWithLv(TKXReview* review) {
  // The lambda's argument type picks the overload that takes a TValuedObjectsDocument; calling
  // with the review would come back to this function.
  RunOn(review, [](TValuedObjectsDocument* document) { SyncLandObjectsWithLv(document); });
}

void SyncUnitOverviewWithLv(TKXReview* review) {
  RunOn(review, [](TValuedObjectsDocument* document) { SyncUnitOverviewWithLv(document); });
}

void SyncBuildingObjectsWithLv(TKXReview* review) {
  RunOn(review, [](TValuedObjectsDocument* document) { SyncBuildingObjectsWithLv(document); });
}

void SyncObjectsWithLv(TKXReview* review, bool withUnitOverview) {
  SyncLandObjectsWithLv(review);
  if (withUnitOverview) SyncUnitOverviewWithLv(review);
  SyncBuildingObjectsWithLv(review);
}

bool SyncObjectsWithLvChanged(TKXReview* review, bool withUnitOverview) {
  if (!review) return false;
  const std::string before = SyncedPartsImage(*review);
  SyncObjectsWithLv(review, withUnitOverview);
  // The comparison is of stored content, so a rebuild that writes the same values again counts as
  // no change.
  return SyncedPartsImage(*review) != before;
}

bool SyncObjectsAfterIdentificationEdit(QObject* sender, TKXReview* review, bool withUnitOverview) {
  // A null review also ends here, since the change test returns false for it; the hook is called
  // only after a real difference.
  if (!SyncObjectsWithLvChanged(review, withUnitOverview)) return false;
  CallHook(Globals->OnDataChanged, sender);
  return true;
}
