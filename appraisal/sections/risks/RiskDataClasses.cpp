#include "appraisal/sections/risks/RiskDataClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_RIZIKO_XML;
TKXDataClass DC_RIZIKA_LIST;
TKXDataClass DC_RIZIKA_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// "RizikoId" is the category times 16, plus 1 for every item but the category's first.
DataItem rizikoXmlItems[] = {
    Saved("RizikoId", dtWord),
    Saved("Riziko", dtString),
    EndOfTable(),
};

// A line states a present risk ("Val1") or an absent one ("Val2"); "IsVal2" marks a line of a
// pair of statements, "Extend" an option line of an item where more than the first option may
// be chosen; "Poznamka" follows the line.
DataItem rizikaListItems[] = {
    Saved("Val1", dtBool),
    Saved("String1", dtString),
    Saved("Val2", dtBool),
    Saved("String2", dtString),
    Saved("IsVal2", dtBool),
    Saved("Extend", dtDword),
    Saved("Poznamka", dtString),
    EndOfTable(),
};

DataItem rizikaVItems[] = {
    RunTime("IsRatingRizika", dtBool),
    RunTime("IsPovoden", dtBool),
    RunTime("IsZaplavovaZona", dtBool),
    RunTime("IsRiziko", dtBool),
    RunTime("Rizika pravo nadpis", dtString),
    RunTime("Rizika misto nadpis", dtString),
    RunTime("Rizika bremeno nadpis", dtString),
    RunTime("Rizika stav nadpis", dtString),
    RunTime("Rizika pravo nadpis popis", dtString),
    RunTime("Rizika misto nadpis popis", dtString),
    RunTime("Rizika bremeno nadpis popis", dtString),
    RunTime("Rizika stav nadpis popis", dtString),
    RunTime("Rizika pravo result", dtString),
    RunTime("Rizika misto result", dtString),
    RunTime("Rizika bremeno result", dtString),
    RunTime("Rizika stav result", dtString),
    RunTime("Rizika dokumenty result", dtString),
    RunTime("Rizika pravo seznam", dtList, &DC_RIZIKA_LIST),
    RunTime("Rizika misto seznam", dtList, &DC_RIZIKA_LIST),
    RunTime("Rizika bremeno seznam", dtList, &DC_RIZIKA_LIST),
    RunTime("Rizika stav seznam", dtList, &DC_RIZIKA_LIST),
    RunTime("Rizika dokumenty seznam", dtList, &DC_RIZIKA_LIST),
    EndOfTable(),
};

void RiskListDefaults(TKXDataObject* object) { object->SetDword("Extend", 0); }

}  // namespace

void RegisterRiskDataClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_RIZIKO_XML.Declare("DC_RIZIKO_XML", 0, rizikoXmlItems, 0, nullptr, nullptr, true);
  DC_RIZIKA_LIST.Declare("DC_RIZIKA_LIST", 0, rizikaListItems, 0, RiskListDefaults, nullptr, true);
  DC_RIZIKA_V.Declare("DC_RIZIKA_V", 0, rizikaVItems, 0, nullptr, nullptr, true);
}
