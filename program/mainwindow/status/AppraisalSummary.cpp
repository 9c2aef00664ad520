/*
 * Fills the status-bar summary in a fixed order: the report data is prepared, the areas of the
 * objects are summed into the root record, and the values are then read back from the root's
 * recapitulation. The property kind picks the building or the land routine, and the building class
 * picks the state suffix of the keys, " SS" or " BS". Class 3 carries both states, with SS in slot
 * 0 and BS in slot 1 of the two-element members. A key without a real number reaches the summary
 * as NaN.
 */
#include "AppraisalSummary.h"

#include "program/reportoutput/StatusSummary.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <initializer_list>
#include <memory>

namespace {

// The value at the path, NaN when the record has no real number there.
double Number(TKXDataObject& data, const char* path) {
  return data.TestData(path) == dtDouble ? data.GetDouble(path) : KX_NaN;
}

double Recap(TKXDataObject& root, const char* key) { return Number(root, (std::string("Rekapitulace.") + key).c_str()); }

bool TakesPart(TKXObject& object, std::uint32_t partFilter, bool partDivision) {
  return !partDivision || partFilter == kAllPartsFilter || object.GetData().GetDword("Part index") == partFilter;
}

// The data of the object's only method when it is of the section; null otherwise.
TKXDataObject* SoleMethodData(TKXObject& object, const char* sectionCode) {
  // The count is tested first, so GetMethod(0) is reached only where a method exists. An object
  // with two or more methods gives null and adds no area.
  if (object.MethodCount() != 1 || SectionCodeOf(object) != sectionCode) return nullptr;
  return &object.GetMethod(0)->GetData();
}

void Request(TStatusSummary& summary, std::initializer_list<int> members) {
  // Starts from an empty set, so members requested for an earlier appraisal do not linger.
  summary.requested = 0;
  for (int member : members) summary.Request(member);
}

// Kinds 1001, 1002 and 1004.
void SummariseBuilding(TStatusSummary& summary, TKXDataObject& root, int buildingClass, bool unit) {
  const char* suffix = buildingClass == 1 ? " SS" : " BS";
  auto value = [&](const char* key, const char* ending) { return Recap(root, (std::string(key) + ending).c_str()); };
  // A unit leaves out member 9; classes 2 and 3 add member 7, the Roz value filled further down.
  if (buildingClass == 1) {
    Request(summary, unit ? std::initializer_list<int>{6, 8, 19, 20, 21, 22} : std::initializer_list<int>{6, 8, 9, 19, 20, 21, 22});
  } else {
    Request(summary, unit ? std::initializer_list<int>{6, 7, 8, 19, 20, 21, 22}
                          : std::initializer_list<int>{6, 7, 8, 9, 19, 20, 21, 22});
  }
  summary.twoStates = buildingClass == 3;
  // Slot 0 takes the single state of classes 1 and 2, but SS for class 3, whose BS values go to
  // slot 1. So "Reprodukcni BS" lands in Repro[0] for class 2 and in Repro[1] for class 3.
  const char* first = buildingClass == 3 ? " SS" : suffix;
  summary.Repro[0] = value("Reprodukcni", first);
  summary.OCS[0] = value("Obvykla cena", first);
  summary.PH[0] = value("Porovnavaci", first);
  summary.Vynos[0] = value("Vynosova", first);
  summary.VHcelk[0] = Recap(root, unit && buildingClass == 2 ? "Vecna celkem BS" : "Vecna celkem SS");
  if (buildingClass != 1) {
    summary.Roz = Recap(root, "Rozestavenost");
    summary.VHcelk[1] = Recap(root, "Vecna celkem BS");
  }
  if (buildingClass == 3) {
    summary.Repro[1] = value("Reprodukcni", " BS");
    summary.OCS[1] = value("Obvykla cena", " BS");
    summary.PH[1] = value("Porovnavaci", " BS");
    summary.Vynos[1] = value("Vynosova", " BS");
  }
  // Both are sums that SumRecapitulationAreas writes into the root, so it has to run before this
  // routine.
  summary.ZapP = Recap(root, "ZapocitatelnaPlocha");
  summary.ZapUP = Recap(root, "UzitnaPlocha");
}

void SummariseLand(TStatusSummary& summary, TKXDataObject& root, int buildingClass) {
  // The caller keeps class 2 away, so what is not class 3 is filled with SS values alone.
  const bool twoStates = buildingClass == 3;
  Request(summary, twoStates ? std::initializer_list<int>{9, 19, 22, 30, 31} : std::initializer_list<int>{19, 22, 30, 31});
  summary.twoStates = twoStates;
  summary.OCS[0] = Recap(root, "Obvykla cena SS");
  summary.HodnotaPoz[0] = Recap(root, "Vecna poz SS");
  summary.Plocha = Recap(root, "Plocha pozemku");
  summary.VHcelk[0] = Recap(root, "Vecna prisl SS");
  if (twoStates) {
    summary.OCS[1] = Recap(root, "Obvykla cena BS");
    summary.HodnotaPoz[1] = Recap(root, "Vecna poz BS");
    summary.VHcelk[1] = Recap(root, "Vecna prisl BS");
  }
}

}  // namespace

void SumRecapitulationAreas(TKXReview& review, TKXDataObject& root, std::int16_t propertyType, bool futureObjects,
                            std::uint32_t partFilter, bool partDivision) {
  const bool unit = PropertySubjectCode(propertyType) == psUnit;
  const bool everyBuilding = HasUnitOverview(root);
  const bool everyLand = IsPartwiseLand(root);
  double floor = 0, residential = 0, nonResidential = 0, counted = 0, land = 0;
  bool firstBuilding = true, firstLand = true;
  ForEachObject(review, futureObjects, [&](TKXObject& object) {
    if (!TakesPart(object, partFilter, partDivision)) return;
    if (TKXDataObject* data = SoleMethodData(object, "SG_OBJEKTY")) {
      // The first building that takes part uses up the flag, even when it has no area. With
      // buildings of 80 and 120 m2 and no unit overview, 80 counts and 120 is passed over.
      if (!everyBuilding && !firstBuilding) return;
      firstBuilding = false;
      object.TotalValue();
      if (unit) {
        floor += Number(*data, "Podlahova plocha");
      } else {
        residential += Number(*data, "PP obytna");
        nonResidential += Number(*data, "PP nebytova");
      }
      // A missing number is NaN and would turn the whole sum into NaN, so such an object is left
      // out of it.
      if (const double area = Number(*data, "Zapocitatelna plocha"); !is_NaN(area)) counted += area;
    } else if (TKXDataObject* data = SoleMethodData(object, "SG_POZEMKY")) {
      if (!everyLand && !firstLand) return;
      firstLand = false;
      object.TotalValue();
      if (const double area = Number(*data, "Plocha celkem"); !is_NaN(area)) land += area;
    }
  });
  // Written even when no object took part, so sums from an earlier run are replaced by 0.
  root.SetDouble("Rekapitulace.UzitnaPlocha", unit ? floor : residential + nonResidential);
  root.SetDouble("Rekapitulace.ZapocitatelnaPlocha", counted);
  root.SetDouble("Rekapitulace.Plocha pozemku", land);
}

void SummariseAppraisal(TStatusSummary& summary, TKXReview& review) {
  // Keeps the object PrepareReportData returns until the summary is filled, then deletes it. The
  // preparation comes before any value is read from the root.
  std::unique_ptr<TKXBasic> prepared(review.PrepareReportData());
  summary.shown = 0;
  TKXDataObject& root = review.GetRootData();
  const int buildingClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
  const std::int16_t propertyType = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  const std::uint16_t kind = PropertyKindCode(propertyType);
  // Future objects are asked for in class 3 alone. With kAllPartsFilter the part division makes no
  // difference here.
  SumRecapitulationAreas(review, root, propertyType, buildingClass == 3, kAllPartsFilter, review.HasPartDivision());
  switch (kind) {
    case pkBuilding:
    case pkCommercial: SummariseBuilding(summary, root, buildingClass, false); break;
    case pkUnit: SummariseBuilding(summary, root, buildingClass, true); break;
    case pkLand:
      // For class 2 the areas in the root are already updated by now; just the summary's values
      // are left alone.
      if (buildingClass != 2) SummariseLand(summary, root, buildingClass);
      break;
    default: break;
  }
}
