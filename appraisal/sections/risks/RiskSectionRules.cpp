/*
 * Holds the decisions behind the risks editor as functions of the values passed in, so they change
 * no record themselves and leave storing the result to the caller. A hazard value is either the
 * provider's level alone or, above kMitigatedLevelBase, that base times the chosen level plus the
 * provider's level. RiverFloodForZone composes such values, while HazardMitigationView and
 * FloodZoneSourceCaption take them apart again.
 */
#include "appraisal/sections/risks/RiskSectionRules.h"

#include "appraisal/sections/risks/PhysicalRiskLevels.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QByteArray>

namespace {

constexpr std::uint32_t kRiskReasonRaised = 4;
constexpr std::uint32_t kRiskReasonRestored = 5;

const SelItem kRiskRatingItems[] = {
    PlainSelItem(255, "Neuvedeno"), PlainSelItem(0, "A - dopad na snížení OC do 15 %"_cp),
    PlainSelItem(1, "B - dopad na snížení OC do 15-30 %"_cp), PlainSelItem(2, "C - dopad na snížení OC nad 30 %"_cp),
    kSelItemEndRow};

// Encoding the value keeps its characters from breaking the query: "&" becomes %26 and cannot
// start another parameter, and "č" becomes %C4%8D.
void AppendRegistrationValue(TKXString& address, const char* name, const TKXString& value) {
  if (value.IsEmpty()) return;
  address += name;
  address += AnsiToQString(AnsiString(value.c_str())).toUtf8().toPercentEncoding().constData();
}

}  // namespace

const SelItem* RiskRatingItems() { return kRiskRatingItems; }

// Marking an easement turns 3 into 2. Unmarking the last one turns 0 into 1, while 4 stays 4
// because another easement is still marked. With fromLoaded an unmarked box returns the byte
// untouched, so 0 is not turned into an answer.
std::uint8_t EasementMarksAfter(std::uint8_t written, bool marked, bool fromLoaded) {
  if (marked) return std::uint8_t(written & ~1u);
  if (fromLoaded) return written;
  return (written & ~1u) == 0 ? 1 : written;
}

std::uint8_t FloodInsuranceAdvice(std::uint32_t zoneMark) { return FloodZoneNeedsInsurance(zoneMark) ? 1 : 2; }

// The empty value has its own test, so a zone that was never answered does not call for insurance.
bool FloodZoneNeedsInsurance(std::uint32_t zoneMark) { return zoneMark >= 4 && zoneMark != kEmptyByte; }

// A methodology without a recapitulation row offers no conditions.
bool RisksOfferSuitabilityConditions(std::int16_t methodology) {
  const TBankRecapitulation* row = MethodologyRecapitulationFlags(methodology);
  return row && (row->commentHeading == chStandard || row->commentHeading == chSpecialAssumptions);
}

std::uint32_t FloodZoneLevel(std::uint32_t zoneMark) {
  switch (zoneMark) {
    case 2: return 1;
    case 4: return 3;
    case 8: return 4;
    case 16: return 5;
    default: return 0;
  }
}

std::optional<TRiverFloodChange> RiverFloodForZone(std::uint32_t riverFlood, std::uint32_t zoneMark) {
  if (riverFlood == kEmptyDword) return std::nullopt;
  // An earlier mitigation is stripped first, so the new zone is compared with the provider's level
  // and repeated changes do not pile up.
  const std::uint32_t provider = riverFlood <= kMitigatedLevelBase ? riverFlood : riverFlood % kMitigatedLevelBase;
  if (provider == 0) return std::nullopt;
  const std::uint32_t zone = FloodZoneLevel(zoneMark);
  if (zone == provider) return TRiverFloodChange{provider, TRiverFloodReason::Restored};
  // With B as the base and a provider's level of 3, mark 8 gives 4B+3 and Raised, mark 2 gives B+3
  // and Cleared, and mark 4 has already returned plain 3 as Restored. A mark without a zone has
  // level 0, which also leaves plain 3 but with Cleared.
  return TRiverFloodChange{kMitigatedLevelBase * zone + provider,
                           zone > provider ? TRiverFloodReason::Raised : TRiverFloodReason::Cleared};
}

THazardMitigationView HazardMitigationView(std::int32_t value, bool fromLoading, bool reasonStored) {
  THazardMitigationView view;
  // Covers unmitigated levels and the empty value -1, which is why the comparison is signed. The
  // restored reason is given only when a change by the user replaces a stored reason, so loading a
  // record does not alter it.
  if (value <= std::int32_t(kMitigatedLevelBase)) {
    if (!fromLoading && reasonStored) view.reason = kRiskReasonRestored;
    return view;
  }
  const std::int32_t chosen = value / std::int32_t(kMitigatedLevelBase);
  const std::int32_t provider = value % std::int32_t(kMitigatedLevelBase);
  view.raised = provider < chosen;
  if (view.raised) view.reason = kRiskReasonRaised;
  // For a lowered level the reason row is shown but no reason is set, so the view leaves that
  // choice open.
  view.reasonShown = provider > chosen;
  view.descriptionShown = true;
  return view;
}

TKXString FloodZoneSourceCaption(std::uint32_t riverFlood) {
  // The empty value is large enough to look mitigated, so it is excluded; it then matches no level
  // and gives an empty caption.
  const bool mitigated = riverFlood >= kMitigatedLevelBase + 1 && riverFlood != kEmptyDword;
  const std::uint32_t level = mitigated ? riverFlood / kMitigatedLevelBase : riverFlood;
  const char* zone = nullptr;
  switch (level) {
    case 1: zone = "I"; break;
    case 3: zone = "II"; break;
    case 4: zone = "III"; break;
    case 5: zone = "IV"; break;
    default: return TKXString();
  }
  return TKXString("(záplavová zóna "_cp) + zone + (mitigated ? " - nastaveno podle InterMap)" : " - nastaveno podle MunichRe)");
}

TKXString FloodMapRegistrationAddress(const TKXString& site, const TKXString& ic, const TKXString& firstName,
                                      const TKXString& lastName, const TKXString& email) {
  // The address already opens its query with a fixed parameter, so each appended one can start
  // with "&" whichever of them are empty.
  TKXString address = site + "/prihlaseni/sign/up?utm_source=taxaro";
  AppendRegistrationValue(address, "&ico=", ic);
  AppendRegistrationValue(address, "&firstName=", firstName);
  AppendRegistrationValue(address, "&lastName=", lastName);
  AppendRegistrationValue(address, "&email=", email);
  return address;
}
