#include "appraisal/methods/cost/ThuItemClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_THU_VYPIS_ITEM;
TKXDataClass DC_THU_ITEM;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;
using kxrows::SavedArray;

// A listing line: two texts, each with its share.
DataItem vypisItems[] = {
    RunTime("TXT1", dtString),
    RunTime("PODIL1", dtDouble),
    RunTime("TXT2", dtString),
    RunTime("PODIL2", dtDouble),
    EndOfTable(),
};

// "Typ" tells the catalogue (0 ÚRS, 1 RTS) and "INDEX" the object's place in it; "MJ", "MN" and
// "JC" hold up to six units with their quantities and prices, "OP" and "PC" the share and the
// price of each construction element; "KMCH" is the price column, 9 for none chosen.
DataItem thuItems[] = {
    Saved("Typ", dtByte),
    Saved("INDEX", dtDword),
    Saved("JKSO", dtString),
    Saved("JKSO 1", dtWord),
    Saved("JKSO 2", dtByte),
    Saved("JKSO 3", dtByte),
    Saved("JKSO 4", dtDword),
    Saved("NAZEV", dtString),
    Saved("POPIS", dtString),
    Saved("ZRN", dtDword),
    Saved("HSV", dtDword),
    Saved("PSV", dtDword),
    Saved("MON", dtDword),
    Saved("HZS", dtDword),
    SavedArray("MJ", dtByte, 6),
    SavedArray("MN", dtDouble, 6),
    SavedArray("JC", dtDouble, 6),
    SavedArray("OP", dtDouble, kThuElementCount),
    SavedArray("PC", dtDword, kThuElementCount),
    Saved("VRN", dtDouble),
    Saved("C BYTE", dtByte),
    Saved("C INDEX", dtDouble),
    Saved("P INDEX", dtDouble),
    Saved("VAHA", dtDouble),
    Saved("Z CENA", dtDouble),
    Saved("U CENA", dtDouble),
    Saved("JEDNOTKA", dtString),
    Saved("ROCNIK", dtByte),
    Saved("KMCH", dtByte),
    Saved("KOEFICIENT", dtDouble),
    RunTime("VYPIS LIST", dtList, &DC_THU_VYPIS_ITEM),
    EndOfTable(),
};

// No price column chosen yet, and every index and coefficient neutral.
void InitThuItem(TKXDataObject* object) {
  object->SetByte("C BYTE", 0);
  object->SetByte("ROCNIK", 0);
  object->SetByte("KMCH", 9);
  object->SetDword("ZRN", 0);
  object->SetDouble("VRN", 0.0);
  object->SetDouble("C INDEX", 1.0);
  object->SetDouble("P INDEX", 1.0);
  object->SetDouble("KOEFICIENT", 1.0);
  object->SetDouble("VAHA", 1.0);
}

}  // namespace

void RegisterThuItemClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_THU_VYPIS_ITEM.Declare("DC THU VYPIS ITEM", 1, vypisItems, 0, nullptr, nullptr, true);
  DC_THU_ITEM.Declare("DC_THU_ITEM", 1, thuItems, 0, InitThuItem, nullptr, true);
}
