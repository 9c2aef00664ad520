/*
 * Holds the code page 1250 messages for commands that find no active document.
 */
#include "NoActiveDocument.h"

#include "platform/rtl/text/Cp1250Literal.h"

const char* const kNoDocumentToSaveText = "Soubor nelze uložit protože není aktivní žádný dokument."_cp;
const char* const kNoAppraisalForCommandText = "Příkaz nelze provést, protože není aktivní žádný odhad."_cp;
