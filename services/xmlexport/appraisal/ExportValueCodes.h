#pragma once

#include "appraisal/sections/risks/RiskLevelForMetodika.h"
#include "core/data/KXDataObject.h"

#include <cmath>
#include <cstdint>
#include <limits>

// The conversions that several sections of the appraisal XML export share: empty values as the
// export object holds them, and the appraisal's codes as the XML codes them.

inline constexpr std::uint32_t kExportNoDword = 4294967295u;
inline constexpr std::uint16_t kExportNoWord = 65535;
inline constexpr double kExportNoDouble = std::numeric_limits<double>::quiet_NaN();

// A count or year of 16 bits as the export's Dword: -1 when it has no value.
inline std::uint32_t WordToDword(std::uint16_t value) { return value == kExportNoWord ? kExportNoDword : value; }

// Bit 0 alone says "complete"; otherwise the flags from bit 1 on, the lowest of them cleared.
inline std::uint32_t ExportReconstructionCode(std::uint32_t flags) {
  if (flags & 1u) return 1;
  return (flags >> 1) & ~1u;
}

// The technical state counted from 1; an empty state stays empty.
inline std::uint32_t ExportTechnicalStateCode(std::uint8_t state) {
  return state == 255 ? kExportNoDword : std::uint32_t(state) + 1;
}

// The energy certificate's class as the signed byte the appraisal keeps it in; classes 1 to 7
// are certificates, anything else means that there is none.
inline std::int8_t CertificateClass(TKXDataObject* certificate) {
  return std::int8_t(certificate->GetDword("Energeticky prukaz"));
}
inline bool IsCertificateClass(std::int8_t certificateClass) { return certificateClass >= 1 && certificateClass <= 7; }

// The delivered energy of a certificate in MWh: area times specific consumption; NaN without
// either.
inline double DeliveredEnergyOf(TKXDataObject* certificate) {
  const double area = certificate->GetDouble("Energeticky vztazna plocha");
  const double specific = certificate->GetDouble("Merna spotreba energie");
  if (std::isnan(area) || std::isnan(specific)) return kExportNoDouble;
  return double(static_cast<long double>(area) * specific * 0.001L);
}

// The certificate's decree as the methodology's bank codes it.
inline std::uint32_t CertificateRegulationCode(TKXDataObject* certificate, std::int16_t methodology) {
  const auto level = std::uint8_t(certificate->GetDword("Vyhlaska PENB"));
  return std::uint32_t(std::int32_t(std::int8_t(RiskLevelForMetodika(level, methodology))));
}
