#include "services/banks/rb/RbEnergyCertificateXml.h"

#include "services/xmlexport/appraisal/ExportValueCodes.h"

namespace {

constexpr std::int16_t kLandSubject = 2004;

}  // namespace

void WriteRbEnergyCertificateXml(TKXDataObject& findings, TKXDataObject& exported, bool certified,
                                 std::int16_t methodology, std::int16_t subject) {
  TKXDataObject* n = &findings;
  TKXDataObject* e = &exported;
  if (certified) {
    e->SetDword("EnergetickyPrukazStavby", n->GetDword("Energeticky prukaz"));
    e->SetString("DatumPorizeniEPC", n->GetString("Energeticky prukaz ze dne"));
    // The bank reads the specific consumption as the delivered energy.
    e->SetDouble("CelkovaDodanaEnergie", n->GetDouble("Merna spotreba energie"));
    e->SetDouble("EnergetickyVztaznaPlocha", n->GetDouble("Energeticky vztazna plocha"));
    e->SetDouble("MernaSpotrebaEnergie", kExportNoDouble);
    e->SetDouble("NeobnovitelnaPrimarniEnergie", n->GetDouble("Primarni energie"));
    e->SetDword("PredpisEPC", CertificateRegulationCode(n, methodology));
    e->SetDword("HlavniZdrojEnergie", n->GetDword("Hlavni zdroj energie"));
    e->SetString("ZpracovatelEPC", TKXString(""));
    e->SetString("EvidencniCisloPrukazu", TKXString(""));
  }
  // A land subject counts as taxonomy criterion 4 in the export; the appraisal keeps its own
  // value, since an export must not change the open appraisal.
  const std::uint32_t criterion = subject == kLandSubject ? 4 : n->GetDword("Kriterium taxonomie");
  e->SetDword("KriteriumRekonstrukce", criterion);
  e->SetWord("RokRekonstrukceEUTax", n->GetWord("Rok taxonomie"));
}
