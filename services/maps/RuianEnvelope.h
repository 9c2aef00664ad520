#pragma once

#include <string>
#include <utility>
#include <vector>

// The parcel service's namespace (docs/maps.md).
inline constexpr const char* kRuianNamespace = "urn:taxaro:ruian:parcely:1";

// A request of the parcel service as a SOAP 1.1 envelope in UTF-8: the request element
// ("ParcelaInfoRequest") in the service's namespace with its parameters in order, each a text
// node. The values are numbers the caller has checked; being nodes, nothing in them can become
// markup.
std::string BuildRuianEnvelope(const std::string& element,
                               const std::vector<std::pair<std::string, std::string>>& parameters);

// Whether a text is a parcel identifier of the cadastre: 1 to 18 digits, nothing else.
bool IsRuianId(const std::string& text);
