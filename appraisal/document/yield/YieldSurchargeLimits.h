#pragma once

#include <cstdint>

class TKXDataObject;

// The bounds of the energy-performance surcharge of the capitalisation rate by the building's
// energy class ("PENB", 1 to 7 for A to G, anything else without class). The frame's edits,
// their validation and the method's check all take them from here.
struct EnergySurchargeLimits {
  double least;
  double most;
  // The frame's messages when a value is refused, and the check's findings.
  const char* leastMessage;
  const char* mostMessage;
  const char* leastFinding;
  const char* mostFinding;
};

const EnergySurchargeLimits& EnergySurchargeLimitsOfClass(std::uint32_t energyClass);

// The message that refuses the surcharge for the class, or null when it is within the bounds.
const char* EnergySurchargeRefusal(std::uint32_t energyClass, double surcharge);

// Whether the physical risks of the appraisal ("Rizika.FyzickaRizikaHS", when loaded) hold a
// very high hazard: a level of 5 or a score above 50. A hazard left empty was not assessed.
bool HasVeryHighPhysicalRisk(TKXDataObject& root);

// A surcharge below this in absolute value does not account for a very high hazard.
inline constexpr double kLeastPhysicalRiskSurcharge = 0.005;
// The message that refuses the physical-risk surcharge, or null when it is accepted.
const char* PhysicalRiskSurchargeRefusal(TKXDataObject& root, double surcharge);
