/*
 * Sums the values of the appraisal's objects into recapitulation rows, one row for the current and
 * one for the future state of each part. For a row, the objects of a section are filtered, one
 * method of each is read, the sums are added to the row's items and the row totals follow; totals
 * over the rows come last. The sums trust the "Is used" and "Is active" flags, so
 * ApplyObjectBudgets has to run before them.
 */
#include "appraisal/review/recapitulation/Recapitulation.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

// Also serves as a key: saved rows are found again by part name, so a changed text would no longer
// match the rows saved under the old one.
const char* const kUndividedPartName = "Bez rozlišení částí"_cp;

namespace {

// A Double item of the record; NaN when the record lacks it.
double DoubleItem(TKXDataObject* record, const char* name) {
  // An item of another type counts as missing too.
  if (!record || record->TestData(name) != dtDouble) return KX_NaN;
  return record->GetDouble(name);
}

// The completed or the as-built value, read only when the record holds the tested item.
double PairValue(TKXDataObject* record, const char* tested, const char* completedName, const char* asBuiltName,
                 bool completed) {
  // Both items must be present: a completed land price "OCB" is ignored when the record has no
  // "OC".
  if (!record || record->TestData(tested) != dtDouble) return KX_NaN;
  return DoubleItem(record, completed ? completedName : asBuiltName);
}

void Add(double& sum, double value) {
  // One NaN would spoil the whole sum, so missing values are passed over.
  if (!is_NaN(value)) sum += value;
}

// Adds instead of overwriting because several sections share an item: "Reprodukcni hodnota ost
// poj" collects from other buildings, accessories and land.
void AddInto(TKXDataObject& row, const char* item, double value) {
  const double present = row.GetDouble(item);
  row.SetDouble(item, is_NaN(present) ? value : present + value);
}

// Without partOnly the part id is not looked at and objects of all parts count.
bool IsCounted(const TRecapObjectView& object, std::uint32_t partId, const char* sectionCode, bool partOnly) {
  TKXDataObject& data = *object.data;
  return data.GetBool("Is used") && data.GetBool("Is active") && object.sectionCode == sectionCode &&
         (!partOnly || data.GetDword("Part index") == partId);
}

// The one method whose values the object contributes: its only method, or its only counting
// one; null when several count, which leaves the value ambiguous.
const TRecapMethodView* ValuedMethod(const TRecapObjectView& object) {
  // A sole method is taken without asking whether it takes part. With several, exactly one must
  // take part; none gives null just as two do.
  if (object.methods.size() == 1) return &object.methods.front();
  const TRecapMethodView* found = nullptr;
  for (const TRecapMethodView& method : object.methods) {
    if (!method.takesPart) continue;
    if (found) return nullptr;
    found = &method;
  }
  return found;
}

// The meaning of a slot depends on the section, so SumMethod and WriteSection have to agree on it.
// Slot a holds the section's main value in each case, and SumSectionValues returns it.
struct SectionSums {
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
};

void SumMethod(const TRecapMethodView& method, const TKXString& section, bool completed, SectionSums& sums) {
  if (section == "SG_OBJEKTY" || section == "SG_OSTATNI" || section == "SG_PRISLUSENSTVI") {
    Add(sums.a, PairValue(method.results, "VHB", "VHB", "VHS", completed));
    Add(sums.b, PairValue(method.results, "RCB", "RCB", "RCS", completed));
    // Only buildings carry budgets; c takes each budget, d only those flagged "IsRozpocet", so a
    // flagged budget is in both.
    if (section != "SG_OBJEKTY") return;
    const double budget = DoubleItem(method.data, "Rozpocet");
    Add(sums.c, budget);
    if (method.data && method.data->TestData("IsRozpocet") == dtBool && method.data->GetBool("IsRozpocet"))
      Add(sums.d, budget);
  } else if (section == "SG_POZEMKY") {
    // The land counts with the value its method gives it, its price rounded to thousands, so
    // that the approach's total is the sum of the values the recapitulation prints.
    const double price = PairValue(method.results, "OC", "OCB", "OC", completed);
    // A missing price bypasses the rounding and is then skipped by Add. Each object is rounded by
    // itself, before summing.
    Add(sums.a, is_NaN(price) ? price : RoundByStep3(price));
    // These three come from the method's data, while the price above comes from its results.
    Add(sums.e, PairValue(method.data, "RCJ", "RCJB", "RCJ", completed));
    Add(sums.f, PairValue(method.data, "RCO", "RCOB", "RCO", completed));
    Add(sums.g, PairValue(method.data, "VHO", "VHOB", "VHO", completed));
  } else if (section == "SG_VYNOSY") {
    // Yield, like comparison below, has no as-built value, so a state that counts as-built values
    // gets 0 from it.
    if (completed) Add(sums.a, DoubleItem(method.data, "Cena"));
  } else if (section == "SG_POROVNANI") {
    if (completed && method.results) Add(sums.a, DoubleItem(method.results, "Cena"));
  }
}

void WriteSection(TKXDataObject& row, const TKXString& section, const SectionSums& sums) {
  if (section == "SG_OBJEKTY") {
    AddInto(row, "Investice", sums.c);
    AddInto(row, "Naklady na opravu", sums.d);
    AddInto(row, "Vecna hodnota stavby", sums.a);
    AddInto(row, "Reprodukcni hodnota stavby", sums.b);
  } else if (section == "SG_OSTATNI") {
    AddInto(row, "Vecna hodnota ostatni", sums.a);
    AddInto(row, "Reprodukcni hodnota ostatni", sums.b);
    AddInto(row, "Reprodukcni hodnota ost poj", sums.b);
  } else if (section == "SG_PRISLUSENSTVI") {
    AddInto(row, "Vecna hodnota prislusenstvi", sums.a);
    AddInto(row, "Reprodukcni hodnota prislusenstvi", sums.b);
    AddInto(row, "Reprodukcni hodnota ost poj", sums.b);
  } else if (section == "SG_POZEMKY") {
    AddInto(row, "Hodnota pozemku", sums.a);
    // The land's further values go into the accessories' items, which can therefore be filled even
    // where no accessory objects are summed.
    AddInto(row, "Vecna hodnota prislusenstvi", sums.g);
    AddInto(row, "Reprodukcni hodnota prislusenstvi", sums.f);
    AddInto(row, "Reprodukcni hodnota ost poj", sums.e);
  } else if (section == "SG_VYNOSY") {
    AddInto(row, "Vynosova hodnota", sums.a);
  } else if (section == "SG_POROVNANI") {
    AddInto(row, "Porovnavaci hodnota", sums.a);
  }
}

std::uint8_t StateClassOf(TKXDataObject& root) {
  return BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
}

std::int16_t PropertyTypeOf(TKXDataObject& root) {
  return std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
}

std::uint32_t PropertyGroupOf(TKXDataObject& root) { return PropertyTypeGroup(PropertyTypeOf(root)); }

// The objects whose buildings serve the state, and whether their completed values count.
struct StateSource {
  // Null when the state has no buildings of its own to show; its row then stays at zeros.
  const TRecapObjects* buildings = nullptr;
  bool completed = true;
};

// For state class 2 the same objects serve both states, as-built values for the current one and
// completed values for the future one. Class 3 has its own future objects, and class 1 has no
// future state.
StateSource SourceOf(TRecapAppraisal& appraisal, std::uint8_t stateClass, bool future) {
  if (!future) return {&appraisal.objects, stateClass != 2};
  if (stateClass == 1) return {};
  return {stateClass == 3 ? &appraisal.futureObjects : &appraisal.objects, true};
}

// Every value item of a row starts at 0, so that a state with nothing to sum shows zeros.
void ZeroValues(TKXDataObject& row) {
  // ComputeRowTotals relies on this as well: an item left empty would make the totals that include
  // it NaN.
  for (const char* item : kRecapRowValueItems) row.SetDouble(item, 0.0);
}

void ComputeRowTotals(TKXDataObject& row) {
  auto value = [&](const char* item) { return row.GetDouble(item); };
  // Comes first because the next total reads this item back. With land 500, other 100, accessories
  // 50 and building 2000, it gives 150 and then "Vecna hodnota" 2650.
  row.SetDouble("Vecna hodnota ostatni stavby", value("Vecna hodnota ostatni") + value("Vecna hodnota prislusenstvi"));
  row.SetDouble("Vecna hodnota",
                value("Hodnota pozemku") + value("Vecna hodnota ostatni stavby") + value("Vecna hodnota stavby"));
  row.SetDouble("Reprodukcni hodnota ostatni stavby",
                value("Reprodukcni hodnota ostatni") + value("Reprodukcni hodnota prislusenstvi"));
  row.SetDouble("Reprodukcni hodnota",
                value("Reprodukcni hodnota ostatni stavby") + value("Reprodukcni hodnota stavby"));
  row.SetDouble("Reprodukcni hodnota poj", value("Reprodukcni hodnota stavby") + value("Reprodukcni hodnota ost poj"));
}

}  // namespace

// Returns what this call summed, not what the row's item holds afterwards, which may include
// earlier calls.
double SumSectionValues(const TRecapObjects& objects, std::uint32_t partId, TKXDataObject& row,
                        const char* sectionCode, bool partOnly, bool completed, std::vector<TKXString>* skipped) {
  SectionSums sums;
  const TKXString section(sectionCode);
  for (const TRecapObjectView& object : objects) {
    if (!IsCounted(object, partId, sectionCode, partOnly)) continue;
    const TRecapMethodView* method = ValuedMethod(object);
    if (method) {
      // The method's values are chosen here once per object, so an object never contributes two
      // methods to one sum.
      SumMethod(*method, section, completed, sums);
    } else if (skipped && !object.methods.empty()) {
      // The object has methods but no single one to value it by, so its name is noted instead of a
      // guess being added. Each call notes it anew, so the list can hold a name repeatedly.
      skipped->push_back(object.data->GetString("Name"));
    }
  }
  WriteSection(row, section, sums);
  return sums.a;
}

void BuildRecapitulationRow(TKXDataObject& row, TRecapAppraisal& appraisal, TKXDataObject* part,
                            std::uint8_t stateClass, bool future,
                            const std::vector<std::unique_ptr<TKXDataClassObject>>* savedRows) {
  // Without a part this id is not compared, as partOnly is then false.
  std::uint32_t partId = 0xFFFFFFFF;
  if (part) {
    row.SetString("Nazev casti", part->GetString("Nazev casti"));
    partId = part->GetDword("Id casti");
  }
  ZeroValues(row);
  const StateSource source = SourceOf(appraisal, stateClass, future);
  if (source.buildings) {
    const bool partOnly = part != nullptr;
    std::vector<TKXString>* skipped = &appraisal.skippedObjects;
    // Land is read from the current objects even for the future state, which takes its completed
    // price; future land objects are not summed.
    SumSectionValues(appraisal.objects, partId, row, "SG_POZEMKY", partOnly, future, skipped);
    SumSectionValues(*source.buildings, partId, row, "SG_OBJEKTY", partOnly, source.completed, skipped);
    // Separate other buildings and accessories are summed for property group 12 only.
    if (PropertyGroupOf(appraisal.root) == 12) {
      SumSectionValues(*source.buildings, partId, row, "SG_OSTATNI", partOnly, source.completed, skipped);
      SumSectionValues(*source.buildings, partId, row, "SG_PRISLUSENSTVI", partOnly, source.completed, skipped);
    }
    SumSectionValues(*source.buildings, partId, row, "SG_VYNOSY", partOnly, source.completed, skipped);
    SumSectionValues(*source.buildings, partId, row, "SG_POROVNANI", partOnly, source.completed, skipped);
  }
  // Has to follow the section sums, since it reads the items they fill.
  ComputeRowTotals(row);
  if (!savedRows) return;
  // The usual price is not computed here but carried over from the earlier row of the same name; a
  // renamed part finds none.
  if (TKXDataClassObject* saved = FindPartRowByName(*savedRows, row.GetString("Nazev casti")))
    row.SetDouble("Obvykla cena", saved->GetDouble("Obvykla cena"));
}

TKXDataObject* FindPartEntry(TKXList* parts, std::uint32_t partId) {
  TKXDataObject* found = nullptr;
  ForEachRow(parts, [&](TKXDataObject& part) {
    // The walk goes on after a hit, so the test of found keeps the first entry when ids repeat.
    if (!found && part.GetDword("Id casti") == partId) found = &part;
  });
  return found;
}

// The row stays owned by the vector, so the pointer must not outlive it.
TKXDataClassObject* FindPartRowByName(const std::vector<std::unique_ptr<TKXDataClassObject>>& rows,
                                      const TKXString& name) {
  for (const auto& row : rows)
    if (row->GetString("Nazev casti") == name) return row.get();
  return nullptr;
}

void ComputePartValues(TKXDataObject& part, const TRecapObjects& objects, bool partOnly, bool future,
                       TRecapAppraisal& appraisal) {
  const std::uint32_t partId = partOnly ? part.GetDword("Id casti") : kAllPartsId;
  double area = 0.0;
  for (const TRecapObjectView& object : objects) {
    if (!IsCounted(object, partId, "SG_OBJEKTY", partOnly) || object.methods.empty()) continue;
    // The area is read from the first method, not from the one chosen for the value.
    Add(area, DoubleItem(object.methods.front().data, "Zapocitatelna plocha"));
  }
  // A temporary row lets the part reuse the section sums without touching the recapitulation.
  TKXDataClassObject row(&DC_REKAPITULACE_ITEM);
  ZeroValues(row);
  const StateSource source = SourceOf(appraisal, StateClassOf(appraisal.root), future);
  if (source.buildings) {
    SumSectionValues(*source.buildings, partId, row, "SG_VYNOSY", partOnly, source.completed);
    SumSectionValues(*source.buildings, partId, row, "SG_POROVNANI", partOnly, source.completed);
  }
  // Stands outside the test above, so a part gets its land value even in a state without
  // buildings.
  SumSectionValues(appraisal.objects, partId, row, "SG_POZEMKY", partOnly, future);
  // Only the land sum has written this item here, as the accessories section is not summed for a
  // part.
  part.SetDouble("Ostatni stavby", row.GetDouble("Vecna hodnota prislusenstvi"));
  part.SetDouble("Plocha jednotek", area);
  part.SetDouble("Vynosova hodnota", row.GetDouble("Vynosova hodnota"));
  part.SetDouble("Porovnavaci hodnota", row.GetDouble("Porovnavaci hodnota"));
  part.SetDouble("Hodnota pozemku", row.GetDouble("Hodnota pozemku"));
}

void RecapitulateBySection(TRecapAppraisal& appraisal) {
  TKXDataObject& root = appraisal.root;
  TKXDataObject& recapitulation = *root.GetDataObject("Rekapitulace");
  // Has to be taken before new rows are appended, since the usual prices are carried over from the
  // rows it holds.
  const SavedRows saved(recapitulation);
  const std::uint8_t stateClass = StateClassOf(root);
  const std::uint32_t group = PropertyGroupOf(root);
  // Parts are told apart only in groups 8 and 12, with a nonzero "Druh casti" and a type other
  // than 84.
  const bool divided = (group == 12 || group == 8) && root.GetByte("Titulni strana.Druh casti") != 0 &&
                       PropertyTypeOf(root) != 84;
  // Appends to both lists together, so a part has the same position in "SS" and "BS".
  auto addRows = [&](TKXDataObject* part, bool withSaved) {
    BuildRecapitulationRow(AppendRow(recapitulation, "SS"), appraisal, part, stateClass, false,
                           withSaved ? &saved.current : nullptr);
    BuildRecapitulationRow(AppendRow(recapitulation, "BS"), appraisal, part, stateClass, true,
                           withSaved ? &saved.future : nullptr);
  };
  if (divided) {
    ForEachRow(root.GetList("Titulni strana.Casti"), [&](TKXDataObject& part) { addRows(&part, true); });
    // Stands in for a part so that the row builder needs no special case. Its id is still
    // compared, so this row takes the objects whose "Part index" is kAllPartsId, not the sum of
    // the parts above.
    TKXDataClassObject allParts(&DC_CASTI);
    allParts.SetDword("Id casti", kAllPartsId);
    allParts.SetString("Nazev casti", kUndividedPartName);
    addRows(&allParts, true);
  } else {
    // One row per state over all objects, without a part name and hence without a saved price to
    // look up.
    addRows(nullptr, false);
  }
  // Runs last, when the rows of both states are complete.
  ComputeRecapitulationTotals(appraisal, divided);
}
