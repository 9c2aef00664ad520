/*
 * Fills the building, unit and land parts of the export record from the valuation methods' data,
 * and runs the whole export. FillZaziBuilding picks the house or the unit layout by subject, and
 * both share FillZaziConstruction. FillZaziLand turns the parcels into rows, then adds the total
 * area and the connections. FillZaziExport reads the subject once and hands it to the steps that
 * depend on it; the unit number found by the address step travels on to the building step.
 */
#include "services/banks/lb/ZaziCodes.h"
#include "services/banks/lb/ZaziExportFill.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

namespace {

// A word count as a dword, unset staying unset.
std::uint32_t ZaziWidenedCount(std::uint16_t count) { return is_NaN(count) ? kEmptyDword : count; }

// The low 32 bits of a share's part; an unset part stays unset instead of becoming 4294967295.
std::uint64_t ZaziSharePart(std::uint64_t part) { return is_NaN(part) ? kEmptyQword : (part & 0xFFFFFFFFu); }

// The sum of the two that are numbers; 0 when neither is.
double ZaziFloorArea(double living, double other) {
  return (is_NaN(living) ? 0.0 : living) + (is_NaN(other) ? 0.0 : other);
}

void FillZaziConstruction(TKXDataObject& building, TKXDataObject& record) {
  record.SetDword("Stavba Konstrukce",
                  ZaziCountedFromOne(building.GetDword("Konstrukcni charakteristika"), kEmptyDword));
  record.SetDword("Stavba Vytapeni", building.GetDword("Vytapeni"));
}

// Reads everything from the cost method's building record, the floor counts included, where
// FillZaziUnit takes those from the findings. The total floor area is computed: 80 living and 20
// other give 100, and 80 with the other part unset gives 80.
void FillZaziHouse(TKXDataObject& building, TKXDataObject& record) {
  record.SetWord("Stavba Pocet podzem podlazi", building.GetWord("Pocet PP"));
  record.SetWord("Stavba Pocet nadzem podlazi", building.GetWord("Pocet NP"));
  record.SetDouble("Stavba Zastavena plocha", building.GetDouble("Zastavena plocha"));
  record.SetDouble("Stavba Obestaveny prostor", building.GetDouble("Obestaveny prostor"));
  record.SetDouble("Stavba Podlah plocha obytna cast", building.GetDouble("PP obytna"));
  record.SetDouble("Stavba Podlah plocha nebytova cast", building.GetDouble("PP nebytova"));
  record.SetDouble("Stavba Podlahova plocha",
                   ZaziFloorArea(building.GetDouble("PP obytna"), building.GetDouble("PP nebytova")));
  record.SetDword("Stavba Pocet bytu", building.GetDword("Pocet bytovych jednotek RD"));
  record.SetWord("Stavba Stari", building.GetWord("Opotrebeni.Stari"));
  record.SetDouble("Stavba Opotrebeni", building.GetDouble("Opotrebeni.Opotrebeni"));
  record.SetDouble("Stavba Rozestavenost", building.GetDouble("Rozestavenost"));
  FillZaziConstruction(building, record);
  // A fixed zero for houses; FillZaziUnit does not write this item.
  record.SetDouble("Ostatni stavby", 0.0);
}

// Uses two sources: the findings give the floor and flat counts and the unit's technical state and
// reconstruction, while "building" is here the cost method's record of the unit. Its wear goes to
// both the Stavba and the Jednotka item, its age to the Jednotka item alone.
void FillZaziUnit(TKXDataObject& findings, TKXDataObject& building, const AnsiString& unitNumber,
                  TKXDataObject& record) {
  record.SetWord("Stavba Pocet podzem podlazi", findings.GetWord("Pocet PP"));
  record.SetWord("Stavba Pocet nadzem podlazi", findings.GetWord("Pocet NP"));
  record.SetDword("Stavba Pocet bytu", ZaziWidenedCount(findings.GetWord("Pocet bytu")));
  record.SetDouble("Stavba Opotrebeni", building.GetDouble("Opotrebeni.Opotrebeni"));
  FillZaziConstruction(building, record);
  record.SetString("Jednotka Cislo", unitNumber);
  // A null layout text leaves the item unwritten.
  if (const char* layout = ZaziUnitLayoutText(building.GetDword("Typ bytu")))
    record.SetString("Jednotka Typ bytu", layout);
  record.SetWord("Jednotka Pocet garazi", building.GetWord("Pocet stani"));
  record.SetDouble("Jednotka Podlahova plocha", building.GetDouble("Podlahova plocha"));
  record.SetDouble("Jednotka Zapocitatelna plocha", building.GetDouble("Zapocitatelna plocha"));
  record.SetWord("Jednotka Stari", building.GetWord("Opotrebeni.Stari"));
  record.SetDouble("Jednotka Opotrebeni", building.GetDouble("Opotrebeni.Opotrebeni"));
  record.SetDouble("Jednotka Rozestavenost", building.GetDouble("Rozestavenost"));
  record.SetDword("Jednotka Stavebne technicky stav bytu",
                  ZaziCountedFromOne(findings.GetByte("Technicky stav J"), kEmptyByte));
  record.SetDword("Jednotka Rekonstrukce bytu", ZaziUnitReconstructionCode(findings.GetDword("Rekonstrukce J")));
}

void AppendZaziParcel(TKXDataObject& parcel, bool unitShare, TKXDataObject& record) {
  TKXDataObject& row = *AppendListRecord(&record, "Pozemky Pozemek");
  row.SetString("Parcelni cislo",
                AnsiString(parcel.GetString("Parcelni cislo.Kmen")) + "/" +
                    AnsiString(parcel.GetString("Parcelni cislo.PozDíl"_cp)));
  row.SetDouble("Vymera", parcel.GetDouble("Rozloha"));
  // Only a unit's parcels carry a share, SPodil 1 over SPodil 2; for other subjects the parcel
  // counts whole, 1/1. Parts above 32 bits are cut: 4294967301 becomes 5.
  row.SetQword("SP Citatel", unitShare ? ZaziSharePart(parcel.GetQword("SPodil 1")) : 1);
  row.SetQword("SP Jmenovatel", unitShare ? ZaziSharePart(parcel.GetQword("SPodil 2")) : 1);
}

}  // namespace

void FillZaziBuilding(TKXReview& review, const ZaziExportSubject& subject, const AnsiString& unitNumber,
                      TKXDataObject& record) {
  TKXDataObject* building = review.FindMethodData("SG_OBJEKTY", subject.stateClass == 3);
  TKXDataObject* findings = review.GetRootData().GetDataObject("Nalez");
  if (!building) return;
  // Complexes are exported as houses. A house needs no findings but a unit does, so a unit without
  // them gets none of its items here; land matches neither line.
  if (subject.subject == psBuilding || subject.subject == psComplex) FillZaziHouse(*building, record);
  if (subject.subject == psUnit && findings) FillZaziUnit(*findings, *building, unitNumber, record);
}

void FillZaziLand(TKXReview& review, const ZaziExportSubject& subject, TKXDataObject& record) {
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  if (!land) return;
  const bool unitShare = subject.subject == psUnit;
  ForEachRecord(land->GetList("Pozemky"),
                [&](TKXDataObject* parcel) { AppendZaziParcel(*parcel, unitShare, record); });
  // The total is the land record's own figure, not a sum of the rows just appended.
  record.SetDouble("Pozemky Vymera pozemku celkem", land->GetDouble("Plocha celkem"));
  TKXDataObject* findings = review.GetRootData().GetDataObject("Nalez");
  if (!findings) return;
  const std::uint32_t connections =
      findings->GetDword(subject.stateClass == 1 ? "Druh pripojky" : "Druh pripojky BS");
  // Only the low 16 bits are converted: 0x00020005 passes on 5.
  record.SetDword("Pozemky Napojeni na site", ZaziConnectionCode(connections & 0xFFFFu));
}

// Expects a record whose risk and parcel lists are still empty: those steps append rows, while
// FillZaziOwners clears its list first.
void FillZaziExport(TKXReview& review, TKXDataObject& record, const ZaziRiskDefinitions& definitions) {
  TKXDataObject& root = review.GetRootData();
  const ZaziExportSubject subject = ReadZaziExportSubject(root);
  FillZaziIdentification(root, record);
  FillZaziOwners(root, record);
  // The address step must precede FillZaziBuilding, which writes this number as "Jednotka Cislo".
  // The other steps need only the subject or the root, not one another's results.
  const AnsiString unitNumber = FillZaziPropertyAddress(review, subject, record);
  FillZaziPrices(root, subject, record);
  FillZaziFindings(root, record);
  FillZaziRiskItems(root, record, definitions);
  FillZaziYears(root, subject, record);
  FillZaziBuilding(review, subject, unitNumber, record);
  FillZaziLand(review, subject, record);
}
