#include "appraisal/sections/title/TitlePresets.h"

#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <array>
#include <vector>

namespace {

constexpr std::array<const char*, kTitlePurposeCount> kTitlePurposes = {
    "Pro účely úvěrového řízení"_cp, "Přecenění zajištění úvěru"_cp, "Jiné"_cp};

struct BankPreset {
  std::int16_t code;
  const char* company;
  const char* street;
  const char* houseNumber;
  const char* orientationNumber;
  const char* town;
  const char* postalCode;
  const char* companyNumber;
  const char* vatNumber;
};

// Company data that is not published for the program to use: the registered addresses and
// numbers of the banks of methodologies 11 and 12, all data of methodology 14 and the mortgage
// bank's mailbox stay empty until the banks supply them.
constexpr BankPreset kUnsuppliedPresets[] = {
    {11, "Horácká spořitelna, a.s."_cp, "", "", "", "", "", "", ""},
    {12, "Stavební spořitelna HS, a.s"_cp, "", "", "", "", "", "", ""},
    {14, "", "", "", "", "", "", "", ""},
};
constexpr const char* kUnsuppliedMortgageBankMailbox = "";

constexpr BankPreset kMortgageBankPreset = {
    21, "ČSOB Hypoteční banka, a.s."_cp, "Radlická"_cp, "333", "150", "Praha 5", "150 57", "13584324", "CZ699000761"};
constexpr BankPreset kBuildingSocietyPreset = {
    25, "ČSOB Stavební spořitelna, a.s."_cp, "Radlická"_cp, "333", "150", "Praha 5", "150 57", "49241397", "CZ49241397"};

constexpr BankPreset kPublishedPresets[] = {
    {23, "ČSOB, a.s."_cp, "Radlická"_cp, "333", "150", "Praha 5", "150 57", "49241397", "CZ49241397"},
    {24, "ČSOB, a.s."_cp, "Radlická"_cp, "333", "150", "Praha 5", "150 57", "49241397", "CZ49241397"},
    {31, "Raiffeisenbank a.s.", "Hvězdova"_cp, "1716", "2b", "Praha 4", "140 78", "49240901", "CZ49240901"},
    {32, "Raiffeisen stavební spořitelna a.s."_cp, "Koněvova"_cp, "2747", "99", "Praha 3", "180 00", "49241257",
     "CZ49241257"},
    {61, "zEvid S.A., organizační složka"_cp, "Pernerova", "691", "42", "Praha 8 - Karlín"_cp, "180 00", "27943445",
     "CZ27943445"},
    {71, "MONETA Money Bank, a.s.", "Vyskočilova"_cp, "1422", "1a", "Praha 4 - Michle", "140 28", "25672720",
     "CZ699003117"},
    {1011, "Partners Banka, a.s.", "Türkova"_cp, "2319", "5b", "Praha 4", "149 00", "09727094", "CZ09727094"},
    {1021, "Oberbank AG, pobočka Česká republika"_cp, "náměstí I. P. Pavlova"_cp, "1789", "5",
     "Praha 2 - Nové Město"_cp, "120 00", "26080222", "CZ26080222"},
    {1041, "Airbank, a.s.", "Evropská"_cp, "2690", "17", "Praha 6", "160 00", "29045371", "CZ29045371"},
    {1061, "Investown Technologies s.r.o.", "Inovační"_cp, "122", "", "Hodkovice", "252 41", "08667144", ""},
    {1071, "Artesa, spořitelní družstvo"_cp, "Škrétova"_cp, "490", "12", "Praha", "120 00", "25778722", ""},
};

const BankPreset* FindBankPreset(std::int16_t methodology, std::uint32_t detail) {
  if (methodology == 21) return detail == 1 ? &kMortgageBankPreset : &kBuildingSocietyPreset;
  if (methodology == 22) return &kMortgageBankPreset;
  if (methodology == 25) return &kBuildingSocietyPreset;
  for (const BankPreset& preset : kPublishedPresets)
    if (preset.code == methodology) return &preset;
  for (const BankPreset& preset : kUnsuppliedPresets)
    if (preset.code == methodology) return &preset;
  return nullptr;
}

// An item of the ordering client and the text the bank preset writes into it.
struct BankPresetEntry {
  const char* item;
  const char* text;
};

// What the bank preset of the methodology writes; nothing for a methodology without one.
std::vector<BankPresetEntry> BankPresetEntries(std::int16_t methodology, std::uint32_t detail) {
  const BankPreset* preset = FindBankPreset(methodology, detail);
  if (!preset) return {};
  const bool ownName = methodology == 1041 || methodology == 1061 || methodology == 1071;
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
  if (methodology == 11 || methodology == 12 || methodology == 14) {
    entries.push_back({"Objednatel.Telefon", ""});
    entries.push_back({"Objednatel.Email", ""});
  }
  return entries;
}

}  // namespace

const char* TitlePurpose(int index) { return kTitlePurposes.at(std::size_t(index)); }

const char* MortgageBankMailbox() { return kUnsuppliedMortgageBankMailbox; }

bool ApplyBankPreset(TKXDataObject& titlePage, std::int16_t methodology, std::uint32_t detail) {
  const std::vector<BankPresetEntry> entries = BankPresetEntries(methodology, detail);
  for (const BankPresetEntry& entry : entries) titlePage.SetString(entry.item, entry.text);
  return !entries.empty();
}

bool BankPresetReplacesEntries(TKXDataObject& titlePage, std::int16_t methodology, std::uint32_t detail) {
  for (const BankPresetEntry& entry : BankPresetEntries(methodology, detail)) {
    const AnsiString present = titlePage.GetString(entry.item).c_str();
    if (!present.empty() && present != entry.text) return true;
  }
  return false;
}
