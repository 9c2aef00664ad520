/*
 * Gives each methodology the captions of its two send commands and the switches for sections of
 * the appraisal window. MethodologySendInfo finds the row, which can then be passed to
 * UsesLvIdentificationMode, where it is combined with a byte of the appraisal's own record. Rows
 * 13, 14, 23 and 25 stand for single methodologies that differ from their group's row, and they
 * take effect because exact codes are tried first.
 */
#include "appraisal/document/methodology/MethodologyTables.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/MethodologyTableLookup.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Row: code, the seven flags by role, flags 8 to 10, the two send commands, flag 11.
constexpr MethodologySendRow kSendRows[] = {
    {1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, "Vygenerovat odhad pro systém REV"_cp,
     "Vygenerovat protokol pro systém REV"_cp, 1},
    {13, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 1},
    {14, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 1},
    {2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, "Odeslat odhad na iPodatelnu", "Odeslat protokol na iPodatelnu", 0},
    {25, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, "Odeslat odhad na ePodatelnu", "Odeslat protokol na ePodatelnu", 0},
    {23, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, "Odeslat odhad na server ČSOB"_cp, "Odeslat protokol na server ČSOB"_cp, 0},
    {3, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {4, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {5, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {6, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {7, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, "Vygenerovat XML a PDF soubor odhadu", "Vygenerovat PDF soubor protokolu", 0},
    {8, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {100, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat odhad e-mailem", 1},
    {101, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat odhad e-mailem", 1},
    {102, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat odhad e-mailem", 1},
    {104, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat odhad e-mailem", 1},
    {105, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 1},
    {900, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {999, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {106, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {107, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {108, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
};

// The identification of an appraisal made by the present program's title-deed lists.
constexpr std::uint8_t kIdentificationByLvLists = 2;

}  // namespace

// Code 23 differs from row 2 in its two captions alone, while code 13 also turns deedListsPerState
// off against row 1. Code 12 has no row and takes row 1.
const MethodologySendRow* MethodologySendInfo(std::int16_t code) {
  return methodologytables::FindRow(kSendRows, code, 108);
}

// Row 1 is the one row with deedListsPerState set, so for a row of this table the answer can be
// true for code 1 and for codes 10 to 19 except 13 and 14.
bool UsesLvIdentificationMode(const MethodologySendRow* row, TKXDataObject& root) {
  // The order of the tests matters: a null row ends the expression before it is dereferenced, and
  // the record is read just for rows that have the flag.
  return row && row->deedListsPerState &&
         root.GetByte("Listy vlastnictvi.Identifikace mode") == kIdentificationByLvLists;
}
