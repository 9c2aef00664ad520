/*
 * Defines the item tables of the small records that other records embed or list, and declares
 * their classes. The tables are plain writable arrays that Declare takes by pointer, so they live
 * as long as the program. Initial values and the conversion of older person records come from
 * CommonRecordsDefaults and find the items by name, so a renamed row has to be renamed there too.
 */
#include "appraisal/document/records/CommonRecords.h"

#include "core/data/KXDataItemRows.h"
#include "appraisal/document/records/CommonRecordsDefaults.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <array>

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_ADRESA;
TKXDataClass DC_KLIENT;
TKXDataClass DC_PC;
TKXDataClass DC_HB_KONSTRUKCE;
TKXDataClass DC_STRING_LIST;
TKXDataClass DC_FOTO_ITEM;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// The person and the client share their layout, but a class inserts its rows into its own
// table (it sets their offsets), so each gets a copy.
constexpr std::array<DataItem, 25> PersonItems() {
  // The size of 25 is 24 items and the end row. A new item means raising it here and in both
  // arrays below; a size raised without a new row still compiles and leaves a zeroed row after the
  // end row. The share is saved in the 64-bit "PodilEx" pair, while the 32-bit "Podil" pair lives
  // only at run time.
  return {
      Saved("Osloveni", dtString),   Saved("Nazev", dtString),       Saved("Spolecnost", dtString),
      Saved("ICO", dtString),        Saved("DIC", dtString),         Saved("Titul pred", dtString),
      Saved("Titul za", dtString),   Saved("Jmeno", dtString),       Saved("Prijmeni", dtString),
      Saved("Ulice", dtString),      Saved("CP", dtString),          Saved("CO", dtString),
      Saved("Mesto", dtString),      Saved("Stat", dtString),        Saved("PSC", dtString),
      Saved("Telefon", dtString),    Saved("Fax", dtString),         Saved("Email", dtString),
      Saved("Forma VP", dtByte),     Saved("Vlastnictvi", dtByte),   Saved("PodilEx 1", dtQword),
      Saved("PodilEx 2", dtQword),   RunTime("Podil 1", dtDword),    RunTime("Podil 2", dtDword),
      EndOfTable(),
  };
}

std::array<DataItem, 25> adresaItems = PersonItems();
std::array<DataItem, 25> klientItems = PersonItems();

DataItem pcItems[] = {
    Saved("Kmen", dtString),
    Saved("PozDíl"_cp, dtString),
    Saved("Poz", dtString),
    Saved("Díl"_cp, dtString),
    Saved("PC", dtString),
    EndOfTable(),
};

// A building of an inspection protocol fills its rows with this class through "Název" and "Podíl",
// so those two names are relied on outside this table. "Image idx" is signed because a new
// construction starts it at -1.
DataItem hbKonstrukceItems[] = {
    Saved("Název"_cp, dtString),
    Saved("Popis", dtString),
    Saved("Podíl"_cp, dtDouble),
    Saved("Rozestavěnost"_cp, dtDouble),
    Saved("Stáří"_cp, dtWord),
    Saved("Životnost"_cp, dtWord),
    Saved("Celková životnost"_cp, dtWord),
    Saved("Opotřebení"_cp, dtDouble),
    Saved("Podil100", dtByte, nullptr, "Podíl při dělení konstrukce"_cp),
    Saved("UP", dtDouble, nullptr, "Upravený obj. podíl"_cp),
    Saved("Select", dtWord, nullptr, "Index v ComboBoxu"),
    Saved("Konstrukce", dtByte, nullptr, "Číslo konstrukce"_cp),
    Saved("Index", dtByte, nullptr, "Index při dělení konstrukce"_cp),
    Saved("UCena", dtDouble),
    Saved("Cena", dtDouble),
    Saved("Image idx", dtInt8, nullptr, "Index obrázku standardu"_cp),
    EndOfTable(),
};

DataItem stringListItems[] = {
    Saved("Name", dtString),
    Saved("Titulek", dtString),
    Saved("String", dtString),
    EndOfTable(),
};

DataItem fotoItemItems[] = {
    Saved("Foto", dtFile),
    EndOfTable(),
};

}  // namespace

void RegisterCommonDataClasses() {
  using namespace commonrecords;
  // Person and client are at version 1 because version 0 kept the share in 32 bits. ConvertPerson
  // copies the record and then widens the pair: a stored "Podil 1" of 1 and "Podil 2" of 4 become
  // "PodilEx 1" of 1 and "PodilEx 2" of 4.
  DC_ADRESA.Declare("DC_ADRESA", 1, adresaItems.data(), 0, InitPerson, ConvertPerson, true);
  DC_KLIENT.Declare("DC_KLIENT", 1, klientItems.data(), 0, InitPerson, ConvertPerson, true);
  DC_PC.Declare("DC_PC", 0, pcItems, 0, nullptr, nullptr, true);
  DC_HB_KONSTRUKCE.Declare("DC_HB_KONSTRUKCE", 0, hbKonstrukceItems, 0, InitConstruction, nullptr, true);
  DC_STRING_LIST.Declare("DC_STRING_LIST", 0, stringListItems, 0, nullptr, nullptr, true);
  DC_FOTO_ITEM.Declare("DC_FOTO_ITEM", 0, fotoItemItems, 0, nullptr, nullptr, true);
}
