/*
 * Computes a certificate's total delivered energy and writes it back to the record. The record
 * marks an empty figure by NaN while the calculation takes optionals, so figures are converted on
 * the way in and out.
 */
#include "appraisal/document/common/EnergyCertificateFigures.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

#include <cmath>

namespace {

std::optional<double> CertificateFigure(TKXDataObject& certificate, const char* item) {
  const double value = certificate.GetDouble(item);
  if (std::isnan(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> TotalDeliveredEnergy(std::optional<double> area, std::optional<double> consumption) {
  if (!area || !consumption) return std::nullopt;
  // The factor turns kWh into MWh: 150 m2 at 100 kWh per m2 gives 15.
  return *area * *consumption * 0.001;
}

void UpdateTotalDeliveredEnergy(TKXDataObject& certificate) {
  const std::optional<double> total = TotalDeliveredEnergy(CertificateFigure(certificate, "Energeticky vztazna plocha"),
                                                           CertificateFigure(certificate, "Merna spotreba energie"));
  // Written even when a figure is missing, so an earlier total doesn't outlive its figures.
  certificate.SetDouble("Celkova dodana energie", total.value_or(KX_NaN));
}
