#pragma once

#include "core/classes/KXBasic.h"

#include <cstdint>
#include <functional>

class TStream;

// The code books the recapitulation offers that the program builds at start-up: the bank's
// purchase documents ("BC_kupni_cena_n.dat", offered outside methodology group 1) and the
// bank's technicians who approve an appraisal. Until the program installs a source, a choice
// offers nothing.
using TRecapitulationCodeBook = std::function<const BookCodeItem*()>;

void SetRecapPurchaseDocuments(TRecapitulationCodeBook source);
void SetRecapBankTechnicians(TRecapitulationCodeBook source);

// The installed tables; an empty table without a source.
const BookCodeItem* RecapPurchaseDocuments();
const BookCodeItem* RecapBankTechnicians();

// The default text of a text-stack context (the RTF stream of the stack's default snippet, or
// null when the context has none), through which a text of the recapitulation that was never
// edited starts. Without a source the texts stay as they are.
using TRecapitulationDefaultText = std::function<TStream*(std::uint16_t context)>;
void SetRecapDefaultTexts(TRecapitulationDefaultText source);
TStream* RecapDefaultText(std::uint16_t context);
