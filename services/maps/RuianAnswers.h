#pragma once

#include "core/numbers/KrovakTransform.h"
#include "appraisal/identification/location/ParcelaInfo.h"
#include "platform/rtl/system/Exception.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The answers of the parcel service (docs/maps.md), read from memory. They are outside input:
// the size is checked first, nothing is fetched from the network, no entity is expanded, a
// document type declaration is refused, and the parcels, rings and points are bounded.

// An answer that is not a readable SOAP document of the operation, or breaks the bounds.
class ERuianAnswer : public Exception {
 public:
  using Exception::Exception;
};
// The service's SOAP Fault; the message is its "faultstring" (code page 1250).
class ERuianFault : public Exception {
 public:
  using Exception::Exception;
};

inline constexpr std::size_t kRuianMaxAnswerBytes = 16777216;
inline constexpr std::size_t kRuianMaxParcels = 500;
inline constexpr std::size_t kRuianMaxRings = 256;
inline constexpr std::size_t kRuianMaxRingPoints = 65536;
inline constexpr std::size_t kRuianMaxPoints = 2000000;

// A point of S-JTSK in metres, positive (Y westing, X southing).
struct TJtskPoint {
  double y = 0;
  double x = 0;
};

// One parcel's boundary: its first ring is the outline, the others are holes.
struct TParcelBoundary {
  std::int64_t id = 0;
  std::uint32_t kmen = 0;
  std::uint32_t poddeleni = 0;
  std::uint8_t druhCislovani = 0;
  std::vector<std::vector<TJtskPoint>> rings;
};

// ParcelaInfoResponse: the parcel.
TParcelaInfo ReadParcelaInfoAnswer(const std::string& bytes);
// NajdiParceluResponse: the parcel found, none when the service found none.
std::optional<TParcelaInfo> ReadNajdiParceluAnswer(const std::string& bytes);
// HraniceParcelResponse: the boundaries of the parcels the service knows.
std::vector<TParcelBoundary> ReadHraniceParcelAnswer(const std::string& bytes);
