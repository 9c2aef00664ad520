#pragma once

#include "core/text/KXString.h"

#include <cstdint>

class TKXDataObject;
struct SelItem;

// The climate hazards of an appraisal ("FyzickaRizikaHS" of the risk record, DC_FYZICKA_RIZIKA_HS)
// and the names of their levels.

inline constexpr int kPhysicalHazardCount = 17;

// One hazard: its sub-record, the provider's service and the member of the result's "values"
// that holds the hazard's value.
struct PhysicalHazard {
  const char* record;
  const char* category;
  const char* service;
  const char* valueMember;
};

// The 17 hazards in the order every operation visits them.
const PhysicalHazard* PhysicalHazards();
// The service's full identifier: category "~^~" service.
TKXString PhysicalHazardServiceId(const PhysicalHazard& hazard);

// A stored "Value" above this is a mitigated level: 10 x mitigated + unmitigated.
inline constexpr std::uint32_t kMitigatedLevelBase = 10;

// The provider's level name to its code 1 to 5 (exact comparison); -1 for any other name.
int RiskLevelCode(const TKXString& name);
// The Czech text and the English name of a level code; empty for 0 and for codes without one.
TKXString HazardLevelTextCz(std::uint32_t level);
TKXString HazardLevelNameEn(std::uint32_t level);

// The reasons for a mitigation, as a choice table.
const SelItem* MitigationReasonItems();

// The Czech texts of all 17 hazards of the risk record (DC_RIZIKA), for the report.
void RefreshPhysicalRiskLevels(TKXDataObject& risks);
// The English level name of one hazard (DC_FYZICKE_RIZIKO_HS) for the XML export; mitigation
// data that do not apply to its level are cleared.
void UpdateRiskLevelName(TKXDataObject& hazard);
