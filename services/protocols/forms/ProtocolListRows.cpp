/*
 * Holds the rules behind the list of protocols as free functions that work on data records alone
 * and keep nothing between calls. The root record decides whether a new protocol is refused and
 * which price an opened one takes. The refusal numbers that one function collects are the keys by
 * which another finds the message texts. The swap works on the list itself and leaves the rows on
 * the screen to its caller.
 */
#include "services/protocols/forms/ProtocolListRows.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/ValueTermMarkers.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cmath>
#include <utility>

namespace {

// "Druh odhadu" 2 and 3 are the standalone forms of an appraisal's kinds 0 and 1.
bool IsStandaloneProtocolDocument(TKXDataObject& root) {
  const std::uint8_t kind = root.GetByte("Druh odhadu");
  return kind == 2 || kind == 3;
}

// The cost assessment sets its costs by constructions entered by hand (with or without VAT).
bool CostsFromManualConstructions(TKXDataObject& root) {
  const std::uint8_t way = root.GetByte("Posouzeni nakladu.Typ konstrukce");
  return way == 4 || way == 6;
}

int IndexInProtocolList(const TKXList& list, const TKXBasic* protocol) {
  // Compares addresses, not contents, so two protocols with the same number and date are still
  // told apart.
  for (std::uint16_t i = 0; i < list.GetCount(); ++i)
    if (list.GetItem(i) == protocol) return i;
  return -1;
}

}  // namespace

AnsiString ProtocolValueColumnCaption(std::uint16_t methodology) {
  return ReplaceValueTermMarkers("<oc>", std::int16_t(methodology));
}

std::array<AnsiString, 5> ProtocolRowCells(TKXDataObject& protocol) {
  return {protocol.GetString("Cislo protokolu"), protocol.GetString("Datum vyhotoveni P"),
          FloatToStrF(protocol.GetDouble("Rozestavenost"), ffFixed, 8, 2) + " %",
          FloatToStrF(protocol.GetDouble("Obvykla cena"), ffNumber, 8, 0) + " Kč"_cp,
          protocol.GetString("Poznamka")};
}

std::vector<int> ProtocolInsertionRefusals(TKXDataObject& root) {
  std::vector<int> refusals;
  // This rule is independent of the ones below, so refusals can add up: a standalone document
  // without a type and with an empty list of manual constructions gives {1, 2}.
  if (IsStandaloneProtocolDocument(root) &&
      root.GetDword("Titulni strana.Typ") == kEmptyDword)
    refusals.push_back(1);
  if (CostsFromManualConstructions(root)) {
    // The total is judged only once the list has a construction, so 2 and 3 never come together. A
    // total of 0.99 still counts as not filled in, 1.0 passes.
    const double costs = root.GetDouble("Posouzeni nakladu.NR klienta");
    if (root.GetList("Posouzeni nakladu.Manualni Vybaveni")->GetCount() == 0)
      refusals.push_back(2);
    else if (is_NaN(costs) || std::fabs(costs) < 1.0)
      refusals.push_back(3);
  }
  return refusals;
}

AnsiString ProtocolInsertionRefusalText(int message) {
  switch (message) {
    case 1:
      return "Nelze vytvořit dohlídku. Musí být nejprve vyplněn údaj Typ stavby na kartě Titulní strana."_cp;
    case 2:
      return "Nelze vytvořit dohlídku. Musí být nejprve vyplněna alespoň jedna konstrukce na kartě Posouzení "
             "nákladů."_cp;
    default:
      return "Nelze vytvořit dohlídku. Musí být nejprve vyplněna položka Náklady na rekonstrukci na kartě "
             "Posouzení nákladů."_cp;
  }
}

void TakeAppraisalPriceIntoProtocol(TKXDataObject& root, TKXDataObject& protocol) {
  if (IsStandaloneProtocolDocument(root)) return;
  const double price = root.GetDouble("Rekapitulace.Obvykla cena BS");
  protocol.SetDouble("Obvykla cena B", is_NaN(price) ? 0.0 : price);
}

bool SwapProtocolsInList(TKXList& list, TKXBasic* first, TKXBasic* second) {
  int a = IndexInProtocolList(list, first);
  int b = IndexInProtocolList(list, second);
  if (a < 0 || b < 0 || a == b) return false;
  if (a > b) {
    std::swap(a, b);
    std::swap(first, second);
  }
  // The later protocol is taken out first so that index a still fits, and the earlier place is
  // filled first so that b fits again. With P, Q, R, S and a = 1, b = 3: P, R remain, then P, S,
  // R, then P, S, R, Q.
  list.Extract(std::uint16_t(b));
  list.Extract(std::uint16_t(a));
  list.Insert(second, std::uint16_t(a));
  list.Insert(first, std::uint16_t(b));
  return true;
}
