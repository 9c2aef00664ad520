#include "appraisal/document/records/PriceCorrectionRecords.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_KOREKCE_CENY_ITEM;
TKXDataClass DC_KOREKCE_CENY;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// One step: its name, the operation and its amount or coefficient; the running result after the
// step and the operator's display text are computed.
DataItem stepItems[] = {
    Saved("Nazev", dtString),
    Saved("Operator", dtByte),
    Saved("Hodnota", dtDouble),
    RunTime("Mezivysledek", dtDouble),
    RunTime("Op_str", dtString),
    EndOfTable(),
};

// The correction of one price: whether it applies, its steps in order, and the corrected price.
DataItem correctionItems[] = {
    Saved("Is_korekce", dtBool),
    Saved("Korekce", dtList, &DC_KOREKCE_CENY_ITEM),
    RunTime("Korekce V cena", dtDouble),
    EndOfTable(),
};

void InitStep(TKXDataObject* object) {
  object->SetByte("Operator", 0);
  object->SetDouble("Hodnota", 0.0);
}

}  // namespace

void RegisterPriceCorrectionClasses() {
  DC_KOREKCE_CENY_ITEM.Declare("DC KOREKCE CENY ITEM", 0, stepItems, 0, InitStep, nullptr, true);
  DC_KOREKCE_CENY.Declare("DC KOREKCE CENY", 0, correctionItems, 0, nullptr, nullptr, true);
}
