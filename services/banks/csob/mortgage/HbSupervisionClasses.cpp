/*
 * Describes two kinds of record as tables of item name, type and, for a nested record, its class,
 * and hands them out for registration. Saved rows go to the file, RunTime rows do not. The
 * supervision class also brings a function that gives a new record its starting values. The item
 * names are the contract with the code that reads these records, such as the bank's appraisal
 * check, so a renamed item must change there too.
 */
#include "services/banks/csob/mortgage/HbSupervisionClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/CommonRecords.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_OLIN_KEY;
TKXDataClass DC_SUPERVIZE_HB;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// The declaration below names this table without a row count, so the EndOfTable() row has to stay
// last.
DataItem olinKeyItems[] = {
    Saved("Key", dtDword),
    Saved("P1", dtString),
    EndOfTable(),
};

// A coded item is kept flat as the code, its "Key" and its "P1"; the texts left out of the file
// are filled for the report.
DataItem hbSupervizeItems[] = {
    Saved("Klientske cislo", dtString),
    Saved("Klient telefon", dtString),
    Saved("Klient", dtDataObject, &DC_ADRESA),
    Saved("Klient je objednatel", dtBool),
    Saved("Vyse uveru", dtDouble),
    Saved("Ucel uveru code", dtDword),
    Saved("Forma uzivani", dtDword),
    Saved("Forma uzivani Key", dtDword),
    Saved("Forma uzivani P1", dtString),
    Saved("Ucel vystavba", dtBool),
    Saved("Ucel koupe", dtBool),
    Saved("Ucel koupe bytu", dtBool),
    Saved("Ucel rekonstrukce", dtBool),
    Saved("Ucel vyporadani", dtBool),
    RunTime("Ucel txt", dtString),
    Saved("Bez Ucelu", dtBool),
    RunTime("Typ nemovitosti", dtByte),
    Saved("Typ uveru", dtBookCode),
    RunTime("Typ uveru txt", dtString),
    Saved("SP utvar", dtBookCode),
    Saved("SP utvar P1", dtString),
    Saved("SP utvar txt", dtString),
    Saved("SP titul", dtString),
    Saved("SP jmeno", dtString),
    Saved("SP prijmeni", dtString),
    Saved("SP poznamka", dtString),
    Saved("SP datum", dtString),
    Saved("Koeficient nemovitosti", dtDouble),
    Saved("Koeficient automaticky", dtBool),
    Saved("Zduvodneni koeficientu", dtString),
    Saved("Cislo supervize", dtString),
    Saved("Zastavni hodnota alt", dtByte),
    Saved("Zastavni hodnota stavajici", dtDouble),
    Saved("Zastavni hodnota stavajici varianta", dtDouble),
    Saved("Zastavni hodnota budouci", dtDouble),
    Saved("Zastavni hodnota budouci varianta", dtDouble),
    Saved("Zastavni hodnota minimalni", dtDouble),
    RunTime("Forma uzivani txt", dtString),
    Saved("Vyuzitelnost", dtByte),
    RunTime("Vyuzitelnost txt", dtString),
    Saved("Poznamky", dtRichText),
    Saved("Prilohy", dtRichText),
    Saved("Prohlidku provedl ID", dtDword),
    Saved("Prohlidku provedl datum", dtString),
    Saved("Supervizi provedl ID", dtDword),
    Saved("Supervizi provedl datum", dtString),
    Saved("Supervizi schvali", dtDword),
    Saved("Supervizi schvali ID", dtBookCode),
    Saved("Supervizi schvali val", dtDword),
    EndOfTable(),
};

// The loan amount starts as not stated; the property coefficient leaves the pledge values as
// they are until the appraiser changes it.
void InitHbSupervision(TKXDataObject* object) {
  // Items are set by name, and each setter matches the type in the table above: SetDword for
  // dtDword, SetDouble for dtDouble, SetByte for dtByte.
  object->SetDword("Ucel uveru code", 0);
  object->SetDword("Forma uzivani", 1);
  // The appraisal check asks for an approver only when this is 1, so a new record starts without
  // that demand.
  object->SetDword("Supervizi schvali", 0);
  // NaN keeps an amount that was not entered apart from a loan of zero.
  object->SetDouble("Vyse uveru", KX_NaN);
  object->SetDouble("Koeficient nemovitosti", 1.0);
  object->SetByte("Zastavni hodnota alt", 0);
  // A new supervision already has its client record, so "Klient" can be filled without creating it
  // first.
  object->CreateDataObject("Klient", TKXDataObject::kNoIndex);
}

}  // namespace

HbClassDeclarations HbSupervisionDeclarations() {
  // Static, so the array is built once and outlives the call. The rows keep the order in which the
  // classes are defined above.
  static const HbClassDeclaration declarations[] = {
      {&DC_OLIN_KEY, "DC_OLIN_KEY", 0, olinKeyItems, nullptr, nullptr},
      {&DC_SUPERVIZE_HB, "DC_SUPERVIZE_HB", 0, hbSupervizeItems, InitHbSupervision, nullptr},
  };
  return declarations;
}
