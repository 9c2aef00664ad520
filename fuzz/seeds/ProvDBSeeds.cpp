// Comparables stores as the store writes them: empty, and with cards, photos and a deletion.
#include "SeedFolder.h"

#include "TempDir.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "services/market/store/ProvDB.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

void SeedPhoto(TKXDataObject& card, const char* item, const char* name, const std::string& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  card.GetFile(item)->SetStream(&stream);
  card.GetFile(item)->ChangeName(name);
}

// The cards differ only in type, area and street; the other items and both photos are the same in
// each.
void SeedCard(TProvDB& store, std::uint32_t type, double area, const char* street) {
  TKXDataClassObject card(&DC_DPN_ITEM);
  card.SetDword("Typ nemovitosti", type);
  card.SetDword("Obec", 554782);
  card.SetString("Nemovitost.Ulice", street);
  card.SetDword("Pripojky", 3);
  card.SetDouble("Zapocitatelna plocha", area);
  card.SetDouble("Kupni cena", 4'500'000);
  card.SetString("Datum zaznamu", "3.2.2026");
  // The contents are a few bytes under a .jpg name, not a whole picture, and differ so that the
  // two photos can be told apart.
  SeedPhoto(card, "Main foto", "dum.jpg", "\xFF\xD8\xFF\xE0 jpeg");
  SeedPhoto(card, "Foto 2", "zahrada.jpg", "\xFF\xD8\xFF\xE0 zahrada");
  store.Insert(card);
}

}  // namespace

void WriteProvDBSeeds(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "provdb");
  TempDir empty;
  { TProvDB store(AnsiString(empty.File("PorovDB.dat"))); }
  // The store above lives in its own braces, so it is already destroyed when its file is read
  // here. The temporary folder is declared outside them and still exists.
  seeds.Add("empty", ReadFileBytes(empty.File("PorovDB.dat")));
  TempDir folder;
  {
    TProvDB store(AnsiString(folder.File("PorovDB.dat")));
    SeedCard(store, 1, 120, "Dlouhá"_cp);
    SeedCard(store, 2, 60, "Krátká"_cp);
    SeedCard(store, 1, 130, "Nová"_cp);
    // Comes after the inserts, so that the file records a deletion in a store that has held three
    // cards.
    store.Delete(2);
  }
  seeds.Add("cards", ReadFileBytes(folder.File("PorovDB.dat")));
}
