/*
 * Fills a fixed set of export items from the findings, choosing by the certified flag between the
 * reason for a missing certificate and the certificate's own figures. Both branches write the same
 * items, and the side that does not apply gets empty texts or the export's no-value codes. An item
 * added to one branch therefore needs its counterpart in the other, or an earlier value in the
 * target could remain.
 */
#include "services/banks/hs/HsEnergyCertificateXml.h"

#include "services/xmlexport/appraisal/ExportValueCodes.h"

void WriteHsEnergyCertificateXml(TKXDataObject& findings, TKXDataObject& exported, bool certified,
                                 std::int16_t methodology, std::int16_t) {
  if (!certified) {
    exported.SetDword("DuvodNezajisteniPENB", findings.GetDword("Duvod nezajisteni"));
    exported.SetString("KomentarDuvodNezajisteniPENB", findings.GetString("Duvod komentar"));
    exported.SetString("DatumPorizeniEPC", TKXString(""));
    exported.SetString("ZpracovatelEPC", TKXString(""));
    // These figures get the no-value code, since 0 could be taken for a real figure.
    for (const char* item : {"CelkovaDodanaEnergie", "EnergetickyVztaznaPlocha", "MernaSpotrebaEnergie",
                             "NeobnovitelnaPrimarniEnergie", "ReferencniPrimarniEnergie", "VykonKombinovanychZdroju"})
      exported.SetDouble(item, kExportNoDouble);
    exported.SetDword("PredpisEPC", kExportNoDword);
    exported.SetDword("HlavniZdrojEnergie", kExportNoDword);
    exported.SetString("EvidencniCisloPrukazu", TKXString(""));
    return;
  }
  exported.SetDword("DuvodNezajisteniPENB", kExportNoDword);
  exported.SetString("KomentarDuvodNezajisteniPENB", TKXString(""));
  exported.SetString("DatumPorizeniEPC", findings.GetString("Energeticky prukaz ze dne"));
  exported.SetString("ZpracovatelEPC", findings.GetString("Zpracovatel PENB"));
  // The delivered energy and, further down, the regulation code come from helpers, the latter also
  // depending on the methodology; the other figures are copied straight from the findings.
  exported.SetDouble("CelkovaDodanaEnergie", DeliveredEnergyOf(&findings));
  exported.SetDouble("EnergetickyVztaznaPlocha", findings.GetDouble("Energeticky vztazna plocha"));
  exported.SetDouble("MernaSpotrebaEnergie", findings.GetDouble("Merna spotreba energie"));
  exported.SetDouble("NeobnovitelnaPrimarniEnergie", findings.GetDouble("Primarni energie"));
  exported.SetDword("PredpisEPC", CertificateRegulationCode(&findings, methodology));
  exported.SetDword("HlavniZdrojEnergie", kExportNoDword);
  exported.SetDouble("ReferencniPrimarniEnergie", findings.GetDouble("Referencni energie"));
  exported.SetDouble("VykonKombinovanychZdroju", findings.GetDouble("Vykon zdroju"));
  exported.SetString("EvidencniCisloPrukazu", TKXString(""));
}
