/*
 * Holds the code and text pairs behind the coded fields of the cost assessment, and answers two
 * questions about the bank of a methodology group. A row is found by its code, not by its place,
 * so rows may stand in any order before the end row. ComputeRecommendation looks up three of the
 * tables and copies the text found into the assessment. The codes themselves are stored and are
 * compared as plain numbers in the layout and computation code, so changing one alters behaviour
 * and the meaning of saved data.
 */
#include "appraisal/sections/cost/CostAssessmentTables.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Types 1 and 5 are the simplified ways, 3, 4 and 6 work with the table of constructions, and 6 is
// the one without VAT.
const SelItem TypKonstrukceItems[] = {
    {0, "Z celkových nákladů"_cp, nullptr, kSelItemNoImage},
    {1, "Z celkových nákladů (zjednodušeně)"_cp, nullptr, kSelItemNoImage},
    {2, "Z nákladů na dokončení"_cp, nullptr, kSelItemNoImage},
    {3, "Automaticky z vybavení"_cp, nullptr, kSelItemNoImage},
    {4, "Manuálním zadáním konstrukcí"_cp, nullptr, kSelItemNoImage},
    {5, "Celkovými náklady (zjednodušeně)"_cp, nullptr, kSelItemNoImage},
    {6, "Manuálním zadáním konstrukcí (bez DPH)"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// Code 1 has to stay equal to kCostDemolitionStated, which the layout tests.
const SelItem TypBouraniItems[] = {
    {0, "Neuvádět (zanedbat)"_cp, nullptr, kSelItemNoImage},
    {1, "Uvádět (odborným odhadem)"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// The order of the codes matters: the computation takes every code up to 1 as self-help.
const SelItem ZpusobProvedeniItems[] = {
    {0, "úplná svépomoc"_cp, nullptr, kSelItemNoImage},
    {1, "částečná svépomoc"_cp, nullptr, kSelItemNoImage},
    {2, "převážně dodavatelsky"_cp, nullptr, kSelItemNoImage},
    {3, "jedním dodavatelem"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// The classes are bounded at 0.8, 0.9, 1.1 and 1.2 of the usual costs, whatever the texts say.
const SelItem RelevantnostRozpoctuItems[] = {
    {0, "více než 20% pod obvyklé náklady"_cp, nullptr, kSelItemNoImage},
    {1, "do 20% pod obvyklé náklady"_cp, nullptr, kSelItemNoImage},
    {2, "na úrovni obvyklých nákladů"_cp, nullptr, kSelItemNoImage},
    {3, "do 20% nad obvyklé náklady"_cp, nullptr, kSelItemNoImage},
    {4, "více než 20% nad obvyklé náklady"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// Codes 0 to 2 each have a formula in StoreRecommendedCosts. Code 3 has none, so the amounts
// already stored remain.
const SelItem ZpusobStanoveniItems[] = {
    {0, "na základě rozpočtu klienta"_cp, nullptr, kSelItemNoImage},
    {1, "na základě rozpočtu klienta sníženého o svépomoc"_cp, nullptr, kSelItemNoImage},
    {2, "na základě minimálních odhadovaných nákladů"_cp, nullptr, kSelItemNoImage},
    {3, "manuálně s podrobným zdůvodněním"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// Code 6 came later and is offered beside the permit it replaced.
const SelItem StavebniRadItems[] = {
    {0, "bez povolení"_cp, nullptr, kSelItemNoImage},
    {1, "s ohlášením stavebnímu úřadu"_cp, nullptr, kSelItemNoImage},
    {2, "na stavební povolení"_cp, nullptr, kSelItemNoImage},
    {6, "na povolení stavby"_cp, nullptr, kSelItemNoImage},
    {3, "dle veřejnoprávní smlouvy"_cp, nullptr, kSelItemNoImage},
    {4, "dle certifikátu autorizovaného inspektora"_cp, nullptr, kSelItemNoImage},
    {5, "není známo"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

bool CostFiveSentences(std::uint32_t methodologyGroup) {
  return GroupHasTrait(TBankTrait::CostFiveSentences, methodologyGroup);
}

bool CostGreenMortgage(std::uint32_t methodologyGroup) {
  // A group may have no bank, so the pointer is tested before its flag is read.
  const TBankDescription* bank = BankOfGroup(methodologyGroup);
  return !bank || bank->costGreenMortgage;
}
