/*
 * Turns the used and active objects of an appraisal into export records, one state after the
 * other. The section code of an object decides which builder makes its record and which target
 * list takes it over. The current state is walked for every appraisal, the future one only for
 * state class 3, and the land area is summed along the way. A walk can end early; the records
 * appended until then stay in the target, so the caller has to heed the result.
 */
#include "services/xmlexport/appraisal/ExportObjectsAndMethods.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/cost/CostMethodComputation.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/review/model/Posudek.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"

#include <cstring>

namespace {

// The three lists run into one target list in this order, and the flag tells the builder which
// state each line is for. A missing overview adds nothing.
void AppendOverviewLines(TKXDataObject* overview, bool futureState, TKXList* target) {
  if (!overview) return;
  for (const char* list : {"Byty", "Nebyty", "Garaze"})
    ForEachListRecord(overview->GetList(list), [&](TKXDataClassObject& line) {
      AppendExportRecord(target, BuildUnitOverviewItem(line, futureState));
    });
}

void ExportUnitsOverview(const AppraisalExportContext& context) {
  if (context.propertyType != 173 && context.propertyType != 174) return;
  AppendOverviewLines(context.data->GetDataObject("Prehled jednotek"), false,
                      context.target->GetList("PrehledJednotekSS"));
  if (context.stateClass == 1) return;
  // Only state class 3 has an overview of its own for the future state. Class 2, for example,
  // sends "Prehled jednotek" to both targets, the second time built as future state.
  const char* future = context.stateClass == 3 ? "Prehled jednotek BS" : "Prehled jednotek";
  AppendOverviewLines(context.data->GetDataObject(future), true, context.target->GetList("PrehledJednotekBS"));
}

bool IsUnitTypeProperty(const AppraisalExportContext& context) {
  return context.propertyTypeGroup == 2 || context.propertyTypeGroup == 3 || context.propertyType == 83 ||
         context.propertyType == 85;
}

// An object without a section, or whose section has no code, matches nothing and so ends up in no
// list.
bool IsSectionCode(TKXObject& object, const char* code) {
  return object.GetSection() && object.GetSection()->code && std::strcmp(object.GetSection()->code, code) == 0;
}

// The lists of one state in the export object.
struct StateTargets {
  const char* cost;
  const char* comparison;
  const char* yield;
  // Also keeps land out of the future state and picks the state in which the lead unit of a house
  // is sought.
  bool future;
};

// kEndExport passes up through every caller and stops the whole export, not just the current
// object.
enum class ObjectWalk { kGoOn, kEndExport };

// A unit of the HS group brings the record of its house: every unit of a single unit, within a
// set of units (83, 85) only the one that first introduces its house on the title deeds.
ObjectWalk AppendUnitHouse(const AppraisalExportContext& context, TKXObject& object, TKXList* buildings, bool future) {
  TKXMethod* method = FirstMethodOfObject(object);
  if (!method) return ObjectWalk::kEndExport;
  const bool set = context.propertyType == 83 || context.propertyType == 85;
  // Three units of one house in a set bring one house record, carried by the lead unit. For a
  // single unit the lead test is not even made.
  if (!set || IsLeadUnitOfBuilding(*context.data, &method->GetData(), future))
    AppendExportRecord(buildings, BuildUnitBuildingRecord(*context.data, object, 0));
  return ObjectWalk::kGoOn;
}

// Appends at most one record, or two for a unit that brings its house. An object of another
// section, or land in the future state, gives none and the walk simply goes on.
ObjectWalk ExportValuedObject(const AppraisalExportContext& context, TKXObject& object, const StateTargets& state,
                              double& landTotal) {
  TKXDataObject* cost = context.target->GetDataObject(state.cost);
  if (IsSectionCode(object, "SG_OBJEKTY")) {
    // The same section holds houses and units; the property type of the whole appraisal, not the
    // object, decides which record is built.
    if (!IsUnitTypeProperty(context)) {
      AppendExportRecord(cost->GetList("Stavby"), BuildCostBuildingRecord(*context.data, object, 0));
      return ObjectWalk::kGoOn;
    }
    // The unit is appended before its house is looked at, so it is already in the list when a
    // missing method ends the export.
    AppendExportRecord(cost->GetList("Jednotky"), BuildCostUnitRecord(object, 0));
    if (GroupHasTrait(TBankTrait::UnitHouseInXml, std::uint32_t(context.methodologyGroup)))
      return AppendUnitHouse(context, object, cost->GetList("Stavby"), state.future);
  } else if (IsSectionCode(object, "SG_OSTATNI")) {
    AppendExportRecord(cost->GetList("OstatniStavby"), BuildOtherStructureRecord(object, 0));
  } else if (IsSectionCode(object, "SG_PRISLUSENSTVI")) {
    AppendExportRecord(cost->GetList("PrislusenstviStavby"), BuildOtherStructureRecord(object, 0));
  } else if (IsSectionCode(object, "SG_POROVNANI")) {
    AppendExportRecord(context.target->GetList(state.comparison), BuildComparisonRecord(object, 0));
  } else if (IsSectionCode(object, "SG_VYNOSY")) {
    AppendExportRecord(context.target->GetList(state.yield), BuildYieldRecord(object, 0));
  } else if (IsSectionCode(object, "SG_POZEMKY") && !state.future) {
    // A land object without method gives no record and adds no area.
    if (auto land = BuildLandRecord(object, *context.appraisal)) {
      // The area is read before the record is moved into the list, since the pointer is empty
      // afterwards.
      landTotal += land->GetDouble("VymeraPozemku");
      AppendExportRecord(context.target->GetList("Pozemky"), std::move(land));
    }
  }
  return ObjectWalk::kGoOn;
}

ObjectWalk ExportStateObjects(const AppraisalExportContext& context, const StateTargets& state, double& landTotal) {
  TKXList* objects = context.appraisal->Objects(state.future);
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i));
    // Both flags are needed: an object that is used but not active, or the reverse, is passed
    // over, and its missing method cannot end the export.
    if (!object || !object->GetData().GetBool("Is used") || !object->GetData().GetBool("Is active")) continue;
    if (ExportValuedObject(context, *object, state, landTotal) == ObjectWalk::kEndExport) return ObjectWalk::kEndExport;
  }
  return ObjectWalk::kGoOn;
}

}  // namespace

bool ExportObjectsAndMethods(const AppraisalExportContext& context) {
  ExportUnitsOverview(context);
  double landTotal = 0;
  const StateTargets current = {"VecnaHodnotaSS", "PorovnavaciHodnotaSS", "VynosovaHodnotaSS", false};
  if (ExportStateObjects(context, current, landTotal) == ObjectWalk::kEndExport) return false;
  // Written between the two walks. The future walk gets the same variable but adds no land, so the
  // total is already final; when the first walk ends early it is not written.
  context.target->SetDouble("VymeraPozemkuCelkem", landTotal);
  if (context.stateClass != 3) return true;
  const StateTargets future = {"VecnaHodnotaBS", "PorovnavaciHodnotaBS", "VynosovaHodnotaBS", true};
  return ExportStateObjects(context, future, landTotal) == ObjectWalk::kGoOn;
}
