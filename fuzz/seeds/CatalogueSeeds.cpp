// The price catalogues that the program reads from its catalogue folders, written by the
// tests' catalogue writer: a small tree with prices, names and shares, and the files that
// break the files' own limits without being damaged.
#include "SeedFolder.h"

#include "PriceCatalogueWriter.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <fstream>
#include <iterator>

namespace {

SyntheticRtsObject SeedRtsObject(std::uint8_t level, const char* name, std::uint16_t shareTable) {
  SyntheticRtsObject object;
  object.level = level;
  object.name = name;
  object.jkso = "801.6";
  object.prices = {900, 0, 1100, 0, 0, 0, 0, 0, 0, 12345};
  object.shareTable = shareTable;
  return object;
}

void WriteRtsSeeds(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "rts_catalogue");
  SyntheticRtsFile tree;
  tree.title = "RTS Brno 2026"_cp;
  // Levels 0, 1, 2, 1 in file order: a root, a branch with a child, and a second branch beside the
  // first.
  tree.objects = {SeedRtsObject(0, "Budovy"_cp, 255), SeedRtsObject(1, "Rodinné domy"_cp, 0),
                  SeedRtsObject(2, "zděné"_cp, 0), SeedRtsObject(1, "Chaty"_cp, 1)};
  tree.shareTables = {RtsShareTable(9, 17), RtsShareTable(0, 3)};
  tree.columnNames = {"zděná"_cp, "", "dřevěná"_cp, "", "", "", "", "", ""};
  seeds.Add("tree", WriteRtsFile(tree));
  // Changes a copy, so the tree itself stays as it was. Object 1 now names share table 7, while
  // the file holds only two, which the tree's objects name as 0 and 1.
  SyntheticRtsFile beyond = tree;
  beyond.objects[1].shareTable = 7;
  beyond.objects[2].nameGroup = 3;
  beyond.objects[3].unit = 9;
  seeds.Add("beyond-tables", WriteRtsFile(beyond));
  seeds.Add("empty", WriteRtsFile(SyntheticRtsFile()));
}

// Measures and quantities go by position: 1 with 500, 18 with 120, 129 with 4, then zeros in both.
// One price is repeated in the first slot and two later ones, and the other slots keep their
// default.
SyntheticUrsObject SeedUrsObject(std::uint16_t group, std::uint8_t part2, const char* name) {
  SyntheticUrsObject object;
  object.jkso1 = group;
  object.jkso2 = part2;
  object.name = name;
  object.description = "Popis objektu"_cp;
  object.zrn = 1000;
  object.measures = {1, 18, 129, 0, 0, 0};
  object.quantities = {500, 120, 4, 0, 0, 0};
  object.prices[0] = 333;
  object.prices[5] = 333;
  object.prices[58] = 333;
  return object;
}

void WriteUrsSeeds(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "urs_catalogue");
  SyntheticUrsFile file;
  file.title = "ÚRS Praha 2026"_cp;
  file.units = {"kus"_cp, "lůžko"_cp};
  file.objects = {SeedUrsObject(801, 31, "Mateřská škola"_cp), SeedUrsObject(801, 52, "Tělocvična"_cp),
                  SeedUrsObject(803, 61, "Rodinný dům"_cp)};
  seeds.Add("groups", WriteUrsFile(file));
  // Two separate cases in one file: the first object has prices but a zrn of 0, the second keeps
  // its zrn of 1000 but loses all its prices. The third stays as it was.
  SyntheticUrsFile noZrn = file;
  noZrn.objects[0].zrn = 0;
  noZrn.objects[1].prices = {};
  seeds.Add("no-zrn", WriteUrsFile(noZrn));
  seeds.Add("empty", WriteUrsFile(SyntheticUrsFile()));
}

// The item is made with new and returned as a raw pointer; the callers pass it straight to
// AddEditorItem and keep no pointer of their own.
TKXDataObject* SeedEquipmentItem(const char* name, std::uint8_t type, std::uint8_t element) {
  auto* item = new TKXDataClassObject(&DC_EDITOR_ITEM);
  item->SetString("Nazev", name);
  item->SetByte("Typ", type);
  item->SetByte("Konstrukce", element);
  item->SetByte("Stav.#3", 4);
  return item;
}

// A file that cannot be opened gives an empty string and no exception.
std::string SeedFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The catalogue's own writer makes both files: the maker's in the maker's editing mode.
void WriteEquipmentSeeds(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "equipment_catalogue");
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "taxaro-seeds-evyb";
  // Also succeeds when the folder is already there.
  std::filesystem::create_directories(folder);
  TEditorVybaveni catalogue;
  catalogue.AddEditorItem(SeedEquipmentItem("Základy z prostého betonu"_cp, 0, 1), 0);
  catalogue.AddEditorItem(SeedEquipmentItem("Kamenné zdivo"_cp, 1, 2), 2);
  catalogue.AddEditorItem(SeedEquipmentItem("Plechová vrata"_cp, 1, 9), 4);
  catalogue.RememberVybaveniItem("Dřevěné schodiště"_cp, 9, 11);
  // Save takes the folder as text, here closed with a slash, and gets the same one for both
  // targets, so both files are read from one place.
  const TKXString target((folder.string() + "/").c_str());
  catalogue.Save(target, target, true);
  catalogue.Clear();
  // Both files have to be read before remove_all deletes the folder.
  seeds.Add('0', "maker", SeedFileBytes(folder / "EVYB_OWN.DAT"));
  seeds.Add('1', "user", SeedFileBytes(folder / "EVYB_USR.DAT"));
  std::filesystem::remove_all(folder);
}

}  // namespace

void WriteCatalogueSeeds(const std::filesystem::path& corpus) {
  WriteRtsSeeds(corpus);
  WriteUrsSeeds(corpus);
  WriteEquipmentSeeds(corpus);
}
