#pragma once

#include "core/classes/KXBasic.h"

#include <cstdint>
#include <functional>

// The code books the recapitulation offers that the program builds at start-up: the bank's
// purchase documents ("BC_kupni_cena_n.dat", offered where the bank has no list of its own)
// and the bank's technicians who approve an appraisal. Until the program installs a source, a
// choice offers nothing.
using TRecapitulationCodeBook = std::function<const BookCodeItem*()>;

// Each setter returns the source it replaces.
TRecapitulationCodeBook SetRecapPurchaseDocuments(TRecapitulationCodeBook source);
TRecapitulationCodeBook SetRecapBankTechnicians(TRecapitulationCodeBook source);

// The installed tables; an empty table without a source.
const BookCodeItem* RecapPurchaseDocuments();
const BookCodeItem* RecapBankTechnicians();
