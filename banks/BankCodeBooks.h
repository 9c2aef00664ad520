#pragma once

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/AnsiString.h"

// The mortgage bank's code books that the program's own windows offer, loaded at start-up from
// the folder "BookCodes" of the program's folder: the branches of the title page's "HB
// Pobocka" ("BC_branch.dat"), the kinds of purchase-price documents of the recapitulation
// outside methodology group 1 ("BC_kupni_cena_n.dat"), and the bank's own technicians, the
// rows of the appraisers' book ("BC_odhadce.dat") whose third text is "i" or "c", which the
// bank options and the recapitulation's approval offer.

// Loads the three books from the folder (ending with a separator), replacing those loaded
// before; a book whose file is missing or damaged is not there (the damage is reported).
void LoadBankCodeBooks(const AnsiString& folder);
// The folder of the books beside the program.
AnsiString BankCodeBookFolder();

// The tables ended by their end row; null for a book that is not there.
const BookCodeItem* HbBranchCodes();
const BookCodeItem* PurchaseDocumentCodes();
const BookCodeItem* InternalTechnicianCodes();
