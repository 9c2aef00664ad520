/*
 * Creates and edits the element rows and the analytic-wear rows of a building. A kind is chosen
 * from the variant and price settings, its table of names and shares is fetched, and the rows are
 * then rebuilt or only given fresh shares. The two lists are tied together by the number in
 * "Konstrukce", not by position, because an element may be divided into several analytic rows.
 * Edits to one list must therefore be followed by the matching call for the other, and analytic
 * rows of one number have to stay adjacent. Lifetime edits end in the shared wear computation,
 * which fills in the rest of the row.
 */
#include "appraisal/methods/cost/elements/ConstructionRows.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/text/KXString.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/Depreciation.h"
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"
#include "appraisal/methods/cost/indicators/ThuIndicators.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr std::uint8_t kRowsVariantCatalogue = 0;
constexpr std::uint8_t kRowsVariantRegulation = 1;
constexpr std::uint8_t kRowsVariantBudget = 2;
constexpr std::uint8_t kRowsPriceSourceRts = 0;
constexpr std::uint8_t kRowsPriceSourceManual = 2;
constexpr std::uint8_t kRowsShareRuleByType = 0;
// The wear method that completes an analytic row.
constexpr std::uint8_t kRowsAnalyticMethod = 9;
// A share at or below this cannot be halved any more.
constexpr double kRowsSmallestDivisible = 1.001;
// Prices closer to zero than this count as zero in DerivedShare, which also keeps the sum from
// being a zero divisor.
constexpr double kRowsPriceTolerance = 0.0005;

// The list's own declaration in the owner decides the row's class. The result is null when the
// owner is null or has no class for that list, so callers test it before use.
std::unique_ptr<TKXDataClassObject> NewRow(TKXDataObject* owner, const char* list) {
  TKXDataClass* rowClass = owner ? owner->GetListClass(list) : nullptr;
  return rowClass ? std::make_unique<TKXDataClassObject>(rowClass) : nullptr;
}

TKXDataObject* RowAt(TKXList* rows, std::uint16_t position) {
  TKXBasic* element = rows->GetItem(position);
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

// The list owns the row once it is inserted, so the pointer is released here without deleting the
// row.
void AppendRow(TKXList* rows, std::unique_ptr<TKXDataClassObject> row) {
  rows->Insert(row.get());
  row.release();
}

void FillRows(TKXDataObject* method, const ElementTable& table) {
  TKXList* elements = ElementRows(method);
  TKXList* analytic = AnalyticRows(method);
  TKXDataObject* wear = method->GetDataObject("Opotrebeni");
  for (std::size_t i = 0; i < table.names.size(); ++i) {
    const std::uint8_t number = std::uint8_t(i + 1);
    // Table shares are tenths of a per cent: 123 becomes 12.3. A table with fewer shares than
    // names gives the remaining rows 0.
    const double share = i < table.shares.size() ? table.shares[i] * 0.1 : 0.0;
    if (auto element = NewRow(method, "Vybaveni")) {
      element->SetByte("Konstrukce", number);
      element->SetString("Název konstrukce"_cp, table.names[i]);
      element->SetDouble("ZP", share);
      AppendRow(elements, std::move(element));
    }
    if (auto row = NewRow(wear, "Items")) {
      row->SetByte("Konstrukce", number);
      row->SetString("Nazev konstrukce", table.names[i]);
      row->SetDouble("OP", share);
      AppendRow(analytic, std::move(row));
    }
  }
}

// Rows are matched by number, not position, so several analytic rows of one element all receive
// its share. Number 3 reads shares[2]; numbers beyond the table, as added elements have, are
// skipped.
void RefreshShares(TKXList* rows, const char* shareItem, const ElementTable& table) {
  ForEachRecord(rows, [&](TKXDataObject* row) {
    const std::uint8_t number = row->GetByte("Konstrukce");
    // A type whose figures are not shipped has no shares: the appraiser's own stay.
    if (number >= 1 && number <= table.names.size() && number - 1u < table.shares.size())
      row->SetDouble(shareItem, table.shares[number - 1] * 0.1);
  });
}

// Whether the rows before and after share the row's number.
std::pair<bool, bool> SharedNumber(TKXList* rows, std::uint16_t position) {
  // Looking only at the direct neighbours is enough because parts of one element are kept side by
  // side. The position must be valid; callers check it beforehand.
  const std::uint8_t number = RowAt(rows, position)->GetByte("Konstrukce");
  const bool previous = position > 0 && RowAt(rows, position - 1)->GetByte("Konstrukce") == number;
  const bool next = position + 1 < rows->GetCount() && RowAt(rows, position + 1)->GetByte("Konstrukce") == number;
  return {previous, next};
}

}  // namespace

// The regulation variant ignores price source and share rule. In the catalogue variant the type's
// kind wins for manual prices or share rule 0; otherwise RTS prices give 201 and other sources
// 202. For example, variant 0, source 0 and rule 1 give 201.
std::optional<std::uint32_t> ChooseElementKind(std::uint8_t variant, std::int32_t buildingType,
                                               std::uint8_t priceSource, std::uint8_t shareRule) {
  const std::uint32_t typeKind = FindTypStavby(buildingType).kind;
  if (variant == kRowsVariantRegulation) return typeKind;
  if (variant != kRowsVariantCatalogue) return std::nullopt;
  if (priceSource == kRowsPriceSourceManual || shareRule == kRowsShareRuleByType) return typeKind;
  return priceSource == kRowsPriceSourceRts ? kElementKindRts : kElementKindUrs;
}

ElementTable ElementTableOf(std::uint32_t kind, std::int32_t buildingType, std::span<const std::uint16_t> rtsShares) {
  ElementTable table;
  if (kind == kElementKindUrs) return table;
  if (kind == kElementKindRts) {
    for (std::uint8_t position = 0; position < kThuGridLines; ++position)
      table.names.push_back(ThuElementName(position));
    table.shares.assign(rtsShares.begin(), rtsShares.end());
    return table;
  }
  const ConstructionElementName* elements = TypStavbyKindTable(buildingType);
  if (!elements) return table;
  // The names run up to an end marker, while the shares come from a separate table and may be
  // fewer; readers of the result must check the two lengths independently.
  for (; elements->number != kTypStavbyEnd; ++elements) table.names.push_back(elements->name);
  const std::span<const std::uint16_t> shares = TypStavbyCoefficientRow(buildingType);
  table.shares.assign(shares.begin(), shares.end());
  return table;
}

TKXList* ElementRows(TKXDataObject* method) {
  return method->GetList("Vybaveni");
}

TKXList* VariantElementRows(TKXDataObject* method, std::uint8_t variant) {
  return method->GetList(variant == kRowsVariantBudget ? "Skladba" : "Vybaveni");
}

TKXList* AnalyticRows(TKXDataObject* method) {
  TKXDataObject* wear = method->GetDataObject("Opotrebeni");
  return wear ? wear->GetList("Items") : nullptr;
}

void BuildConstructionRows(TKXDataObject* method, const ElementTable& table) {
  TKXList* elements = ElementRows(method);
  TKXList* analytic = AnalyticRows(method);
  // Both lists are checked before either is emptied, so a record lacking one keeps its rows.
  if (!elements || !analytic) return;
  elements->Clear(true);
  analytic->Clear(true);
  FillRows(method, table);
}

void RefreshConstructionShares(TKXDataObject* method, const ElementTable& table) {
  RefreshShares(ElementRows(method), "ZP", table);
  RefreshShares(AnalyticRows(method), "OP", table);
}

bool UpdateConstructionRows(TKXDataObject* method, std::uint32_t kind, const ElementTable& table) {
  TKXList* elements = ElementRows(method);
  TKXList* analytic = AnalyticRows(method);
  if (!elements || !analytic) return false;
  // An empty list forces a rebuild even for the stored kind. Kind 202 has an empty table, so while
  // no rows are added each call takes the rebuild path and returns true.
  if (method->GetDword("Vybaveni typ") == kind && elements->GetCount() > 0 && analytic->GetCount() > 0) {
    RefreshConstructionShares(method, table);
    return false;
  }
  BuildConstructionRows(method, table);
  method->SetDword("Vybaveni typ", kind);
  return true;
}

void InsertAnalyticRow(TKXDataObject* method, TKXDataObject* element) {
  TKXList* rows = AnalyticRows(method);
  auto row = NewRow(method->GetDataObject("Opotrebeni"), "Items");
  if (!rows || !row) return;
  const std::uint8_t number = element->GetByte("Konstrukce");
  row->SetString("Nazev konstrukce", element->GetString("Název konstrukce"_cp));
  row->SetByte("Konstrukce", number);
  row->SetByte("Index", 0);
  row->SetDouble("Opot", 0.0);
  // The position of the last row with this number is remembered so that the new row lands beside
  // its parts; with no such row it goes to the end. Scattered parts would not be recognised as one
  // divided element.
  std::optional<std::uint16_t> last;
  for (std::uint16_t i = 0; i < rows->GetCount(); ++i)
    if (RowAt(rows, i)->GetByte("Konstrukce") == number) last = i;
  rows->Insert(row.get(), last ? *last : TKXList::kEnd);
  row.release();
}

void DeleteAnalyticRows(TKXDataObject* method, std::uint8_t number) {
  TKXList* rows = AnalyticRows(method);
  if (!rows) return;
  // Walks backwards because extracting a row shifts those after it. Deleting number 4 from 3, 4,
  // 4, 5 leaves 3, 4: the 5 is lowered first, then both old 4s are removed.
  for (std::uint16_t i = rows->GetCount(); i-- > 0;) {
    TKXDataObject* row = RowAt(rows, i);
    if (row->GetByte("Konstrukce") == number)
      delete rows->Extract(i);
    else if (row->GetByte("Konstrukce") > number)
      row->SetByte("Konstrukce", std::uint8_t(row->GetByte("Konstrukce") - 1));
  }
}

// Parts of a divided element share its number, so all of them take the new name.
void RenameAnalyticRows(TKXDataObject* method, TKXDataObject* element) {
  const std::uint8_t number = element->GetByte("Konstrukce");
  const TKXString name = element->GetString("Název konstrukce"_cp);
  ForEachRecord(AnalyticRows(method), [&](TKXDataObject* row) {
    if (row->GetByte("Konstrukce") == number) row->SetString("Nazev konstrukce", name);
  });
}

TKXDataObject* AppendAddedElement(TKXDataObject* method) {
  TKXList* elements = ElementRows(method);
  auto element = NewRow(method, "Vybaveni");
  if (!elements || !element) return nullptr;
  // The row is not in the list yet, so one is added to the count: with 12 rows present the new
  // element gets number 13.
  MarkAddedElement(element.get(), std::uint16_t(elements->GetCount() + 1));
  TKXDataObject* added = element.get();
  AppendRow(elements, std::move(element));
  return added;
}

void MarkAddedElement(TKXDataObject* element, std::uint16_t rowCount) {
  element->SetBool("S5", true);
  element->SetByte("Konstrukce", std::uint8_t(rowCount));
}

// Relies on the "S5" mark set by MarkAddedElement; rows created from a table are not given it in
// FillRows.
bool CanDeleteElement(TKXDataObject* element) {
  return element && element->GetBool("S5");
}

void RenumberAfterElementDeletion(TKXDataObject* method, std::uint8_t number) {
  RenumberAfterElementDeletion(method, ElementRows(method), number);
}

// Call this after the element has left the list, since a row still carrying the deleted number
// would keep it and clash with the one moved down. Deleting 7 turns 8 into 7 here, and
// DeleteAnalyticRows does the same for the analytic rows.
void RenumberAfterElementDeletion(TKXDataObject* method, TKXList* elements, std::uint8_t number) {
  ForEachRecord(elements, [number](TKXDataObject* row) {
    if (row->GetByte("Konstrukce") > number) row->SetByte("Konstrukce", std::uint8_t(row->GetByte("Konstrukce") - 1));
  });
  DeleteAnalyticRows(method, number);
}

TKXString DeleteRowQuestion(std::uint8_t number, const TKXString& name) {
  const std::string head = "Chcete položku č. "_cp + std::to_string(number) + " ";
  return TKXString(head.c_str()) + name + " opravdu odstranit?";
}

bool CanDeleteAnalyticRow(TKXList* rows, std::uint16_t position) {
  if (!rows || position >= rows->GetCount()) return false;
  const auto [previous, next] = SharedNumber(rows, position);
  return previous || next;
}

void DeleteAnalyticRow(TKXList* rows, std::uint16_t position) {
  if (!CanDeleteAnalyticRow(rows, position)) return;
  TKXDataObject* deleted = RowAt(rows, position);
  // Number and share are read before the row is destroyed. With parts of 60 and 40, deleting the
  // second leaves the first at 100, so the element's total is unchanged.
  const std::uint8_t number = deleted->GetByte("Konstrukce");
  const double share = deleted->GetDouble("Podil");
  delete rows->Extract(position);
  PassOnDeletedShare(rows, number, share);
}

// Only the first row with the number receives the share, as adding it to several would raise the
// element's total. A null list or a number without rows changes nothing.
void PassOnDeletedShare(TKXList* rows, std::uint8_t number, double share) {
  for (std::uint16_t i = 0; rows && i < rows->GetCount(); ++i) {
    TKXDataObject* row = RowAt(rows, i);
    if (row->GetByte("Konstrukce") != number) continue;
    row->SetDouble("Podil", row->GetDouble("Podil") + share);
    return;
  }
}

bool SplitAnalyticRow(TKXList* rows, std::uint16_t position) {
  if (!rows || position >= rows->GetCount()) return false;
  // The concrete class is needed to create a copy with the same data class; a row of another kind
  // is refused.
  auto* row = dynamic_cast<TKXDataClassObject*>(RowAt(rows, position));
  if (!row || row->GetDouble("Podil") < kRowsSmallestDivisible) return false;
  auto copy = std::make_unique<TKXDataClassObject>(row->GetDataClass());
  copy->Assign(row);
  const double half = row->GetDouble("Podil") / 2;
  copy->SetDouble("Podil", half);
  // Half is subtracted rather than assigned so that both parts add up to the former share: 25
  // becomes 12.5 and 12.5. The copy goes directly after the row, which keeps the parts adjacent.
  row->SetDouble("Podil", row->GetDouble("Podil") - half);
  rows->Insert(copy.get(), std::uint16_t(position + 1));
  copy.release();
  return true;
}

// Gives 9 for the first part, 6 for a middle one, 5 for the last and 8 for an undivided element.
// The position must lie within the list.
int AnalyticRowPicture(TKXList* rows, std::uint16_t position) {
  const auto [previous, next] = SharedNumber(rows, position);
  if (previous && next) return 6;
  if (previous) return 5;
  return next ? 9 : 8;
}

TKXString RecommendedLifetimeText(std::int32_t buildingType, std::uint8_t number) {
  if (number == 0) return TKXString("");
  // Element numbers start at 1 and lifetime positions at 0; the check above keeps number 0 from
  // wrapping round to 255.
  const std::optional<LifetimeRange> range = TypStavbyLifetime(buildingType, std::uint8_t(number - 1));
  if (!range) return TKXString("");
  char text[32];
  // Values under 100 are padded to four characters and others to three, so 80 and 120 give "  80 -
  // 120 let".
  std::snprintf(text, sizeof text, "%*d - %*d let", range->minimum < 100 ? 4 : 3, int(range->minimum),
                range->maximum < 100 ? 4 : 3, int(range->maximum));
  return TKXString(text);
}

std::uint16_t ChosenTotalLifetime(std::uint8_t minimum, std::uint8_t maximum, LifetimeChoice choice,
                                  std::uint16_t age) {
  std::uint16_t total = maximum;
  if (choice == LifetimeChoice::minimum) total = minimum;
  // The mean is rounded down: 30 and 81 give 55.
  if (choice == LifetimeChoice::mean) total = std::uint16_t((minimum + maximum) / 2);
  // A building already 90 years old with a range up to 80 gets 90, as its total life cannot be
  // shorter than its age. An empty age is left out of the comparison.
  if (age != kEmptyWord && total < age) total = age;
  return total;
}

void CompleteAnalyticRow(TKXDataObject* row, std::uint8_t editedField) {
  double wear = 0;
  // The wear is stored only when the computation reports success; otherwise the row keeps its
  // former "Opot".
  if (CompleteLifetimeFields(row, kRowsAnalyticMethod, editedField, wear, -1)) row->SetDouble("Opot", wear);
}

void ApplyTotalLifetime(TKXDataObject* method, std::int32_t buildingType, LifetimeChoice choice) {
  ForEachRecord(AnalyticRows(method), [&](TKXDataObject* row) {
    const std::uint8_t number = row->GetByte("Konstrukce");
    const std::optional<LifetimeRange> range =
        number > 0 ? TypStavbyLifetime(buildingType, std::uint8_t(number - 1)) : std::nullopt;
    if (!range) return;
    // The total must be stored before the completion, which is told that this field was the one
    // edited. Rows without a known range are left as they are.
    row->SetWord("Celk ziv", ChosenTotalLifetime(range->minimum, range->maximum, choice, row->GetWord("Stari")));
    CompleteAnalyticRow(row, kEditedTotalLife);
  });
}

bool ApplyInitialAge(TKXDataObject* method, const TKXString& text) {
  std::string typed(text.c_str());
  const auto first = typed.find_first_not_of(' ');
  const auto last = typed.find_last_not_of(' ');
  if (first == std::string::npos) return false;
  typed = typed.substr(first, last - first + 1);
  unsigned age = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), age);
  // The whole trimmed text has to be digits: " 12 " is accepted, while "12a" and "-5" are refused.
  // Values from kEmptyWord up are refused because that value stands for an empty age. All checks
  // come before the first row is touched.
  if (error != std::errc() || end != typed.data() + typed.size() || age >= kEmptyWord) return false;
  ForEachRecord(AnalyticRows(method), [age](TKXDataObject* row) {
    row->SetWord("Stari", std::uint16_t(age));
    CompleteAnalyticRow(row, kEditedAge);
  });
  return true;
}

void SetCompletion(TKXDataObject* method, double completion) {
  SetCompletion(method, ElementRows(method), completion);
}

void SetCompletion(TKXDataObject* method, TKXList* elements, double completion) {
  ForEachRecord(elements, [completion](TKXDataObject* row) { row->SetDouble("Rozestavenost", completion); });
  method->SetDouble("Rozestavenost", completion);
}

TKXString ElementSummary(TKXDataObject* method) { return ElementSummary(ElementRows(method)); }

TKXString ElementSummary(TKXList* elements) {
  TKXString summary("");
  bool first = true;
  ForEachRecord(elements, [&](TKXDataObject* row) {
    // A flag decides about the comma rather than an empty summary, so a first row with an empty
    // name still gets its separator.
    if (!first) summary += ", ";
    first = false;
    summary += row->GetString("Název konstrukce"_cp);
    const TKXString& description = row->GetString("Popis");
    if (!description.IsEmpty()) {
      summary += " - ";
      summary += description;
    }
  });
  return summary;
}

// A price of 250 in a sum of 1000 gives 25. If either value is practically zero the share is 0.
double DerivedShare(double price, double priceSum) {
  if (std::fabs(price) < kRowsPriceTolerance || std::fabs(priceSum) < kRowsPriceTolerance) return 0.0;
  return price / priceSum * 100.0;
}

double SumOfPrices(TKXList* rows) {
  double sum = 0;
  ForEachRecord(rows, [&sum](TKXDataObject* row) { sum += row->GetDouble("Cena"); });
  return sum;
}

// The element must already be in the list, because its own "Cena" has to be part of the sum its
// "Cena konstrukce" is divided by.
void RederiveAddedElementShare(TKXDataObject* method, std::uint8_t variant, TKXDataObject* element) {
  TKXList* rows = variant == kRowsVariantRegulation ? nullptr : VariantElementRows(method, variant);
  element->SetDouble("ZP", DerivedShare(element->GetDouble("Cena konstrukce"), SumOfPrices(rows)));
}

void ApplyAddedElementPrice(TKXDataObject* method, std::uint8_t variant, TKXDataObject* element, double price) {
  // Both prices are stored before the share is derived, since one supplies the dividend and the
  // other enters the sum. Typing 250 beside rows totalling 750 gives a share of 25.
  element->SetDouble("Cena konstrukce", price);
  element->SetDouble("Cena", price);
  if (element->GetBool("Přepočíst podíl"_cp)) RederiveAddedElementShare(method, variant, element);
}

void ApplyElementEdit(TKXDataObject* element, std::uint8_t column) {
  static const char* const ratings[] = {"S1", "S2", "S3"};
  switch (column) {
    case kElementColumnManual:
      element->SetBool("S4", false);
      break;
    case kElementColumnSubstandard:
    case kElementColumnStandard:
    case kElementColumnAboveStandard:
      // The rating columns are consecutive, so the column's offset selects the rating to keep:
      // column 8 gives index 1, keeps "S2" and clears "S1" and "S3".
      for (std::uint8_t i = 0; i < 3; ++i)
        if (i != column - kElementColumnSubstandard) element->SetBool(ratings[i], false);
      element->SetBool("S4", false);
      break;
    case kElementColumnMissing:
      for (const char* rating : ratings) element->SetBool(rating, false);
      element->SetBool("Manual", false);
      break;
    case kElementColumnCompletion:
      // The mark is only ever set here, so returning the completion to 100 does not remove it.
      if (element->GetDouble("Rozestavenost") != 100) element->SetBool("KDR", true);
      break;
    case kElementColumnDemolition:
      if (element->GetDouble("Bouraci_prace") != 0) element->SetBool("KDR", true);
      break;
  }
}

void ApplyDescriptionChoice(TKXDataObject* element, const TKXString& description, std::uint16_t descriptionClass) {
  element->SetString("Popis", description);
  // Other classes change the text alone; a row marked missing earlier keeps its "S4" and its
  // price.
  if (descriptionClass != kDescriptionClassMissing) return;
  element->SetBool("S4", true);
  element->SetDouble("Cena", 0.0);
}
