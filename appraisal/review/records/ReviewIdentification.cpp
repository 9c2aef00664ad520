/*
 * Lets the identification routines, which work on plain records and views, run on a whole review.
 * Most functions here collect the title page, the identification or the objects' method records
 * and pass them to an overload of the same name that does the work. The views are built afresh for
 * a call and point into the review, so they must not be kept beyond it. CheckFunctionalUnit does
 * more: it decides which checks run, in which order and on which state's deeds.
 */
#include "appraisal/review/records/ReviewIdentification.h"

#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "core/data/KXConsistList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/checks/FunctionalUnitChecks.h"
#include "appraisal/identification/checks/FunctionalUnitCurrency.h"
#include "appraisal/identification/checks/ValidationReset.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/land/LandRecords.h"
#include "appraisal/identification/land/LandValuationDocument.h"
#include "appraisal/identification/texts/AppraisedPropertyDescription.h"
#include "appraisal/identification/verification/IdentificationCadastreVerification.h"
#include "appraisal/identification/verification/LvCadastreVerification.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <memory>
#include <vector>

namespace {

// The title page; a root record without one answers every item with its empty value.
TKXDataObject& TitlePage(TKXReview& review) {
  // The record forms take the title page by reference, so there has to be some record to pass even
  // when the page is missing.
  TKXDataObject* titlePage = RootRecord(review, "Titulni strana");
  return titlePage ? *titlePage : review.GetRootData();
}

// The records come in the order of the object's methods, which matters to routines that read the
// first method only. The pointers are borrowed from the object.
std::vector<TKXDataObject*> MethodRecords(TKXObject& object) {
  std::vector<TKXDataObject*> records;
  for (std::uint16_t i = 0; i < object.MethodCount(); ++i) records.push_back(&object.GetMethod(i)->GetData());
  return records;
}

std::vector<TAppraisedObjectView> AppraisedObjects(TKXReview& review, bool future) {
  std::vector<TAppraisedObjectView> views;
  ForEachObject(review, future, [&](TKXObject& object) {
    views.push_back({SectionCodeOf(object), &object.GetData(), MethodRecords(object)});
  });
  return views;
}

// The identification may be null and is passed on as such, whereas the title page always refers to
// a record.
TAppraisedPropertyView AppraisedProperty(TKXReview& review) {
  return {TitlePage(review), RootRecord(review, "Listy vlastnictvi"), AppraisedObjects(review, false),
          AppraisedObjects(review, true)};
}

// The current-state objects as the land count and the verification read them.
std::vector<TAppraisalObjectView> AppraisalObjectViews(TKXReview& review) {
  std::vector<TAppraisalObjectView> objects;
  ForEachObject(review, false, [&](TKXObject& object) { objects.push_back({SectionCodeOf(object), MethodRecords(object)}); });
  return objects;
}

// A current-state object as the land records fill it.
class TReviewLandObject : public TLandValuationObject {
 public:
  // Keeps only a reference, so the object has to outlive this view.
  explicit TReviewLandObject(TKXObject& object) : object_(object) {}

  AnsiString SectionCode() const override { return SectionCodeOf(object_); }
  TKXDataObject& Data() override { return object_.GetData(); }
  std::vector<TKXDataObject*> MethodData() override { return MethodRecords(object_); }

 private:
  TKXObject& object_;
};

// The document as the land records fill it. The views live as long as this adapter.
class TReviewLandDocument : public TLandValuationDocument {
 public:
  explicit TReviewLandDocument(TKXReview& review) : review_(review) {}

  TKXDataObject& Root() override { return review_.GetRootData(); }

  // Each call creates new views, even for objects already seen; the earlier ones stay in views_
  // and their pointers remain valid.
  std::vector<TLandValuationObject*> Objects() override {
    std::vector<TLandValuationObject*> objects;
    ForEachObject(review_, false, [&](TKXObject& object) { objects.push_back(View(object)); });
    return objects;
  }

  // Null when the review could not make an object for the section; otherwise the new object is
  // wrapped just like the existing ones.
  TLandValuationObject* AppendObject(const char* sectionCode) override {
    TKXObject* object = AppendSectionObject(review_, sectionCode);
    return object ? View(*object) : nullptr;
  }

 private:
  TLandValuationObject* View(TKXObject& object) {
    views_.push_back(std::make_unique<TReviewLandObject>(object));
    return views_.back().get();
  }

  TKXReview& review_;
  // Owns all views handed out. They are held through unique_ptr because the vector may move its
  // elements as it grows, while the raw pointers given to the land routine must go on pointing to
  // the same views.
  std::vector<std::unique_ptr<TReviewLandObject>> views_;
};

}  // namespace

bool ResetIdentificationValidation(TKXReview& review, bool withManualMarks) {
  TKXDataObject* identification = RootRecord(review, "Listy vlastnictvi");
  // Without an identification there is nothing to reset, which counts as success; the || also
  // keeps the null pointer from being dereferenced.
  return !identification || ResetIdentificationValidation(*identification, withManualMarks);
}

// Covers the document's own identification and up to two in each inspection protocol. The calls
// inside pass a record and so reach the overload for a single identification, not this function
// again.
void ForgetUnknownPopulations(TKXReview& review) {
  TKXDataObject& root = review.GetRootData();
  if (TKXDataObject* identification = RootRecord(review, "Listy vlastnictvi")) ForgetUnknownPopulations(*identification);
  if (root.TestData("Protokoly") != dtList) return;
  ForEachRecord(root.GetList("Protokoly"), [](TKXDataObject* protocol) {
    // A protocol may hold either record, both or neither, so each is tested by itself.
    for (const char* item : {"IdentCasual", "IdentXML"})
      if (protocol->TestData(item) == dtDataObject)
        if (TKXDataObject* identification = protocol->GetDataObject(item)) ForgetUnknownPopulations(*identification);
  });
}

bool CheckFunctionalUnitDefinition(TKXReview& review, TKXList* lvs, std::uint16_t propertyType,
                                   TKXConsistList& consistList) {
  // The title page as the first argument selects the overload for records; passing the review here
  // would make the function call itself without end.
  return CheckFunctionalUnitDefinition(TitlePage(review), lvs, propertyType, consistList);
}

bool CheckFunctionalUnitConsistency(TKXReview& review, TKXDataObject& identification, TKXList* currentLvs,
                                    TKXConsistList& consistList) {
  return CheckFunctionalUnitConsistency(TitlePage(review), identification, currentLvs, consistList);
}

bool CheckFunctionalUnitLinks(TKXReview& review, TKXDataObject& identification, TKXList* futureLvs,
                              TKXConsistList& consistList) {
  return CheckFunctionalUnitLinks(TitlePage(review), identification, futureLvs, consistList);
}

// The findings of the checks gather in consistList, and the result is read from that list at the
// end. An error the caller's list held beforehand therefore also makes the result false.
bool CheckFunctionalUnit(TKXReview& review, TKXDataObject& identification, TKXConsistList& consistList,
                         TFcCheckProgress* progress, TFcCheckCaller caller) {
  TKXList* current = identification.GetList("Listy vlastnictvi");
  // The only early exit: with no current deed the remaining checks have nothing to work on.
  if (!current || current->GetCount() == 0) {
    consistList.AddError("Musí být vložen alespoň jeden list vlastnictví."_cp, "");
    return false;
  }
  // Repeated deed numbers are put right here rather than reported.
  TKXConsistList duplicates;
  // The duplicates go to a list of their own that is then dropped, so they neither reach the
  // caller nor turn IsError true further down. Renumbering comes before the other checks, which
  // thus see the corrected numbers.
  if (!CheckDuplicateLvIds(identification, current, duplicates)) RenumberLvIds(identification, current);

  TKXDataObject& titlePage = TitlePage(review);
  TKXList* future = identification.GetList("Listy vlastnictvi BS");
  // Either condition is enough: an appraisal of class 1 still counts as having a future state when
  // "IsZmenyVKN" is set.
  const bool futureState =
      BuildingStateClass(titlePage.GetDword("Typ stavby")) != 1 || identification.GetBool("IsZmenyVKN");
  // The future deeds are used only when both conditions hold; a protocol has its definition
  // checked on the current deeds even where a future state exists.
  TKXList* defined = futureState && caller == TFcCheckCaller::identificationPage ? future : current;
  // The return values of these checks are not needed, because each one reports into consistList.
  // An error in the definition does not stop the next check, so one run can list the findings of
  // several.
  CheckFunctionalUnitDefinition(titlePage, defined, titlePage.GetWord("Typ nemovitosti"), consistList);
  CheckFunctionalUnitConsistency(titlePage, identification, current, consistList);
  if (futureState) CheckFunctionalUnitLinks(titlePage, identification, future, consistList);
  // Runs only while the list is free of errors, so its place after the definition, consistency and
  // link checks matters.
  if (!consistList.IsError()) CheckFunctionalUnitCurrency(identification, current, consistList, progress);
  // Only one state's unregistered properties are looked at. With a future state whose
  // "IsNeregistrovane BS" is not set, the current ones are not checked instead.
  if (futureState) {
    if (identification.GetBool("IsNeregistrovane BS"))
      CheckUnregisteredProperties(identification.GetList("Neregistrovane BS"), consistList);
  } else if (identification.GetBool("IsNeregistrovane")) {
    CheckUnregisteredProperties(identification.GetList("Neregistrovane"), consistList);
  }
  return !consistList.IsError();
}

void DescribeAppraisedBuilding(TKXReview& review, AnsiString& houseNumbers, AnsiString& buildingNumber,
                               AnsiString& units, TKXFraction& share) {
  // The view is a temporary that lasts until the call returns; the results come back through the
  // reference parameters.
  DescribeAppraisedBuilding(AppraisedProperty(review), houseNumbers, buildingNumber, units, share);
}

void DescribeAppraisedBuildingHb(TKXReview& review, AnsiString& houseNumbers, AnsiString& buildingNumber,
                                 AnsiString& units, TKXFraction& share, bool& sameLv) {
  DescribeAppraisedBuildingHb(AppraisedProperty(review), houseNumbers, buildingNumber, units, share, sameLv);
}

void AppraisedBuildingNumbers(TKXReview& review, AnsiString& text) {
  AppraisedBuildingNumbers(AppraisedProperty(review), text);
}

std::uint16_t CountLandMethodParcels(TKXReview* review) {
  if (!review) return 0;
  const std::vector<TAppraisalObjectView> objects = AppraisalObjectViews(*review);
  // The record form takes the address of the local vector, which lives until the count is
  // returned.
  return CountLandMethodParcels(&objects);
}

bool ValidateIdentificationInCadastre(TKXReview& review, std::vector<AnsiString>& messages) {
  const std::vector<TAppraisalObjectView> objects = AppraisalObjectViews(review);
  return ValidateIdentificationInCadastre(review.GetRootData(), &objects, messages);
}

bool ValidateProtocolIdentificationInCadastre(TKXReview& review, std::vector<AnsiString>& messages,
                                              TKXDataObject& identification) {
  // The identification comes from the protocol, but the objects it is compared with are still
  // those of the appraisal.
  const std::vector<TAppraisalObjectView> objects = AppraisalObjectViews(review);
  return ValidateProtocolIdentificationInCadastre(review.GetRootData(), &objects, messages, identification);
}

bool ValidateLvInCadastre(TKXReview& review, TKXDataObject& deed, std::vector<AnsiString>& messages, bool checkUnits) {
  const std::vector<TAppraisalObjectView> objects = AppraisalObjectViews(review);
  // The fixed arguments are the settings of the one-deed dialog; the caller decides only whether
  // units are checked.
  return ValidateLvInCadastre(review.GetRootData(), &objects, deed, 1, messages, false, TOwnerRule::always, checkUnits);
}

bool CollectManualItems(TKXReview& review, std::vector<AnsiString>& messages) {
  return CollectManualItems(review.GetRootData(), messages);
}

void FillLandValuationFromLv(TKXReview* review) {
  if (!review) return;
  // Has to live through the whole call, since it owns every view the land routine receives,
  // including those of objects appended on the way.
  TReviewLandDocument document(*review);
  FillLandValuationFromLv(&document);
}
