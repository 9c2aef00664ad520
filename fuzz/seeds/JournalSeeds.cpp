// The expert's journal files as the journal's store writes them: empty, and with clients and
// entries of every kind of item.
#include "SeedFolder.h"

#include "TempDir.h"
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/journal/JournalClasses.h"
#include "services/protocols/journal/ZnaleckyDenik.h"

#include <memory>

namespace {

// The person is an object inside the client record, so these setters fill the client that is
// returned. Callers release the pointer, because AddClient is given a raw one.
std::unique_ptr<TKXDataClassObject> SeedClient(const char* first, const char* last, const char* town) {
  auto client = std::make_unique<TKXDataClassObject>(&DC_OBJEDNATEL);
  TKXDataObject& person = *client->GetDataObject("Objednatel");
  person.SetString("Jmeno", first);
  person.SetString("Prijmeni", last);
  person.SetString("Ulice", "Dlouhá"_cp);
  person.SetString("CP", "12");
  person.SetString("PSC", "60200");
  person.SetString("Mesto", town);
  return client;
}

// Fills items of several types: text, dword, word, double and bool. Accented item names go through
// _cp just as accented values do.
std::unique_ptr<TKXDataClassObject> SeedEntry(const char* number, std::uint32_t methodology) {
  auto entry = std::make_unique<TKXDataClassObject>(&DC_DENIK);
  entry->SetString("Číslo odhadu"_cp, number);
  entry->SetDword("Metodika", methodology);
  entry->SetString("Datum provedení"_cp, "12.3.2024");
  entry->SetString("Objednatel.Prijmeni", "Novák"_cp);
  entry->SetString("Nemovitost.Mesto", "Brno");
  entry->SetWord("Účtované hodiny"_cp, 7);
  entry->SetDouble("Účtovaná odměna"_cp, 4500.5);
  entry->SetBool("Vytisknuto", true);
  return entry;
}

}  // namespace

void WriteJournalSeeds(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "journal_files");
  // Both temporary folders are declared outside the blocks, so that they still exist when their
  // files are read.
  TempDir empty;
  { TZnaleckyDenik store(AnsiString(empty.Path() + "/")); }
  TempDir folder;
  {
    // The block ends the store's life before its files are read, so whatever it writes up to its
    // destructor is in them.
    TZnaleckyDenik store(AnsiString(folder.Path() + "/"));
    store.AddEntry(SeedEntry("12/2024", 11).release());
    store.AddEntry(SeedEntry("13/2024", 131).release());
    store.AddClient(SeedClient("Jan", "Novák"_cp, "Brno").release());
    store.AddClient(SeedClient("Eva", "Malá"_cp, "Praha").release());
    // Deleting between additions gives a journal that has grown, shrunk and grown again, not a
    // plain list of new entries.
    store.DeleteClient(0);
    store.DeleteEntry(0);
    store.AddEntry(SeedEntry("14/2024", 3).release());
  }
  seeds.Add('0', "journal", ReadFileBytes(folder.File("denik.dat")));
  seeds.Add('1', "clients", ReadFileBytes(folder.File("objednatele.dat")));
  {
    // A second store on this folder, opened after the first one was closed. It adds one entry and
    // one client and deletes each again, so these files come from lists that were emptied, not
    // from ones never filled.
    TZnaleckyDenik store(AnsiString(empty.Path() + "/"));
    store.AddEntry(SeedEntry("1", 11).release());
    store.DeleteEntry(0);
    store.AddClient(SeedClient("Jan", "Novák"_cp, "Brno").release());
    store.DeleteClient(0);
  }
  seeds.Add('0', "journal-empty", ReadFileBytes(empty.File("denik.dat")));
  seeds.Add('1', "clients-empty", ReadFileBytes(empty.File("objednatele.dat")));
}
