#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AppraisalRecordsDefaults.h"
#include "appraisal/document/records/RecordDefaults.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/common/ProtocolConstructions.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <initializer_list>

namespace appraisalrecords {

void InitConstructionRow(TKXDataObject* object) {
  object->SetDouble("Rozestavenost", 100.0);
  object->SetDouble("UP", 100.0);
  object->SetByte("Index", 0);
  object->SetByte("Podil100", 100);
  object->SetByte("Realizace", 1);
}

// The building's rows are records of the common construction class (with "Název" and "Podíl"),
// not of the protocol row class that its list names; a list stores each element with its class,
// so they are read back as they were.
void InitProtocolBuilding(TKXDataObject* object) {
  object->SetDouble("Bourani dokonceno", 100.0);
  object->SetByte("Rozestavenost typ", 0);
  AppendProtocolConstructions(object, "Konstrukce", &DC_HB_KONSTRUKCE, "Název"_cp, "Podíl"_cp);
}

// Every question of a new protocol starts unanswered (0), but for the changed budget (2); the
// energy figures and the purchase price start as not filled in.
void InitProtocol(TKXDataObject* object) {
  object->SetByte("Typ protokolu", 1);
  SetBytes(object,
           {"Typ zpravy", "Stavebni povoleni", "Jednotka vznikla", "Stavba plynule pokracuje",
            "Stavba odpovida nakladum", "Stavba odpovida dokumentaci", "Souhlas s uzivanim"},
           0);
  object->SetByte("Rozpocet zmenen", 2);
  object->SetByte("Kontrola smlouvy", 0);
  object->SetByte("Rozestavenost typ", 0);
  for (const char* item : {"Celkova dodana energie", "Energeticky vztazna plocha", "Merna spotreba energie",
                           "Primarni energie", "Vykon zdroju", "Referencni energie", "Kupni cena"})
    object->SetDouble(item, KX_NaN);
  for (const char* item : {"IsAutoProstaveno", "IsAutoNakladyND", "IsAutoCenaStavby"}) object->SetBool(item, true);
  for (const char* item : {"Prilohy", "IdentCasual", "IdentXML"})
    object->CreateDataObject(item, TKXDataObject::kNoIndex);
  object->SetString("Datum vyhotoveni P", Today().DateToString(edfDot));
  AppendProtocolConstructions(object, "Konstrukce P", &DC_PROTOKOL_KONSTRUKCE, "Nazev", "Podil");
}

}  // namespace appraisalrecords
