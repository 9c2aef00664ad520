/*
 * Adds coefficients that the methodology requires and the data lack, once the user agrees. For
 * each required kind the code tests that it is absent, still pending, askable and has room, and
 * only then spends the mark and asks. On Yes the method's own list is extended first, then those
 * of the comparables.
 */
#include "appraisal/methods/comparison/market/MandatoryCoefficients.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/methods/comparison/market/CoefficientTables.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

struct MandatoryOffer {
  std::uint32_t kind;
  // The run-time mark that the offer may still be made.
  const char* mark;
  const char* question;
};

const MandatoryOffer kMandatoryOffers[] = {
    {kEnergyCoefficient, "UpdateKoeficienty",
     "Odhad neobsahuje v porovnávací hodnotě povinný koeficient Energetická náročnost budovy. Chcete uvedený koeficient do programu doplnit?\r\n"
     "\r\n"
     "Dopady hodnocení energetické náročnosti stavby je zapotřebí nastavit u jednotlivých srovnatelných nemovitostí manuálně."_cp},
    {kPhysicalRisksCoefficient, "UpdateKoeficienty FR",
     "Odhad neobsahuje v porovnávací hodnotě povinný koeficient Fyzická rizika. Chcete uvedený koeficient do programu doplnit?\r\n"
     "\r\n"
     "Dopady hodnocení fyzických rizik je zapotřebí nastavit u jednotlivých srovnatelných nemovitostí manuálně."_cp},
};

const CoefficientRow* MandatoryRowOf(std::uint32_t kind) {
  for (const CoefficientRow* row = MandatoryCoefficientTable; row->kind != kEndOfCoefficientRows; ++row)
    if (row->kind == kind) return row;
  return nullptr;
}

void OfferMandatoryCoefficient(TKXDataObject& data, const MandatoryOffer& offer, bool factorMode,
                               const ComparisonAsker& ask) {
  TKXList* definitions = data.GetList("Koeficienty");
  const std::size_t count = definitions ? definitions->GetCount() : 0;
  // A kind already present leaves its mark set, so removing it later can still bring up the offer.
  if (HasCoefficientOfKind(data, offer.kind) || !data.GetBool(offer.mark)) return;
  if (!ask || count >= kShownCoefficientDefinitions) return;
  // Cleared before asking, so that No uses up the offer too; the returns above leave it pending.
  data.SetBool(offer.mark, false);
  if (!ask(offer.question)) return;
  // Each kind in kMandatoryOffers needs a row in MandatoryCoefficientTable, because the name is
  // read from it.
  const CoefficientRow* row = MandatoryRowOf(offer.kind);
  // Based on the count before the append: with three definitions the new one is labelled for
  // position 4, and comparables get that same label.
  const AnsiString label = CoefficientLabel(factorMode, count + 1);
  AppendCoefficient(data, offer.kind, label, row->name);
  ForEachRecord(data.GetList("Seznam"), [&](TKXDataObject* comparable) {
    if (!HasCoefficientOfKind(*comparable, offer.kind)) AppendCoefficient(*comparable, offer.kind, label, row->name);
  });
}

}  // namespace

bool HasCoefficientOfKind(TKXDataObject& owner, std::uint32_t kind) {
  bool found = false;
  ForEachRecord(owner.GetList("Koeficienty"), [&](TKXDataObject* item) { found = found || item->GetDword("Typ") == kind; });
  return found;
}

void EnsureMandatoryCoefficients(TKXDataObject& data, const TBankComparison& rules, const ComparisonAsker& ask) {
  // Must keep the order of kMandatoryOffers, as the loop pairs them by index. The second offer
  // counts afresh: with nine definitions, a Yes to the first makes ten and the second is not
  // asked.
  const bool required[] = {rules.energyCoefficient != 0, rules.physicalRisksCoefficient != 0};
  for (std::size_t i = 0; i < std::size(kMandatoryOffers); ++i)
    if (required[i]) OfferMandatoryCoefficient(data, kMandatoryOffers[i], rules.factorMode != 0, ask);
}
