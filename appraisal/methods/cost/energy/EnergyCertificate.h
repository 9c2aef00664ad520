#pragma once

#include "core/text/KXString.h"
#include "appraisal/document/common/EnergyCertificateFigures.h"

#include <cstdint>
#include <optional>

class TKXDateTime;

// The energy figures of a building's certificate on the cost method's energy tab, tested against
// the limits of the certificate's class. Each check returns true when the value is accepted; on
// refusal its Czech message is in message. Every failing test replaces the message, so the last
// failing one is shown. A value of none is a text that holds no number.

// The certificate's category: 1 to 7 for the classes A to G; another one has no class limits.
bool CheckDeliveredEnergy(std::optional<double> value, std::uint32_t category, TKXString& message);
bool CheckPrimaryEnergy(std::optional<double> value, std::uint32_t category, TKXString& message);
// None is an empty text here: the reference value must be given.
bool CheckReferenceEnergy(std::optional<double> value, TKXString& message);
bool CheckReferenceArea(std::optional<double> value, TKXString& message);
// Empty passes; otherwise a date from 1.1.2007 up to today.
bool CheckCertificateIssueDate(const char* text, const TKXDateTime& today, TKXString& message);


// The reconstruction boxes over the bits of "TechnickyStav.Rekonstrukce".
inline constexpr std::uint32_t kReconstructionComplete = 1;
inline constexpr std::uint32_t kReconstructionPartial = 2;
// The bits after the complete or the partial box was checked: exactly that box.
std::uint32_t ReconstructionAfterCheck(std::uint32_t bits, std::uint32_t checkedBit, bool checked);
// The detail boxes and the year of the partial reconstruction are enabled with the partial box,
// the year of the complete one with the complete box.
bool ReconstructionDetailsEnabled(std::uint32_t bits);
bool CompleteReconstructionYearEnabled(std::uint32_t bits);

// The limits of the equipment panel with solar heating of hot water.
struct EquipmentLimits {
  std::uint16_t panels;
  double photovoltaicPower;
  // The built-up area of the basic building data, when limited.
  std::optional<double> minimumBuiltUpArea;
  std::optional<double> maximumBuiltUpArea;
};
std::optional<EquipmentLimits> SolarEquipmentLimits(std::uint32_t propertyGroup, std::int32_t propertyType);
