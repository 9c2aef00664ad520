#include "services/banks/rb/RbEnergyCertificateXml.h"

#include "services/xmlexport/appraisal/ExportValueCodes.h"

namespace {

constexpr std::int16_t kLandSubject = 2004;

}  // namespace

void WriteRbEnergyCertificateXml(TKXDataObject& findings, TKXDataObject& exported, bool certified,
                                 std::int16_t methodology, std::int16_t subject) {
  if (certified) {
    exported.SetDword("EnergetickyPrukazStavby", findings.GetDword("Energeticky prukaz"));
    exported.SetString("DatumPorizeniEPC", findings.GetString("Energeticky prukaz ze dne"));
    // The bank reads the specific consumption as the delivered energy.
    exported.SetDouble("CelkovaDodanaEnergie", findings.GetDouble("Merna spotreba energie"));
    exported.SetDouble("EnergetickyVztaznaPlocha", findings.GetDouble("Energeticky vztazna plocha"));
    exported.SetDouble("MernaSpotrebaEnergie", kExportNoDouble);
    exported.SetDouble("NeobnovitelnaPrimarniEnergie", findings.GetDouble("Primarni energie"));
    exported.SetDword("PredpisEPC", CertificateRegulationCode(&findings, methodology));
    exported.SetDword("HlavniZdrojEnergie", findings.GetDword("Hlavni zdroj energie"));
    exported.SetString("ZpracovatelEPC", TKXString(""));
    exported.SetString("EvidencniCisloPrukazu", TKXString(""));
  }
  // A land subject counts as taxonomy criterion 4 in the export; the appraisal keeps its own
  // value, since an export must not change the open appraisal.
  const std::uint32_t criterion = subject == kLandSubject ? 4 : findings.GetDword("Kriterium taxonomie");
  exported.SetDword("KriteriumRekonstrukce", criterion);
  exported.SetWord("RokRekonstrukceEUTax", findings.GetWord("Rok taxonomie"));
}
