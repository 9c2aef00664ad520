/*
 * Derives report values in the findings and risks from other inputs, writing them back into the
 * same records. PrepareFindings applies its bank-dependent steps by the traits of the methodology
 * group, while PrepareRisks copies from the findings and needs both records.
 */
#include "appraisal/review/report/FindingsPreparation.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheckItems.h"
#include "appraisal/review/recapitulation/EnergyCertificates.h"
#include "appraisal/review/recapitulation/Recapitulation.h"

namespace {

constexpr std::uint32_t kDecree148 = 1;
constexpr std::uint32_t kAccessRoadRisk = 16;

const SelItem kEnergyDemandTexts[] = {
    {1, "zohledněno v TH/OC"_cp, nullptr, kSelItemNoImage},
    {2, "nezohledněno v TH/OC"_cp, nullptr, kSelItemNoImage},
    {3, "není relevantní"_cp, nullptr, kSelItemNoImage},
    {4, "zohledněno v TH/OC dle PENB"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

void PrepareBankTwoCertificate(TKXDataObject& findings) {
  // Only the low byte is compared, so 0x0101 matches as well as 1. NaN stands for an empty number,
  // which differs from a stored 0.
  if ((findings.GetDword("Vyhlaska PENB") & 0xFF) == kDecree148) findings.SetDouble("Referencni energie", KX_NaN);
  // When the code has no entry in the table, the text already stored stays as it was.
  if (const SelItem* text = FindSelItem(findings.GetDword("Energeticka narocnost ZH"), kEnergyDemandTexts))
    findings.SetString("Energeticka narocnost txt", text->text);
}

}  // namespace

void PrepareFindings(TRecapAppraisal& appraisal, const AppraisalCodes& codes) {
  TKXDataObject* findings = SubRecord(appraisal.root, "Nalez");
  if (!findings) return;
  findings->SetByte("Druh polohy BS", findings->GetByte("Druh polohy"));
  if (codes.propertyGroup == 12 && GroupHasTrait(TBankTrait::AggregatedEnergyCertificates, codes.methodologyGroup))
    AggregateEnergyCertificates(appraisal, *findings);
  if (GroupHasTrait(TBankTrait::EnergyDemandFindings, codes.methodologyGroup)) PrepareBankTwoCertificate(*findings);
}

void PrepareRisks(TKXDataObject& root) {
  TKXDataObject* findings = SubRecord(root, "Nalez");
  TKXDataObject* risks = SubRecord(root, "Rizika");
  if (!findings || !risks) return;
  // A value of 20 has bit 4 set and gives 2; a value of 4 gives 0. Writing 0 too clears a risk
  // left from an earlier run.
  risks->SetByte("Rizika pravo.#4", (findings->GetDword("Druh pristupu") & kAccessRoadRisk) ? 2 : 0);
  risks->SetByte("Rizika stav.#0", findings->GetByte("Nemovitost pronajata"));
}
