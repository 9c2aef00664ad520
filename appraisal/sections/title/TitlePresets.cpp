/*
 * Supplies ready texts for the title page and fills the ordering client from the bank's preset.
 * BankPresetEntries turns the preset into pairs of item and text. Both the writing and the
 * question whether anything would be overwritten use those pairs, so the two cannot disagree about
 * the items concerned.
 */
#include "appraisal/sections/title/TitlePresets.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <array>
#include <vector>

namespace {

// The index is the menu position, so reordering the texts changes what each menu entry writes.
constexpr std::array<const char*, kTitlePurposeCount> kTitlePurposes = {
    "Pro účely úvěrového řízení"_cp, "Přecenění zajištění úvěru"_cp, "Jiné"_cp};

const TitleBankPreset* FindBankPreset(std::int16_t methodology, std::uint32_t detail) {
  // A negative code is no bank's.
  const TBankMethodology* entry = methodology > 0 ? FindBankMethodology(std::uint32_t(methodology)) : nullptr;
  if (!entry) return nullptr;
  // Detail 1 takes the second preset only where the bank has one; otherwise the ordinary preset
  // applies, which may itself be null.
  return detail == 1 && entry->title.detailPreset ? entry->title.detailPreset : entry->title.preset;
}

// An item of the ordering client and the text the bank preset writes into it.
struct BankPresetEntry {
  // Both members are borrowed pointers; the texts stay owned by the preset.
  const char* item;
  const char* text;
};

// What the bank preset of the methodology writes; nothing for a methodology without one.
std::vector<BankPresetEntry> BankPresetEntries(std::int16_t methodology, std::uint32_t detail) {
  const TitleBankPreset* preset = FindBankPreset(methodology, detail);
  if (!preset) return {};
  // Decides whether the personal names are cleared or get a dash.
  const bool ownName = preset->clientNamesEmptied;
  std::vector<BankPresetEntry> entries = {
      {"Objednatel.Jmeno", ownName ? "" : "-"},
      {"Objednatel.Prijmeni", ownName ? "" : "-"},
      {"Objednatel.Spolecnost", preset->company},
      {"Objednatel.Ulice", preset->street},
      {"Objednatel.CP", preset->houseNumber},
      {"Objednatel.CO", preset->orientationNumber},
      {"Objednatel.Mesto", preset->town},
      {"Objednatel.PSC", preset->postalCode},
      {"Objednatel.ICO", preset->companyNumber},
      {"Objednatel.DIC", preset->vatNumber},
  };
  // Without this flag the phone and e-mail are not in the list, so they are neither written nor
  // asked about.
  if (preset->contactEmptied) {
    entries.push_back({"Objednatel.Telefon", ""});
    entries.push_back({"Objednatel.Email", ""});
  }
  return entries;
}

}  // namespace

// at() throws std::out_of_range for an index outside 0 to 2, a negative one included.
const char* TitlePurpose(int index) { return kTitlePurposes.at(std::size_t(index)); }

// The mortgage bank has not supplied it for the program to use.
const char* MortgageBankMailbox() { return ""; }

bool ApplyBankPreset(TKXDataObject& titlePage, std::int16_t methodology, std::uint32_t detail) {
  const std::vector<BankPresetEntry> entries = BankPresetEntries(methodology, detail);
  for (const BankPresetEntry& entry : entries) titlePage.SetString(entry.item, entry.text);
  // A preset always yields at least its ten company items, so an empty list means there is no
  // preset.
  return !entries.empty();
}

bool BankPresetReplacesEntries(TKXDataObject& titlePage, std::int16_t methodology, std::uint32_t detail) {
  for (const BankPresetEntry& entry : BankPresetEntries(methodology, detail)) {
    const AnsiString present = titlePage.GetString(entry.item).c_str();
    // An empty item or one already equal to the preset loses nothing, so applying the same preset
    // again raises no question.
    if (!present.empty() && present != entry.text) return true;
  }
  return false;
}
