/*
 * Turns the lines of an appraisal's lists into construction rows of a protocol. Each Append
 * function walks a source list that may be null, adds one row for each line it takes and works out
 * the row's share. Where shares come from prices or costs, the total is summed in a first pass,
 * because each row is divided by it. Rows are only added here, so a caller that wants a fresh list
 * clears it first. The equipment and other-buildings functions also hand back a weighted
 * completion in percent.
 */
#include "services/protocols/compute/ProtocolConstructionRows.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/common/OwnershipShare.h"
#include "appraisal/document/cost/CostRounding.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

namespace {

TKXDataObject& SourceLineAt(TKXList* list, std::uint16_t position) {
  return *static_cast<TKXDataObject*>(list->GetItem(position)->GetInternalData());
}

std::uint16_t LineCount(TKXList* list) { return list ? list->GetCount() : 0; }

// The sum of the filled prices of the lines.
double PricedTotal(TKXList* lines, const char* item) {
  double total = 0.0;
  for (std::uint16_t i = 0; i < LineCount(lines); ++i) {
    const double price = SourceLineAt(lines, i).GetDouble(item);
    // One empty price would make the whole sum empty, so it is left out.
    if (!is_NaN(price)) total += price;
  }
  return total;
}

TKXDataObject& NewConstructionRow(TKXDataObject& protocol, const char* list) {
  return *AppendListRecord(&protocol, list);
}

// A budget or equipment line's name, description, number and index.
void CopyElementIdentity(TKXDataObject& row, TKXDataObject& line) {
  row.SetString("Nazev", line.GetString("Název konstrukce"_cp));
  row.SetString("Popis", line.GetString("Popis"));
  row.SetByte("Konstrukce", line.GetByte("Konstrukce"));
  row.SetByte("Index", line.GetByte("Index"));
}

// The line's own "UP" when it has a real-number item that is filled, otherwise its "ZP".
double EquipmentShare(TKXDataObject& line, double basicShare) {
  // The type is tested before the value is read, so an "UP" that is no real number falls back to
  // "ZP" just as an empty one does.
  if (line.TestData("UP") != dtDouble) return basicShare;
  const double share = line.GetDouble("UP");
  return is_NaN(share) ? basicShare : share;
}

}  // namespace

void AppendBudgetConstructions(TKXDataObject& protocol, TKXDataObject& methodData) {
  TKXList* lines = methodData.GetList("Skladba");
  const double total = PricedTotal(lines, "Cena");
  for (std::uint16_t i = 0; i < LineCount(lines); ++i) {
    TKXDataObject& line = SourceLineAt(lines, i);
    TKXDataObject& row = NewConstructionRow(protocol, "Konstrukce P");
    CopyElementIdentity(row, line);
    const double price = line.GetDouble("Cena");
    // A price of 250 in a total of 1000 gives 25. With a total of 1 or less each row gets 100
    // instead of a division by almost nothing, and the normalising below evens the rows out.
    const double share = total > 1.0 ? RoundTo2Decimals(price * 100.0 / total) : 100.0;
    row.SetDouble("Podil", share);
    row.SetDouble("UP", share);
    row.SetDouble("Rozestavenost", line.GetDouble("Rozestavenost"));
    row.SetByte("Realizace", std::fabs(price) > 0.005 ? 1 : 0);
    row.SetByte("Podil100", 100);
  }
  // Normalising works on the whole protocol list, so it waits until the last row is in and would
  // also change rows that were there before the call.
  TKXList* rows = protocol.GetList("Konstrukce P");
  NormalizeToPercent(rows, "Podil", 2);
  NormalizeToPercent(rows, "UP", 2);
}

double AppendEquipmentConstructions(TKXDataObject& protocol, TKXDataObject& methodData,
                                    std::optional<double> priceBase) {
  TKXList* lines = methodData.GetList("Vybaveni");
  double completion = 0.0;
  for (std::uint16_t i = 0; i < LineCount(lines); ++i) {
    TKXDataObject& line = SourceLineAt(lines, i);
    TKXDataObject& row = NewConstructionRow(protocol, "Konstrukce P");
    CopyElementIdentity(row, line);
    const double basicShare = line.GetDouble("ZP");
    const double share = EquipmentShare(line, basicShare);
    const double lineCompletion = line.GetDouble("Rozestavenost");
    const std::uint8_t part = line.GetByte("Podil");
    row.SetDouble("Podil", basicShare);
    row.SetDouble("UP", share);
    // "Realizace" is written only to switch the row off; otherwise the new record keeps the value
    // it was created with.
    if (std::fabs(share) < 0.005) row.SetByte("Realizace", 0);
    row.SetDouble("Rozestavenost", line.GetBool("S4") ? KX_NaN : lineCompletion);
    if (priceBase) row.SetDouble("Cena", *priceBase * share * 0.01);
    row.SetByte("Podil100", part);
    // Both the split part and the completion are percentages: part 50, "ZP" 20 and completion 80
    // add 50 × 20 × 0.01 × 80 × 0.01 = 8 points. The line's own completion is used, not the
    // emptied one that an "S4" row shows.
    completion += part * basicShare * 0.01 * lineCompletion * 0.01;
  }
  return completion;
}

void AppendAssessmentConstructions(TKXDataObject& protocol, TKXList* lines, bool withPrice, bool completionKnown) {
  const double total = PricedTotal(lines, "Cena");
  const std::uint16_t count = LineCount(lines);
  for (std::uint16_t i = 0; i < count; ++i) {
    TKXDataObject& line = SourceLineAt(lines, i);
    TKXDataObject& row = NewConstructionRow(protocol, "Konstrukce P");
    row.SetString("Nazev", line.GetString("Konstrukce"));
    row.SetString("Popis", line.GetString("Popis"));
    row.SetDouble("Rozestavenost", completionKnown ? line.GetDouble("Rozestavenost") : 0.0);
    const double price = line.GetDouble("Cena");
    if (withPrice) row.SetDouble("Cena", price);
    // A price of 300 in a total of 1200 gives 25; three lines without prices get 33.33 each. The
    // count cannot be 0 inside the loop.
    const double share = RoundTo2Decimals(total >= 1.0 ? price / total * 100.0 : 100.0 / count);
    row.SetDouble("Podil", share);
    row.SetDouble("UP", share);
  }
}

OtherBuildingsFigures AppendOtherBuildings(TKXDataObject& protocol, TKXList* structures) {
  OtherBuildingsFigures figures;
  auto underConstruction = [](TKXDataObject& line) {
    const double completion = line.GetDouble("Rozestavenost");
    return !is_NaN(completion) && completion != 100.0;
  };
  for (std::uint16_t i = 0; i < LineCount(structures); ++i) {
    TKXDataObject& line = SourceLineAt(structures, i);
    if (underConstruction(line)) figures.cost += line.GetDouble("RCB");
  }
  // The negated comparison also stops on a sum that is not a number, and it keeps a near-zero
  // divisor out of the second pass.
  if (!(std::fabs(figures.cost) > 0.05)) return figures;
  for (std::uint16_t i = 0; i < LineCount(structures); ++i) {
    TKXDataObject& line = SourceLineAt(structures, i);
    if (!underConstruction(line)) continue;
    TKXDataObject& row = NewConstructionRow(protocol, "Ostatni stavby");
    row.SetString("Nazev", line.GetString("Nazev"));
    row.SetString("Popis", line.GetString("Popis"));
    row.SetDouble("Rozestavenost", line.GetDouble("Rozestavenost"));
    const double share = line.GetDouble("RCB") / figures.cost * 100.0;
    row.SetDouble("Podil", share);
    row.SetDouble("UP", share);
    // Completion weighted by cost: 300000 at 50 % and 100000 at 90 % give 37.5 + 22.5 = 60.
    figures.completion += line.GetDouble("RCB") * line.GetDouble("Rozestavenost") / figures.cost;
  }
  return figures;
}
