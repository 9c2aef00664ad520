#pragma once

#include <cstdint>

struct SelItem;

// The choices of the cost assessment ("Posouzeni nakladu"), each a choice table ended by
// kSelItemEnd; the assessment writes the text of the chosen code beside the code.

// "Typ konstrukce": how the client's costs are given (255, not yet chosen, has no row).
extern const SelItem TypKonstrukceItems[];
// "Typ bourani": whether demolition works are stated.
extern const SelItem TypBouraniItems[];
// "ZpusobProvedeni": who carries the works out; codes 0 and 1 are self-help.
extern const SelItem ZpusobProvedeniItems[];
// "RelevantnostRozpoctu": how the client's budget compares with the usual costs.
extern const SelItem RelevantnostRozpoctuItems[];
// "ZpusobStanoveni": how the recommended costs were set.
extern const SelItem ZpusobStanoveniItems[];
// "StavebniRad": the regime of the works under the building code.
extern const SelItem StavebniRadItems[];

// What the bank of the methodology group asks of the assessment: the five generated sentences
// and the check of the green mortgage's conditions (which a group no bank answers for asks too).
bool CostFiveSentences(std::uint32_t methodologyGroup);
bool CostGreenMortgage(std::uint32_t methodologyGroup);
