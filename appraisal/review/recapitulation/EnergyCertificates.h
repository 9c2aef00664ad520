#pragma once

#include "core/text/KXString.h"

#include <array>
#include <cstdint>

class TKXDataObject;
struct TRecapObjectView;
struct TRecapAppraisal;

// The energy certificates of a complex's buildings gathered into one for the findings: the
// most frequent class and decree, the summed reference area and energies, and the consumption
// figures weighted by area.
struct TEnergyAggregate {
  std::array<std::uint32_t, 8> classCounts{};
  std::array<std::uint32_t, 5> decreeCounts{};
  double area = 0;
  double largestArea = 0;
  TKXString dateOfLargest;
  double delivered = 0;
  double sourcePower = 0;
  double specificConsumption = 0;
  double primaryEnergy = 0;
  double referenceEnergy = 0;
};

// Adds the certificate ("PENB" of the first method's data) of a used and active object with a
// method, when it has a class 1 to 7 and a reference area above 0.1.
void AccumulateEnergyCertificate(const TRecapObjectView& object, TEnergyAggregate& aggregate);
// Gathers the certificates of the current-state buildings, other buildings and accessories into
// the findings record.
void AggregateEnergyCertificates(const TRecapAppraisal& appraisal, TKXDataObject& findings);
