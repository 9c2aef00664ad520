/*
 * Describes the stored layout of the older construction-progress protocols and how new and
 * converted records of them are filled. Each item table lists the fields of one class, and tables
 * refer to other classes by address: files nest in attachments, attachments in their container,
 * and that container and the buildings in a protocol. The Init functions give a new record its
 * starting values, while the two Convert functions carry a record of the first version into the
 * present layout. HbProtocolDeclarations ties table, version and functions together for the
 * registration.
 */
#include "services/banks/csob/mortgage/HbProtocolClasses.h"

#include "services/banks/ParcelNumberText.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXFile.h"
#include "core/data/KXStoredRecord.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/common/ProtocolConstructions.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/RecordDefaults.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <initializer_list>

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_HB_SOUBOR;
TKXDataClass DC_HB_PODKLAD;
TKXDataClass DC_HB_PODKLADY;
TKXDataClass DC_HB_PROTOKOLY_SUBITEM;
TKXDataClass DC_HB_PROTOKOLY_ITEM;
TKXDataClass DC_HB_PROTOKOL_ITEM_EXPORT;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// Up to eight files with their descriptions; the kind flags are worked out for the report.
DataItem souborItems[] = {
    Saved("Titulek", dtString),         Saved("Druh podkladu", dtByte),
    Saved("Počet stran"_cp, dtDword),   Saved("Počet stran foto"_cp, dtDword),
    Saved("Počet souboru"_cp, dtDword), Saved("Soubor1", dtFile),
    Saved("Soubor2", dtFile),           Saved("Soubor3", dtFile),
    Saved("Soubor4", dtFile),           Saved("Soubor5", dtFile),
    Saved("Soubor6", dtFile),           Saved("Soubor7", dtFile),
    Saved("Soubor8", dtFile),           Saved("Popis1", dtString),
    Saved("Popis2", dtString),          Saved("Popis3", dtString),
    Saved("Popis4", dtString),          Saved("Popis5", dtString),
    Saved("Popis6", dtString),          Saved("Popis7", dtString),
    Saved("Popis8", dtString),          RunTime("IsDruhFoto1", dtBool),
    RunTime("IsDruhFoto2", dtBool),     RunTime("IsDruhFoto3", dtBool),
    RunTime("IsDruhFoto32", dtBool),    RunTime("IsDruhFoto33", dtBool),
    RunTime("IsDruhFoto4", dtBool),     RunTime("IsDruhFoto5", dtBool),
    RunTime("IsDruhFoto6", dtBool),     RunTime("IsDruhFoto8", dtBool),
    RunTime("IsDruhText", dtBool),      EndOfTable(),
};

// An attachment with its files, each file record being a DC_HB_SOUBOR. The page counts exist both
// here and in the file record and start from different values, see InitFile and InitAttachment.
DataItem podkladItems[] = {
    Saved("Podklad", dtBool),
    Saved("Příloha"_cp, dtBool),
    Saved("Podatelna", dtBool),
    Saved("Text", dtString),
    Saved("Počet stran"_cp, dtDword),
    Saved("Počet stran foto"_cp, dtDword),
    Saved("Počet souboru"_cp, dtDword),
    Saved("Soubory", dtList, &DC_HB_SOUBOR),
    EndOfTable(),
};

// The list is the only item; the wrapping record lets a protocol hold its attachments as one
// sub-record under "Prilohy".
DataItem podkladyItems[] = {
    Saved("Podklady", dtList, &DC_HB_PODKLAD),
    EndOfTable(),
};

// The state of construction, the demolition items and "Konstrukce" have the same names and types
// as in the protocol itself, so AppendConstructions can serve both records.
DataItem protokolySubitemItems[] = {
    Saved("Rozestavěnost"_cp, dtDouble),
    Saved("Rozestavěnost typ"_cp, dtByte),
    Saved("Bourani popis", dtString),
    Saved("Bourani dokonceno", dtDouble),
    Saved("Konstrukce", dtList, &DC_HB_KONSTRUKCE),
    Saved("Nazev", dtString),
    Saved("Popis", dtString),
    Saved("OP", dtDouble),
    Saved("JC", dtDouble),
    EndOfTable(),
};

// Dates are kept as text and the answers to questions as bytes. "Parcelní číslo" is a sub-record
// here but was text under the same name in the first version, so the name alone does not tell the
// versions apart; ConvertProtocol goes by the stored type.
DataItem protokolyItemItems[] = {
    Saved("Pobočka"_cp, dtDword),
    Saved("Pobočka P1"_cp, dtString),
    Saved("Obchodní zástupce"_cp, dtString),
    Saved("Email", dtString),
    Saved("ID Workflow", dtString),
    Saved("Datum vyhotovení P"_cp, dtString),
    Saved("Datum prohlídky"_cp, dtString),
    Saved("Datum zahájení"_cp, dtString),
    Saved("Datum dokončení"_cp, dtString),
    Saved("Datum foto", dtString),
    Saved("Stavební povolení"_cp, dtByte),
    Saved("Stavba pokračuje"_cp, dtByte),
    Saved("Stavba zkolaudována"_cp, dtByte),
    Saved("Stavba zapsána v KN"_cp, dtByte),
    Saved("Stavba umožňuje zápis do KN"_cp, dtByte),
    Saved("Rozdíly od projektu"_cp, dtString),
    Saved("Náklady"_cp, dtDouble),
    Saved("Obvyklá cena stavby"_cp, dtDouble),
    Saved("Obvyklá cena pozemku"_cp, dtDouble),
    Saved("Obvyklá cena stavby B"_cp, dtDouble),
    Saved("Obvyklá cena pozemku B"_cp, dtDouble),
    Saved("Obvyklá cena"_cp, dtDouble),
    Saved("Obvyklá cena B"_cp, dtDouble),
    Saved("Prostavěno"_cp, dtDouble),
    Saved("Rozestavěnost"_cp, dtDouble),
    Saved("Rozestavěnost typ"_cp, dtByte),
    Saved("Vyhotovil", dtByte),
    Saved("Bourani popis", dtString),
    Saved("Bourani dokonceno", dtDouble),
    Saved("Konstrukce", dtList, &DC_HB_KONSTRUKCE),
    Saved("Foto 1", dtFile),
    Saved("Foto 2", dtFile),
    Saved("Poznámka"_cp, dtString),
    Saved("Číslo protokolu"_cp, dtString),
    Saved("Klientské číslo"_cp, dtString),
    Saved("Parcelní číslo"_cp, dtDataObject, &DC_PC),
    Saved("Zastavěné pozemky"_cp, dtString),
    Saved("Stavba na vlastním pozemku"_cp, dtByte),
    Saved("Stav odpovídá nákladům"_cp, dtByte),
    Saved("Stav odpovídá nákladům popis"_cp, dtString),
    Saved("Zhodnoceni", dtRichText),
    Saved("Typ protokolu", dtString),
    Saved("Typ zprávy"_cp, dtByte),
    Saved("Číslo smlouvy"_cp, dtString),
    Saved("Kontrola smlouvy", dtByte),
    Saved("Ucel uziti", dtDword),
    Saved("Rozpocet", dtRichText),
    Saved("Smlouva", dtRichText),
    Saved("Harmonogram", dtRichText),
    Saved("Faktury", dtRichText),
    Saved("Vady", dtRichText),
    Saved("Prilohy", dtDataObject, &DC_HB_PODKLADY),
    Saved("Stavby", dtList, &DC_HB_PROTOKOLY_SUBITEM),
    EndOfTable(),
};

// Joins the identification of the appraisal (property type, numbers, orderer, place) with the
// findings of the protocol in one record. Many items share name and type with protokolyItemItems,
// but not all: "Datum vyhotovení" here is "Datum vyhotovení P" there, so a copy by name misses it.
DataItem exportItems[] = {
    Saved("Metodika", dtDword),
    Saved("Typ odhadu", dtByte),
    Saved("Typ nemovitosti", dtWord),
    Saved("Typ nemovitosti NemzKey", dtDword),
    Saved("Typ nemovitosti NemzP1", dtString),
    Saved("Typ nemovitosti NemdKey", dtDword),
    Saved("Typ nemovitosti NemdP1", dtString),
    Saved("Taxaro version", dtString),
    Saved("Autor", dtDword),
    Saved("Pobočka"_cp, dtDword),
    Saved("Pobočka P1"_cp, dtString),
    Saved("Email", dtString),
    Saved("ID Workflow", dtString),
    Saved("Obchodní zástupce"_cp, dtString),
    Saved("Číslo odhadu"_cp, dtString),
    Saved("Číslo protokolu"_cp, dtString),
    Saved("Číslo služby"_cp, dtString),
    Saved("Klientské číslo"_cp, dtString),
    Saved("Objednatel", dtDataObject, &DC_ADRESA),
    Saved("Předmět ocenění txt"_cp, dtString),
    Saved("Typ ocenění txt"_cp, dtString),
    Saved("Obec txt", dtString),
    Saved("Okres txt", dtString),
    Saved("Kraj txt", dtString),
    Saved("Katastrální území txt"_cp, dtString),
    Saved("Celková rozestavěnost"_cp, dtDouble),
    Saved("Datum vyhotovení"_cp, dtString),
    Saved("Datum prohlídky"_cp, dtString),
    Saved("Datum foto", dtString),
    Saved("Foto 1", dtFile),
    Saved("Foto 2", dtFile),
    Saved("Obvyklá cena"_cp, dtDouble),
    Saved("Náklady"_cp, dtDouble),
    Saved("Stav odpovídá nákladům"_cp, dtByte),
    Saved("Stav odpovídá nákladům popis"_cp, dtString),
    Saved("Prostavěno"_cp, dtDouble),
    Saved("Poznámka"_cp, dtString),
    Saved("Stavba pokračuje"_cp, dtByte),
    Saved("Stavba zkolaudována"_cp, dtByte),
    Saved("Stavba zapsána v KN"_cp, dtByte),
    Saved("Stavba umožňuje zápis do KN"_cp, dtByte),
    Saved("Stavební povolení"_cp, dtByte),
    Saved("Rozdíly od projektu"_cp, dtString),
    Saved("Stavba na vlastním pozemku"_cp, dtByte),
    Saved("Konstrukce", dtList, &DC_HB_KONSTRUKCE),
    Saved("Datum zahájení"_cp, dtString),
    Saved("Datum dokončení"_cp, dtString),
    Saved("Vyhotovil", dtByte),
    Saved("LV", dtString),
    Saved("Ulice", dtString),
    Saved("ČP"_cp, dtString),
    Saved("Počet PP podlaží"_cp, dtWord),
    Saved("Počet NP podlaží"_cp, dtWord),
    Saved("Parcelní číslo"_cp, dtDataObject, &DC_PC),
    Saved("Počet bytových jednotek"_cp, dtDword),
    Saved("PDF Protokol", dtFile),
    EndOfTable(),
};

// Names the list, the class of its entries and their name and share items for the common helper.
// InitBuilding and InitProtocol both call it, as each of their records has its own "Konstrukce"
// list.
void AppendConstructions(TKXDataObject* object) {
  AppendProtocolConstructions(object, "Konstrukce", &DC_HB_KONSTRUKCE, "Název"_cp, "Podíl"_cp);
}

// A file starts with one page and one photo page, unlike the attachment around it.
void InitFile(TKXDataObject* object) {
  object->SetDword("Počet stran"_cp, 1);
  object->SetDword("Počet stran foto"_cp, 1);
}

// An attachment starts with one page, no photo page and "Podklad" already ticked.
void InitAttachment(TKXDataObject* object) {
  object->SetDword("Počet stran"_cp, 1);
  object->SetDword("Počet stran foto"_cp, 0);
  object->SetBool("Podklad", true);
}

// The same starting values as a protocol has for these items, so a building and its protocol begin
// alike.
void InitBuilding(TKXDataObject* object) {
  object->SetDouble("Bourani dokonceno", 100.0);
  object->SetByte("Rozestavěnost typ"_cp, 0);
  AppendConstructions(object);
}

// Every question starts unanswered (0); the protocol is one of a construction, made today.
void InitProtocol(TKXDataObject* object) {
  // The zero reaches just the items listed, which are all dtByte in protokolyItemItems. A question
  // added to that table has to be added here too if it is to start as 0.
  SetBytes(object,
           {"Stavební povolení"_cp, "Stavba pokračuje"_cp, "Stavba zkolaudována"_cp, "Stavba zapsána v KN"_cp,
            "Stavba umožňuje zápis do KN"_cp, "Stavba na vlastním pozemku"_cp, "Vyhotovil", "Rozestavěnost typ"_cp,
            "Typ zprávy"_cp},
           0);
  // Both items are single sub-records and not lists, so there is no index to give.
  for (const char* item : {"Parcelní číslo"_cp, "Prilohy"}) object->CreateDataObject(item, TKXDataObject::kNoIndex);
  // The item is a string, so the date is stored already formatted; a later change of format does
  // not reach existing protocols.
  object->SetString("Datum vyhotovení P"_cp, Today().DateToString(edfDot));
  object->SetString("Typ protokolu", "VÝSTAVBY"_cp);
  object->SetDouble("Bourani dokonceno", 100.0);
  AppendConstructions(object);
  object->SetDword("Ucel uziti", 0);
}

// Makes just the two sub-records; the plain items get no starting value here.
void InitExport(TKXDataObject* object) {
  for (const char* item : {"Objednatel", "Parcelní číslo"_cp}) object->CreateDataObject(item, TKXDataObject::kNoIndex);
}

// The first version kept the parcel number as text.
bool ConvertProtocol(TKXDataObject* stored, TKXDataObject* object) {
  // Taken over first, because the parcel number is then written into the sub-record of the new
  // object and must not be overwritten by the copy.
  object->Assign(stored);
  TKXDataClassObject* record = StoredRecord(stored);
  // The stored type decides: only a dtString is read as text. With no stored record, or an item of
  // another type, an empty text goes to ParcelNumberFromText.
  const bool asText = record && StoredRecordHasItem(*record, "Parcelní číslo"_cp, dtString);
  ParcelNumberFromText(object->GetDataObject("Parcelní číslo"_cp),
                       asText ? record->GetString("Parcelní číslo"_cp) : TKXString());
  return true;
}

// The first version could hold one file under "Soubor": it becomes the first file, described by
// its name, and nothing else of the old record is taken over.
bool ConvertFile(TKXDataObject* stored, TKXDataObject* object) {
  TKXDataClassObject* record = StoredRecord(stored);
  // An item named "Soubor" marks the first version. A record without it has the numbered file
  // items already and is copied whole.
  if (!record || !record->GetDataClass()->GetItem("Soubor")) {
    object->Assign(stored);
    return true;
  }
  // The name alone is not enough for GetFile: an item "Soubor" of another type counts as holding
  // no file.
  TKXFile* file = StoredRecordHasItem(*record, "Soubor", dtFile) ? record->GetFile("Soubor") : nullptr;
  TKXFile* first = object->GetFile("Soubor1");
  // Needs a file on both sides; otherwise "Soubor1" and "Popis1" stay as they are in the new
  // record. The description is set together with the file, so it is never given without one.
  if (file && first) {
    *first = *file;
    object->SetString("Popis1", file->FileName());
  }
  // Set even when no file was carried over, so each record of the first version ends up with the
  // same kind.
  object->SetByte("Druh podkladu", kHbConvertedFileKind);
  return true;
}

}  // namespace

// The registration picks classes by name, so the order of the rows here is free. A version of 1
// does not by itself call for a converter: the building and the export record have that version
// and none.
HbClassDeclarations HbProtocolDeclarations() {
  // Static, because the caller receives a span, which views the array without owning it.
  static const HbClassDeclaration declarations[] = {
      {&DC_HB_SOUBOR, "DC_HB_SOUBOR", 1, souborItems, InitFile, ConvertFile},
      {&DC_HB_PODKLAD, "DC_HB_PODKLAD", 0, podkladItems, InitAttachment, nullptr},
      {&DC_HB_PODKLADY, "DC_HB_PODKLADY", 0, podkladyItems, nullptr, nullptr},
      {&DC_HB_PROTOKOLY_SUBITEM, "DC_HB_PROTOKOLY_SUBITEM", 1, protokolySubitemItems, InitBuilding, nullptr},
      {&DC_HB_PROTOKOLY_ITEM, "DC_HB_PROTOKOLY_ITEM", 1, protokolyItemItems, InitProtocol, ConvertProtocol},
      {&DC_HB_PROTOKOL_ITEM_EXPORT, "DC_HB_PROTOKOL_ITEM_EXPORT", 1, exportItems, InitExport, nullptr},
  };
  return declarations;
}
