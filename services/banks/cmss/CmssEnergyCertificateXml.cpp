#include "services/banks/cmss/CmssEnergyCertificateXml.h"

#include "services/xmlexport/appraisal/ExportValueCodes.h"

void WriteCmssEnergyCertificateXml(TKXDataObject& findings, TKXDataObject& exported, bool certified,
                                   std::int16_t methodology, std::int16_t) {
  TKXDataObject* n = &findings;
  TKXDataObject* e = &exported;
  e->SetString("DatumPorizeniEPC", n->GetString("Energeticky prukaz ze dne"));
  if (!certified) return;
  e->SetDword("EnergetickyPrukazStavby", n->GetDword("Energeticky prukaz"));
  e->SetDouble("CelkovaDodanaEnergie", DeliveredEnergyOf(n));
  e->SetDouble("EnergetickyVztaznaPlocha", n->GetDouble("Energeticky vztazna plocha"));
  e->SetDouble("MernaSpotrebaEnergie", n->GetDouble("Merna spotreba energie"));
  e->SetDouble("ReferencniPrimarniEnergie", n->GetDouble("Referencni energie"));
  e->SetDouble("NeobnovitelnaPrimarniEnergie", n->GetDouble("Primarni energie"));
  e->SetDword("PredpisEPC", CertificateRegulationCode(n, methodology));
  e->SetDword("HlavniZdrojEnergie", n->GetDword("Hlavni zdroj energie"));
  e->SetString("EvidencniCisloPrukazu", n->GetString("Evidencni cislo prukazu PENB"));
  e->SetString("ZpracovatelEPC", TKXString(""));
}
