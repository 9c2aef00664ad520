/*
 * Decides which objects take part in a report. The property type gives each section a budget, the
 * title page's method switches may set some budgets to 0, and each state's list is then walked in
 * order, an object being active as long as its section's budget lasts. The flags set here are the
 * ones the recapitulation's sums test.
 */
#include "appraisal/review/recapitulation/ObjectBudgets.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"

namespace {

constexpr int kAny = -1;

TObjectBudgets CurrentBudgets(TKXDataObject& root) {
  const auto type = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  const std::uint32_t group = PropertyTypeGroup(type);
  TObjectBudgets budgets;
  if (group == 6 || group == 15 || group == 16) {
    // The order is buildings, land, yield, comparison, other, so these types take land only.
    budgets = {0, (type == 161 || type == 165) ? kAny : 1, 0, 0, 0};
  } else if (type == 84) {
    // Tested before the groups below, so type 84 takes land only even if its group is among them.
    budgets = {0, kAny, 0, 0, 0};
  } else if (group == 8 || group == 12 || group == 17) {
    // Land, yield and comparison keep their default of 1 unless a test below lifts it.
    budgets.buildings = kAny;
    budgets.other = group == 12 ? kAny : 0;
    if (root.GetByte("Titulni strana.Druh casti") != 0) budgets.land = budgets.yield = budgets.comparison = kAny;
    if (type == 171 || type == 172) budgets.yield = budgets.comparison = kAny;
  }
  return budgets;
}

// Takes one object from the budget; false when it is spent.
bool Take(int& budget) {
  if (budget == 0) return false;
  // A negative budget is not counted down and so does not run out; a budget of 1 serves the first
  // object and refuses the next.
  if (budget > 0) --budget;
  return true;
}

// Returns a pointer so that Take counts down the budget itself; null means that the section is not
// limited in this state.
int* BudgetOf(TObjectBudgets& budgets, const TKXString& section, bool future) {
  if (section == "SG_OBJEKTY") return &budgets.buildings;
  if (section == "SG_VYNOSY") return &budgets.yield;
  if (section == "SG_POROVNANI") return &budgets.comparison;
  if (section == "SG_POZEMKY") return &budgets.land;
  if (section == "SG_OSTATNI" && !future) return &budgets.other;
  return nullptr;
}

// The budgets come by value because the walk spends them. An object takes from its budget whether
// or not it is used.
void Apply(TRecapObjects& objects, TObjectBudgets budgets, bool future) {
  for (TRecapObjectView& object : objects) {
    TKXDataObject& data = *object.data;
    // Set before the budget lookup, so objects of unlimited sections stay active after the
    // continue.
    data.SetBool("Is active", true);
    int* budget = BudgetOf(budgets, object.sectionCode, future);
    if (!budget) continue;
    const bool taken = Take(*budget);
    data.SetBool("Is active", taken);
    if (taken && !future && object.sectionCode == "SG_POZEMKY") data.SetBool("Is used", true);
  }
}

}  // namespace

std::array<TObjectBudgets, 2> ObjectBudgetsOf(TKXDataObject& root) {
  std::array<TObjectBudgets, 2> budgets{CurrentBudgets(root), CurrentBudgets(root)};
  const bool switches =
      BankHasTrait(TBankTrait::MethodsChosenPerState, std::uint16_t(root.GetDword("Titulni strana.Metodika"))) &&
      root.GetByte("Druh odhadu") == 0;
  if (!switches) return budgets;
  // A switch can only take a method away; one that is on leaves the property type's budget as it
  // is.
  if (!root.GetBool("Titulni strana.IsVynosovaMetodaSS")) budgets[0].yield = 0;
  if (!root.GetBool("Titulni strana.IsPorovnavaciMetodaSS")) budgets[0].comparison = 0;
  if (!root.GetBool("Titulni strana.IsVynosovaMetodaBS")) budgets[1].yield = 0;
  if (!root.GetBool("Titulni strana.IsPorovnavaciMetodaBS")) budgets[1].comparison = 0;
  return budgets;
}

void ApplyObjectBudgets(TRecapAppraisal& appraisal) {
  const std::array<TObjectBudgets, 2> budgets = ObjectBudgetsOf(appraisal.root);
  Apply(appraisal.objects, budgets[0], false);
  if (BuildingStateClass(appraisal.root.GetDword("Titulni strana.Typ stavby")) == 3) {
    Apply(appraisal.futureObjects, budgets[1], true);
    return;
  }
  for (TRecapObjectView& object : appraisal.futureObjects) object.data->SetBool("Is active", false);
}
