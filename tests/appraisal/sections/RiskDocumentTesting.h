#pragma once

// A climate-risk provider's document whose river flood has the named level, for the tests of
// the risk import and of the risks frames.

#include <string>

namespace risktest {

// The document for a river flood of "Very Low Risk" to "Very High Risk" (levels 1 to 5).
inline std::string RiverFloodDocument(const std::string& levelName) {
  return R"({"peakRisks":{"responses":[{"results":[{"requestedServiceId":"ClimateTimeline~^~RiverFloodRCP45Y2050",)"
         R"("values":{"HazardZoneDefended":2}}]}]},"peakMapping":{"mapping":[{"cdCategory":"ClimateTimeline",)"
         R"("cdService":"RiverFloodRCP45Y2050","mappingRule":{"valueRange":{"scaleMin":1,"scaleMax":3}},)"
         R"("mappedValues":{"riskLevelName":")" +
         levelName + R"("}}]}})";
}

}  // namespace risktest
