/*
 * Fills the parts of the export record that come straight from the recapitulation, the findings
 * and the risks, and turns a written year into a number. Each filling step looks up its own source
 * record and returns without touching the export record when that source is absent.
 * ZaziExportSubject steers the choice between current and future prices and between the house's
 * and the unit's reconstruction years. The risk step leaves rows and bit set to FillZaziRisks and
 * adds rating, texts and flood insurance itself.
 */
#include "services/banks/lb/ZaziCodes.h"
#include "services/banks/lb/ZaziExportFill.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"

#include <charconv>

namespace {

// The rich text of the risks copied into the export record; an item never written stays empty.
void CopyZaziRiskText(TKXDataObject& risks, const char* from, TKXDataObject& record, const char* to) {
  if (TWPRtfStorage* text = risks.GetRichText(from)) record.SetRichText(to, text);
}

}  // namespace

std::uint16_t ZaziWholeYear(const AnsiString& text) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars accepts no leading space or sign and stops at the first character that is no digit,
  // so stop must reach the end: "2005" gives 2005, "5/2005" the empty word. A number equal to the
  // empty word is refused because it would read as unset.
  if (text.empty() || error != std::errc() || stop != end || value >= kEmptyWord) return kEmptyWord;
  return std::uint16_t(value);
}

void FillZaziPrices(TKXDataObject& root, const ZaziExportSubject& subject, TKXDataObject& record) {
  TKXDataObject* recap = root.GetDataObject("Rekapitulace");
  if (!recap) return;
  record.SetDouble("Ceny Obvykla soucasna", recap->GetDouble("Obvykla cena SS"));
  record.SetDouble("Ceny Obvykla budouci", recap->GetDouble("Obvykla cena BS"));
  record.SetDouble("Ceny Minimalni Rekonstrukce", recap->GetDouble("Obvykla cena min"));
  record.SetDouble("Ceny Kupni celkem", recap->GetDouble("Kupni cena"));
  // Class 1 alone takes the SS items, any other class the BS ones. With SS 3,000,000 and BS
  // 4,500,000, class 3 gives 4,500,000 as "Ceny Obvykla", while the two separate prices above
  // carry both.
  const bool current = subject.stateClass == 1;
  record.SetDouble("Ceny Reprodukcni", recap->GetDouble(current ? "Reprodukcni stavby SS" : "Reprodukcni stavby BS"));
  record.SetDouble("Ceny Celkova pozemku", recap->GetDouble(current ? "Vecna poz SS" : "Vecna poz BS"));
  record.SetDouble("Ceny Obvykla", recap->GetDouble(current ? "Obvykla cena SS" : "Obvykla cena BS"));
}

void FillZaziFindings(TKXDataObject& root, TKXDataObject& record) {
  TKXDataObject* findings = root.GetDataObject("Nalez");
  if (!findings) return;
  record.SetDword("Poloha v obci", findings->GetDword("Poloha v obci"));
  record.SetDword("Okoli nemovitosti", ZaziVicinityCode(findings->GetByte("Druh polohy")));
  // An unset byte stays unset rather than reaching the bank as 255 or 256.
  const std::uint8_t transport = findings->GetByte("Druh dopravy");
  record.SetDword("Dopravni dostupnost", is_NaN(transport) ? kEmptyDword : transport);
  // The second argument is the empty value of the type read, a byte here, so it has to change
  // together with the getter.
  record.SetDword("Stavba Stavebne technicky stav", ZaziCountedFromOne(findings->GetByte("Technicky stav"), kEmptyByte));
  record.SetDword("Stavba Rekonstrukce", ZaziReconstructionCode(findings->GetDword("Rekonstrukce")));
}

void FillZaziRiskItems(TKXDataObject& root, TKXDataObject& record, const ZaziRiskDefinitions& definitions) {
  TKXDataObject* risks = root.GetDataObject("Rizika");
  if (!risks) return;
  record.SetDword("Rizika", FillZaziRisks(root, record, *risks, definitions));
  record.SetByte("Rating rizika", risks->GetByte("Rating rizika"));
  CopyZaziRiskText(*risks, "Popis rizik pravo", record, "Rizika Pravo popis");
  CopyZaziRiskText(*risks, "Popis rizik misto", record, "Rizika Misto popis");
  CopyZaziRiskText(*risks, "Popis rizik bremena", record, "Rizika Bremena popis");
  CopyZaziRiskText(*risks, "Popis rizik stav", record, "Rizika Stav popis");
  // Any other answer leaves the optional item unwritten instead of storing a 0.
  if (risks->GetByte("Pojisteni povoden") == 1) record.SetByte("Rizika Misto povoden", 1);
}

void FillZaziYears(TKXDataObject& root, const ZaziExportSubject& subject, TKXDataObject& record) {
  TKXDataObject* findings = root.GetDataObject("Nalez");
  if (!findings) return;
  record.SetWord("Rok vystavby", ZaziWholeYear(findings->GetString("Datum dokonceni")));
  if (subject.subject == psLand) return;
  // Land has already left with the completion year only; a unit reads the items ending in J.
  const bool unit = subject.subject == psUnit;
  record.SetWord("Rok dilci rekonstrukce",
                 findings->GetWord(unit ? "Rok dilci rekonstrukce J" : "Rok dilci rekonstrukce"));
  record.SetWord("Rok celkove rekonstrukce",
                 findings->GetWord(unit ? "Rok celkove rekonstrukce J" : "Rok celkove rekonstrukce"));
}
