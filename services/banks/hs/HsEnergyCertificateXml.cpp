#include "services/banks/hs/HsEnergyCertificateXml.h"

#include "services/xmlexport/appraisal/ExportValueCodes.h"

void WriteHsEnergyCertificateXml(TKXDataObject& findings, TKXDataObject& exported, bool certified,
                                 std::int16_t methodology, std::int16_t) {
  TKXDataObject* n = &findings;
  TKXDataObject* e = &exported;
  if (!certified) {
    e->SetDword("DuvodNezajisteniPENB", n->GetDword("Duvod nezajisteni"));
    e->SetString("KomentarDuvodNezajisteniPENB", n->GetString("Duvod komentar"));
    e->SetString("DatumPorizeniEPC", TKXString(""));
    e->SetString("ZpracovatelEPC", TKXString(""));
    for (const char* item : {"CelkovaDodanaEnergie", "EnergetickyVztaznaPlocha", "MernaSpotrebaEnergie",
                             "NeobnovitelnaPrimarniEnergie", "ReferencniPrimarniEnergie", "VykonKombinovanychZdroju"})
      e->SetDouble(item, kExportNoDouble);
    e->SetDword("PredpisEPC", kExportNoDword);
    e->SetDword("HlavniZdrojEnergie", kExportNoDword);
    e->SetString("EvidencniCisloPrukazu", TKXString(""));
    return;
  }
  e->SetDword("DuvodNezajisteniPENB", kExportNoDword);
  e->SetString("KomentarDuvodNezajisteniPENB", TKXString(""));
  e->SetString("DatumPorizeniEPC", n->GetString("Energeticky prukaz ze dne"));
  e->SetString("ZpracovatelEPC", n->GetString("Zpracovatel PENB"));
  e->SetDouble("CelkovaDodanaEnergie", DeliveredEnergyOf(n));
  e->SetDouble("EnergetickyVztaznaPlocha", n->GetDouble("Energeticky vztazna plocha"));
  e->SetDouble("MernaSpotrebaEnergie", n->GetDouble("Merna spotreba energie"));
  e->SetDouble("NeobnovitelnaPrimarniEnergie", n->GetDouble("Primarni energie"));
  e->SetDword("PredpisEPC", CertificateRegulationCode(n, methodology));
  e->SetDword("HlavniZdrojEnergie", kExportNoDword);
  e->SetDouble("ReferencniPrimarniEnergie", n->GetDouble("Referencni energie"));
  e->SetDouble("VykonKombinovanychZdroju", n->GetDouble("Vykon zdroju"));
  e->SetString("EvidencniCisloPrukazu", TKXString(""));
}
