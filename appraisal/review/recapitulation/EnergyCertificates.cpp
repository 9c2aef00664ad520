/*
 * Merges the energy certificates of several buildings into a single set of findings. Each accepted
 * certificate adds to an aggregate of counts, sums and area-weighted sums; at the end the counts
 * become the most frequent class and decree, and the weighted sums are divided by the total area.
 */
#include "appraisal/review/recapitulation/EnergyCertificates.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/review/recapitulation/Recapitulation.h"

namespace {

void AddFilled(double& sum, double value, double weight = 1.0) {
  // A missing value is skipped, because adding NaN would make the whole sum NaN.
  if (!is_NaN(value)) sum += value * weight;
}

TKXDataObject* CertificateOf(const TRecapObjectView& object) {
  if (!object.data->GetBool("Is used") || !object.data->GetBool("Is active") || object.methods.empty()) return nullptr;
  TKXDataObject* data = object.methods.front().data;
  if (!data || data->TestData("PENB") != dtDataObject) return nullptr;
  return data->GetDataObject("PENB");
}

// The lower class wins a tie; 0 when no class was counted.
std::uint32_t MostFrequentClass(const TEnergyAggregate& aggregate) {
  std::uint32_t best = 0;
  // The strict comparison keeps the earlier class: with two certificates each in classes 2 and 3,
  // the result is 2.
  for (std::uint32_t c = 1; c < aggregate.classCounts.size(); ++c)
    if (aggregate.classCounts[c] > (best ? aggregate.classCounts[best] : 0)) best = c;
  return best;
}

// The higher decree wins a tie; 0 when none was counted.
std::uint32_t MostFrequentDecree(const TEnergyAggregate& aggregate) {
  std::uint32_t best = 0;
  // The test for a count above 0 is needed beside >=; without it, empty counts would satisfy 0 >=
  // 0 and the last decree would win with nothing counted.
  for (std::uint32_t d = 1; d < aggregate.decreeCounts.size(); ++d)
    if (aggregate.decreeCounts[d] > 0 && aggregate.decreeCounts[d] >= (best ? aggregate.decreeCounts[best] : 0))
      best = d;
  return best;
}

// Comparing with exactly 0 is enough, since the area is either its initial 0 or a sum of areas
// above 0.1.
double PerArea(double weighted, double area) { return area == 0.0 ? 0.0 : weighted / area; }

}  // namespace

void AccumulateEnergyCertificate(const TRecapObjectView& object, TEnergyAggregate& aggregate) {
  TKXDataObject* certificate = CertificateOf(object);
  if (!certificate) return;
  // Only the low byte counts; 0xFFFFFFFF becomes 255 and fails the range test below.
  const std::uint32_t c = certificate->GetDword("Energeticky prukaz") & 0xFF;
  const double area = certificate->GetDouble("Energeticky vztazna plocha");
  // The range also keeps c inside classCounts, whose slot 0 stays unused.
  if (c < 1 || c > 7 || is_NaN(area) || !(area > 0.1)) return;
  ++aggregate.classCounts[c];
  const std::uint32_t decree = certificate->GetDword("Vyhlaska PENB") & 0xFF;
  // An unknown decree is left uncounted, but the certificate's class, area and energies still
  // count.
  if (decree >= 1 && decree <= 4) ++aggregate.decreeCounts[decree];
  aggregate.area += area;
  // Among equally large areas the first one met keeps its date.
  if (area > aggregate.largestArea) {
    aggregate.largestArea = area;
    aggregate.dateOfLargest = certificate->GetString("Energeticky prukaz ze dne");
  }
  AddFilled(aggregate.delivered, certificate->GetDouble("Celkova dodana energie"));
  AddFilled(aggregate.sourcePower, certificate->GetDouble("Vykon zdroju"));
  // Figures per area are weighted: 50 on an area of 100 and 90 on 300 add up to 32000, which
  // PerArea turns into 80 over the total of 400.
  AddFilled(aggregate.specificConsumption, certificate->GetDouble("Merna spotreba energie"), area);
  AddFilled(aggregate.primaryEnergy, certificate->GetDouble("Primarni energie"), area);
  AddFilled(aggregate.referenceEnergy, certificate->GetDouble("Referencni energie"), area);
}

void AggregateEnergyCertificates(const TRecapAppraisal& appraisal, TKXDataObject& findings) {
  TEnergyAggregate aggregate;
  for (const TRecapObjectView& object : appraisal.objects)
    if (object.sectionCode == "SG_OBJEKTY" || object.sectionCode == "SG_OSTATNI" ||
        object.sectionCode == "SG_PRISLUSENSTVI")
      AccumulateEnergyCertificate(object, aggregate);
  findings.SetDword("Energeticky prukaz", MostFrequentClass(aggregate));
  findings.SetDword("Vyhlaska PENB", MostFrequentDecree(aggregate));
  findings.SetDouble("Energeticky vztazna plocha", aggregate.area);
  findings.SetDouble("Celkova dodana energie", aggregate.delivered);
  findings.SetDouble("Vykon zdroju", aggregate.sourcePower);
  findings.SetDouble("Merna spotreba energie", PerArea(aggregate.specificConsumption, aggregate.area));
  findings.SetDouble("Primarni energie", PerArea(aggregate.primaryEnergy, aggregate.area));
  findings.SetDouble("Referencni energie", PerArea(aggregate.referenceEnergy, aggregate.area));
  findings.SetString("Energeticky prukaz ze dne", aggregate.dateOfLargest);
  // These items are not gathered from the certificates; whatever the findings held before is
  // overwritten.
  findings.SetDword("Hlavni zdroj energie", 0xFFFFFFFF);
  findings.SetString("Evidencni cislo prukazu PENB", TKXString());
  findings.SetString("Zpracovatel PENB", TKXString());
}
