/*
 * Builds and frees the table of profiles offered for choice. The rows own their texts as separate
 * arrays, and the end row is what tells the freeing code where to stop.
 */
#include "core/classes/KXBasic.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/engine/profiles/SouborProfilu.h"

#include <cstring>

SelItem* TKXReporter::CreateProfilesSelItem() const {
  const TSouborProfilu* soubor = profiles_.GetSouborProfilu();
  const std::size_t count = soubor ? soubor->Profily.Count() : 0;
  // One row more than there are profiles, for the end row; without a loaded file the table is that
  // row alone.
  auto* table = new SelItem[count + 1];
  std::size_t row = 0;
  if (soubor) {
    for (const auto& profil : soubor->Profily) {
      const std::string text = " " + std::string(profil->Nazev.c_str());
      char* copy = new char[text.size() + 1];
      std::memcpy(copy, text.c_str(), text.size() + 1);
      table[row++] = SelItem{std::uint32_t(profil->Id), copy, nullptr, std::uint16_t(profil->Uzivatelsky ? 1 : 0)};
    }
  }
  table[row] = SelItem{kSelItemEnd, nullptr, nullptr, 0};
  return table;
}

void TKXReporter::DestroyProfilesSelItem(SelItem* table) {
  if (!table) return;
  // Only rows before the end row have a text to free, so the ids and text pointers must come back
  // as they were given.
  for (SelItem* row = table; row->id != kSelItemEnd; ++row) delete[] row->text;
  delete[] table;
}
