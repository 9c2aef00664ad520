#include "document/AppraisalRecords.h"
#include "document/AppraisalRecordsDefaults.h"

#include "core/KXDataClassObject.h"
#include "core/KXDateTime.h"
#include "core/KXEmptyValues.h"
#include "core/KXList.h"
#include "document/CommonRecords.h"
#include "platform/rtl/Cp1250Literal.h"

#include <initializer_list>
#include <memory>

namespace {

// One construction of a building and its usual share of the whole, in hundredths of a per cent.
struct DefaultConstruction {
  const char* name;
  std::uint16_t share;
};

// The constructions every new protocol and protocol building start with; the shares add up to
// the whole building.
const DefaultConstruction kDefaultConstructions[] = {
    {"Bourací práce"_cp, 200},
    {"Základy"_cp, 650},
    {"Svislé nosné konstrukce"_cp, 2150},
    {"Vodorovné nosné konstrukce"_cp, 800},
    {"Schodiště"_cp, 250},
    {"Střešní konstrukce"_cp, 550},
    {"Střešní krytina"_cp, 300},
    {"Kanalizace", 300},
    {"Rozvod vody", 300},
    {"Rozvod elektro", 450},
    {"Rozvod plynu", 100},
    {"Ústřední topení"_cp, 500},
    {"Okna", 600},
    {"Dveře a vrata"_cp, 300},
    {"Vnitřní omítky a obklady"_cp, 850},
    {"Dlažby a podlahy", 300},
    {"Vybavení hygienických zařízení"_cp, 400},
    {"Vybavení kuchyní"_cp, 200},
    {"Ostatní vnitř. vybav."_cp, 500},
    {"Venkovní omítky a obklady"_cp, 300},
    {"Venkovní přípojky"_cp, 0},
    {"Venkovní úpravy"_cp, 0},
    {"Zpevněná přístupová komunikace"_cp, 0},
    {"Ostatní"_cp, 0},
};

// The share as a percentage (21.5 for 2150), multiplied in extended precision.
double SharePercent(const DefaultConstruction& construction) {
  return static_cast<double>(construction.share * 0.01L);
}

// Appends a new record of the class, with its own defaults, to the list item and returns it.
TKXDataObject& AppendRecord(TKXDataObject* owner, const char* list, TKXDataClass* dataClass) {
  auto record = std::make_unique<TKXDataClassObject>(dataClass);
  owner->GetList(list)->Insert(record.get());
  return *record.release();
}

// One row per default construction: its name, its share and its number in the list.
void AppendDefaultConstructions(TKXDataObject* owner, const char* list, TKXDataClass* rowClass,
                                const char* nameItem, const char* shareItem) {
  std::uint8_t number = 0;
  for (const DefaultConstruction& construction : kDefaultConstructions) {
    TKXDataObject& row = AppendRecord(owner, list, rowClass);
    row.SetString(nameItem, construction.name);
    row.SetDouble(shareItem, SharePercent(construction));
    row.SetByte("Konstrukce", number++);
  }
}

void SetBytes(TKXDataObject* object, std::initializer_list<const char*> items, std::uint8_t value) {
  for (const char* item : items) object->SetByte(item, value);
}

}  // namespace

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
  AppendDefaultConstructions(object, "Konstrukce", &DC_HB_KONSTRUKCE, "Název"_cp, "Podíl"_cp);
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
  AppendDefaultConstructions(object, "Konstrukce P", &DC_PROTOKOL_KONSTRUKCE, "Nazev", "Podil");
}

}  // namespace appraisalrecords
