/*
 * Describes a record of two bytes and four switches by an item table and an initialiser, both
 * handed to the class when it is declared.
 */
#include "TemporaryRecord.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"

TKXDataClass DC_TEMPORARY;

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

DataItem temporaryItems[] = {
    Saved("idx", dtByte),           Saved("index1", dtByte),        Saved("FIRST_NUM", dtBool),
    Saved("TISK_POPIS", dtBool),    Saved("IS_VYPOCET_K4", dtBool), Saved("IS_NOT_VYNOS338", dtBool),
    EndOfTable(),
};

// Both bytes start at 1; FIRST_NUM is the one switch that starts false.
void InitTemporary(TKXDataObject* object) {
  object->SetByte("idx", 1);
  object->SetByte("index1", 1);
  object->SetBool("FIRST_NUM", false);
  for (const char* item : {"TISK_POPIS", "IS_VYPOCET_K4", "IS_NOT_VYNOS338"}) object->SetBool(item, true);
}

}  // namespace

void RegisterMainWindowClasses() { DC_TEMPORARY.Declare("DC_TEMPORARY", 0, temporaryItems, 0, InitTemporary, nullptr, true); }
