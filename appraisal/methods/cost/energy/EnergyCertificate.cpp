/*
 * Judges the figures and dates of an energy certificate and turns the reconstruction boxes into
 * bits. The energy checks share one pattern: a class limit or presence test first, then
 * CheckSignAndZero, with a message that a later failing test overwrites. No function here keeps
 * state, and on acceptance the message is left as the caller passed it, so only the returned bool
 * tells the outcome.
 */
#include "appraisal/methods/cost/energy/EnergyCertificate.h"

#include "core/time/KXDateTime.h"
#include "appraisal/document/common/EnergyClassLimits.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

namespace {

// Magnitudes at most this count as zero.
constexpr double kEnergyZero = 0.005;
// The first day a certificate can bear.
constexpr std::uint16_t kEnergyFirstYear = 2007;

bool EnergyRefuse(TKXString& message, const char* text) {
  message = TKXString(text);
  return false;
}

// None counts as zero, so a field without a number is refused with the zero message.
bool IsEnergyZero(std::optional<double> value) {
  return !value || std::fabs(*value) <= kEnergyZero;
}

// The sign and zero tests every figure shares, after the class limit.
bool CheckSignAndZero(std::optional<double> value, bool accepted, const char* negative, const char* zero,
                      TKXString& message) {
  // The zero test comes second and wins: -5 gives the negative message, but -0.003 lies within
  // 0.005 of zero and ends with the zero one.
  if (value && *value < 0) accepted = EnergyRefuse(message, negative);
  if (IsEnergyZero(value)) accepted = EnergyRefuse(message, zero);
  return accepted;
}

}  // namespace

bool CheckDeliveredEnergy(std::optional<double> value, std::uint32_t category, TKXString& message) {
  bool accepted = true;
  // The limit itself is already refused. Without a class limit or a value only the shared tests
  // remain.
  if (const EnergyClassLimit* limit = EnergyClassLimitOf(std::int32_t(category)); limit && value && *value >= limit->delivered)
    accepted = EnergyRefuse(message, limit->deliveredMessage);
  return CheckSignAndZero(value, accepted, "Celková dodaná energie nesmí být záporná"_cp,
                          "Celková dodaná energie nesmí být nula"_cp, message);
}

bool CheckPrimaryEnergy(std::optional<double> value, std::uint32_t category, TKXString& message) {
  bool accepted = true;
  if (const EnergyClassLimit* limit = EnergyClassLimitOf(std::int32_t(category)); limit && value && *value >= limit->primary)
    accepted = EnergyRefuse(message, limit->primaryMessage);
  return CheckSignAndZero(value, accepted, "Primární energie z neobnovitelných zdrojů nesmí být záporná"_cp,
                          "Primární energie z neobnovitelných zdrojů nesmí být nula"_cp, message);
}

bool CheckReferenceEnergy(std::optional<double> value, TKXString& message) {
  // Returns before the shared tests, which would report a missing value as zero.
  if (!value) return EnergyRefuse(message, "Referenční primární energie z neobnovitelných zdrojů musí být zadána"_cp);
  return CheckSignAndZero(value, true, "Referenční primární energie z neobnovitelných zdrojů nesmí být záporná"_cp,
                          "Referenční primární energie z neobnovitelných zdrojů nesmí být nula"_cp, message);
}

bool CheckReferenceArea(std::optional<double> value, TKXString& message) {
  return CheckSignAndZero(value, true, "Celková energeticky vztažná plocha nesmí být záporná"_cp,
                          "Celková energeticky vztažná plocha nesmí být nula"_cp, message);
}

bool CheckCertificateIssueDate(const char* text, const TKXDateTime& today, TKXString& message) {
  if (!text || !*text) return true;
  TKXDateTime date;
  // Without a parsed date there is nothing to compare, so the parser's own error text is returned
  // at once.
  if (!date.DateFromString(text, edfAny)) return EnergyRefuse(message, date.GetErrorText().c_str());
  bool accepted = true;
  if (date - today > 0) accepted = EnergyRefuse(message, "Uvedené datum ještě nenastalo!"_cp);
  TKXDateTime first;
  first.EncodeDate(kEnergyFirstYear, 1, 1);
  if (date - first < 0) accepted = EnergyRefuse(message, "Chybně zadané datum. Zadané datum musí být po 1.1.2007"_cp);
  return accepted;
}

// Checking drops the other box, while clearing touches only its own bit: bits 1 with box 2 checked
// give 2, and clearing box 2 then gives 0.
std::uint32_t ReconstructionAfterCheck(std::uint32_t bits, std::uint32_t checkedBit, bool checked) {
  if (!checked) return bits & ~checkedBit;
  return checkedBit;
}

bool ReconstructionDetailsEnabled(std::uint32_t bits) {
  return (bits & kReconstructionPartial) != 0;
}

bool CompleteReconstructionYearEnabled(std::uint32_t bits) {
  return (bits & kReconstructionComplete) != 0;
}

std::optional<EquipmentLimits> SolarEquipmentLimits(std::uint32_t propertyGroup, std::int32_t propertyType) {
  // Tested before group 7, so a property of type 81 gets 8 panels and a power of 50 in whatever
  // group it stands.
  if (propertyGroup == 12 || propertyGroup == 1 || propertyType == 81) return EquipmentLimits{8, 50, {}, {}};
  if (propertyGroup == 7) return EquipmentLimits{200, 200, 10.0, 250'000.0};
  return std::nullopt;
}
