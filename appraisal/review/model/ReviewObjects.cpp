/*
 * Gives other code short ways to reach the review's objects and records without handling its
 * lists. The lookups answer null for what is absent, and appending checks the section and the list
 * before it creates anything.
 */
#include "appraisal/review/model/ReviewObjects.h"

#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"

#include <memory>

AnsiString SectionCodeOf(const TKXObject& object) {
  return object.GetSection() ? AnsiString(object.GetSection()->code) : AnsiString();
}

void ForEachObject(TKXReview& review, bool future, const std::function<void(TKXObject&)>& visit) {
  TKXList* objects = review.Objects(future);
  // The count is read again at each step, so an object that visit appends is visited too.
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) visit(*static_cast<TKXObject*>(objects->GetItem(i)));
}

TKXDataObject* FindObjectBySection(TKXReview& review, const char* sectionCode) {
  return review.FindMethodData(sectionCode, false);
}

TKXDataObject* RootRecord(TKXReview& review, const char* path) {
  if (review.GetRootData().TestData(path) != dtDataObject) return nullptr;
  return review.GetRootData().GetDataObject(path);
}

TKXObject* AppendSectionObject(TKXReview& review, const char* sectionCode) {
  TKXMReview* methodology = review.GetMethodology();
  TKXMSection* section = methodology ? methodology->FindSection(sectionCode) : nullptr;
  TKXList* objects = review.Objects(false);
  if (!section || !objects) return nullptr;
  auto object = std::make_unique<TKXObject>(&review, section);
  // Until release the unique_ptr still owns the object, so it is freed if Insert throws.
  objects->Insert(object.get());
  return object.release();
}
