/*
 * Lays out the records of an appraisal's supporting documents as static item tables and declares
 * their classes. The records nest through lists: DC_PODKLADY lists groups, a group lists entries
 * in "Soubory", and an entry lists further files under that same item name. Saved and run-time
 * rows share one table, so an entry carries both its saved ids and the links derived from them.
 * RegisterAttachmentDataClasses ties each table to its class, along with the function that fills
 * in a new entry or group.
 */
#include "appraisal/document/records/AttachmentRecords.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_XSOUBOR;
TKXDataClass DC_SOUBOR;
TKXDataClass DC_PODKLAD;
TKXDataClass DC_PODKLADY;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

DataItem xsouborItems[] = {
    Saved("Nazev", dtString),
    Saved("Popis", dtString),
    EndOfTable(),
};

// The "IsDruh" flags follow from the kind when a report is prepared; the further files and the
// links to the comparables are rebuilt at run time.
DataItem souborItems[] = {
    Saved("Titulek", dtString),
    Saved("Druh podkladu", dtByte),
    Saved("Počet stran"_cp, dtDword),
    Saved("Počet souboru"_cp, dtDword),
    Saved("Soubor1", dtFile),
    Saved("Soubor2", dtFile),
    Saved("Soubor3", dtFile),
    Saved("Soubor4", dtFile),
    Saved("Soubor5", dtFile),
    Saved("Soubor6", dtFile),
    Saved("Soubor7", dtFile),
    Saved("Soubor8", dtFile),
    Saved("Popis1", dtString),
    Saved("Popis2", dtString),
    Saved("Popis3", dtString),
    Saved("Popis4", dtString),
    Saved("Popis5", dtString),
    Saved("Popis6", dtString),
    Saved("Popis7", dtString),
    Saved("Popis8", dtString),
    Saved("Text", dtRichText),
    RunTime("IsDruhFoto1", dtBool),
    RunTime("IsDruhFoto2", dtBool),
    RunTime("IsDruhFoto3", dtBool),
    RunTime("IsDruhFoto32", dtBool),
    RunTime("IsDruhFoto33", dtBool),
    RunTime("IsDruhFoto4", dtBool),
    RunTime("IsDruhFoto5", dtBool),
    RunTime("IsDruhFoto6", dtBool),
    RunTime("IsDruhFoto8", dtBool),
    RunTime("IsDruhText", dtBool),
    Saved("IsValuo", dtBool),
    Saved("IsDPN", dtBool),
    Saved("IsPozemek", dtBool),
    Saved("IdValuo", dtDword),
    Saved("IdDPN", dtDword),
    RunTime("DataValuo", dtDataLink),
    RunTime("DataDPN", dtDataLink),
    RunTime("Soubory", dtList, &DC_XSOUBOR),
    EndOfTable(),
};

// "IsPrintable" is decided at run time.
DataItem podkladItems[] = {
    Saved("Podklad", dtBool),
    Saved("Příloha"_cp, dtBool),
    Saved("IsPENB", dtBool),
    RunTime("IsPrintable", dtString),
    Saved("Podatelna", dtBool),
    Saved("IsFotodokumentace", dtBool),
    Saved("Text", dtString),
    Saved("Počet stran"_cp, dtDword),
    Saved("Počet souboru"_cp, dtDword),
    Saved("Soubory", dtList, &DC_SOUBOR),
    Saved("IsPriloha", dtBool),
    EndOfTable(),
};

// The root record's own item is also called "Podklady", so the groups are reached through that
// name twice: once to this record, once to its list.
DataItem podkladyItems[] = {
    Saved("Podklady", dtList, &DC_PODKLAD),
    EndOfTable(),
};

// Sets the page count alone. RefreshAttachmentComparables links an entry only once its kind has
// been set to 60 or 61.
void InitEntry(TKXDataObject* object) { object->SetDword("Počet stran"_cp, 1); }

// A new group holds supporting documents of one page.
void InitGroup(TKXDataObject* object) {
  object->SetDword("Počet stran"_cp, 1);
  object->SetBool("Podklad", true);
  object->SetBool("Podatelna", false);
  object->SetBool("IsFotodokumentace", false);
  object->SetBool("IsPriloha", false);
}

}  // namespace

void RegisterAttachmentDataClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  // Each class is declared before the one whose table points to it. All four are at version 0
  // without a conversion function; DC_ADRESA shows the pattern for a changed layout, a higher
  // version together with a converter.
  DC_XSOUBOR.Declare("DC_XSOUBOR", 0, xsouborItems, 0, nullptr, nullptr, true);
  DC_SOUBOR.Declare("DC_SOUBOR", 0, souborItems, 0, InitEntry, nullptr, true);
  DC_PODKLAD.Declare("DC_PODKLAD", 0, podkladItems, 0, InitGroup, nullptr, true);
  DC_PODKLADY.Declare("DC_PODKLADY", 0, podkladyItems, 0, nullptr, nullptr, true);
}
