#pragma once

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstddef>

// The mortgage bank's code books (see docs/book-codes.md), loaded once at start-up from the
// folder "BookCodes" beside the program, and the appraiser tables derived from "BC_odhadce.dat".

// The books in the order they are loaded.
inline constexpr std::size_t kHbBookCount = 33;
extern const char* const kHbBookFiles[kHbBookCount];

// Loads every book of the folder (ending with a separator), replacing what was loaded before,
// then derives the appraiser tables. A book whose file is missing or damaged is not there (the
// damage is reported through the message-box hook, so this runs once the application exists).
void BuildProductList(const AnsiString& folder);
// The folder of the books beside the program.
AnsiString BankCodeBookFolder();

// A loaded book by its file name, ended by its end row; null for a book that is not there.
const BookCodeItem* HbBookTable(const char* fileName);
const BookCodeItem* HbBranchCodes();
const BookCodeItem* PurchaseDocumentCodes();

// The appraisers' rows of kind "i" or "c" (the bank's technicians) and of kind "e" (external
// appraisers), and the external appraisers grouped by the initial of their names for a choice.
// Without the appraisers' book each holds only its end row.
const BookCodeItem* InternalTechnicians();
const BookCodeItem* ExternalAppraiserRows();
const SelItem* ExternalAppraiserChoices();
