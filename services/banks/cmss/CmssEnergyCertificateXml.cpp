/*
 * Copies the energy certificate from the appraisal's findings into the exported record. The date
 * is written for every building, the remaining items only for a certified one; otherwise they stay
 * as the caller left them.
 */
#include "services/banks/cmss/CmssEnergyCertificateXml.h"

#include "services/xmlexport/appraisal/ExportValueCodes.h"

void WriteCmssEnergyCertificateXml(TKXDataObject& findings, TKXDataObject& exported, bool certified,
                                   std::int16_t methodology, std::int16_t) {
  exported.SetString("DatumPorizeniEPC", findings.GetString("Energeticky prukaz ze dne"));
  if (!certified) return;
  exported.SetDword("EnergetickyPrukazStavby", findings.GetDword("Energeticky prukaz"));
  // The delivered energy and the regulation code below come from shared helpers, the latter
  // depending on the methodology. The other figures are copied as they stand.
  exported.SetDouble("CelkovaDodanaEnergie", DeliveredEnergyOf(&findings));
  exported.SetDouble("EnergetickyVztaznaPlocha", findings.GetDouble("Energeticky vztazna plocha"));
  exported.SetDouble("MernaSpotrebaEnergie", findings.GetDouble("Merna spotreba energie"));
  exported.SetDouble("ReferencniPrimarniEnergie", findings.GetDouble("Referencni energie"));
  exported.SetDouble("NeobnovitelnaPrimarniEnergie", findings.GetDouble("Primarni energie"));
  exported.SetDword("PredpisEPC", CertificateRegulationCode(&findings, methodology));
  exported.SetDword("HlavniZdrojEnergie", findings.GetDword("Hlavni zdroj energie"));
  exported.SetString("EvidencniCisloPrukazu", findings.GetString("Evidencni cislo prukazu PENB"));
  exported.SetString("ZpracovatelEPC", TKXString(""));
}
