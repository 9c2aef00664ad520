/*
 * Turns a climate-risk JSON document into levels on the hazard records. One number per hazard is
 * first collected from the results into an array indexed like PhysicalHazards(); the mapping
 * entries then turn each number into a level by value range, and the mitigation entries may
 * replace that level while keeping the old one beside it. The order is fixed: mapping needs the
 * numbers, mitigation needs the mapped level, and the flood mark needs the final river flood
 * value.
 */
#include "appraisal/sections/risks/PhysicalRiskImport.h"

#include "appraisal/sections/risks/PhysicalRiskLevels.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/export/KXJSON.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/rtf/PlainTextRtf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

// Compared byte for byte with the start of the text, so even a space after the brace makes the
// document count as invalid.
constexpr std::string_view kPeakRisksOpening = "{\"peakRisks\":";
constexpr const char* kNoValidData = "Soubor JSON neobsahuje platná data."_cp;

using PeakHazardValues = std::array<double, kPhysicalHazardCount>;

// The array member of that name, null when missing or of another type.
const TKXJSON* PeakArray(const TKXJSON& object, const char* name) {
  for (int i = 0; i < object.GetCount(); ++i) {
    const TKXJSONItem* item = object.GetItem(i);
    // The first member of that name decides: if it is not an array the result is null, even when
    // an array of the same name follows.
    if (item->Name == name) return item->Type == JSON_ARRAY ? item->Array : nullptr;
  }
  return nullptr;
}

// The objects of an array member in order; elements of another type are skipped.
template <typename Visit>
void ForEachPeakObject(const TKXJSON& object, const char* name, Visit visit) {
  const TKXJSON* array = PeakArray(object, name);
  // A null array ends the loop at once, so a missing member simply visits nothing. That makes
  // "peakMitigation" optional.
  for (int i = 0; array && i < array->GetCount(); ++i)
    if (const TKXJSONItem* element = array->GetItem(i); element->Type == JSON_OBJECT) visit(*element->Object);
}

// A number, or a text holding one with "." or "," as the decimal separator; NaN otherwise.
double PeakNumber(const TKXJSON& object, const char* name) {
  for (int i = 0; i < object.GetCount(); ++i) {
    const TKXJSONItem* item = object.GetItem(i);
    if (item->Name != name) continue;
    if (item->Type == JSON_NUMBER) return item->Number;
    if (item->Type != JSON_STRING) return KX_NaN;
    AnsiString text = item->Text;
    // The text "2,5" becomes "2.5" and reads as 2.5, while "1.234,5" becomes "1.234.5", which is
    // no number and gives NaN.
    for (char& ch : text)
      if (ch == ',') ch = '.';
    double value = 0;
    return TryStrToFloat(text, value, TFormatSettings::Invariant()) ? value : KX_NaN;
  }
  return KX_NaN;
}

// Finds a hazard by its joined id, the form used by results and mitigation entries:
// "Hazards~^~NathanHail" gives 10, the row of "Hail". An unknown id gives -1, which the callers
// skip.
int PeakHazardIndex(const TKXString& serviceId) {
  for (int i = 0; i < kPhysicalHazardCount; ++i)
    if (serviceId == PhysicalHazardServiceId(PhysicalHazards()[i])) return i;
  return -1;
}

// The mapping entries name category and service in two members, so they are compared separately
// here.
int PeakHazardIndex(const TKXString& category, const TKXString& service) {
  for (int i = 0; i < kPhysicalHazardCount; ++i)
    if (category == PhysicalHazards()[i].category && service == PhysicalHazards()[i].service) return i;
  return -1;
}

// The values of the first response's results; false when the document has no results.
bool ReadPeakHazardValues(const TKXJSON& peakRisks, PeakHazardValues& values) {
  // A hazard without a result keeps NaN, which later falls into no value range and so leaves the
  // hazard without a level.
  values.fill(KX_NaN);
  const TKXJSON* responses = PeakArray(peakRisks, "responses");
  // Only the first response is read; further ones are ignored.
  if (!responses || responses->GetCount() == 0 || responses->GetItem(0)->Type != JSON_OBJECT) return false;
  const TKXJSON& response = *responses->GetItem(0)->Object;
  if (!PeakArray(response, "results")) return false;
  ForEachPeakObject(response, "results", [&values](const TKXJSON& result) {
    const int index = PeakHazardIndex(result.GetString("requestedServiceId"));
    if (index < 0) return;
    const TKXJSON* hazardValues = result.GetObject("values");
    values[std::size_t(index)] =
        hazardValues ? PeakNumber(*hazardValues, PhysicalHazards()[index].valueMember) : KX_NaN;
  });
  return true;
}

// A new document replaces the whole assessment: what it does not mention has no level.
void ClearPeakHazard(TKXDataObject& hazard) {
  hazard.SetDword("Value", kEmptyDword);
  // Has to start from zero, because ApplyPeakMappingRule adds its bits to what is already there.
  hazard.SetDword("RiskMap", 0);
  hazard.SetString("LevelName", TKXString());
  hazard.SetString("OldLevel", TKXString());
  hazard.SetDword("MitigationReason", kEmptyDword);
  if (TWPRtfStorage* description = hazard.GetRichText("MitigationDescription")) description->Clear();
  hazard.SetString("MRT", TKXString());
}

void ApplyPeakMappingRule(const TKXJSON& entry, double value, TKXDataObject& hazard) {
  const TKXJSON* mapped = entry.GetObject("mappedValues");
  const TKXString name = mapped ? TKXString(mapped->GetString("riskLevelName")) : TKXString();
  const int level = RiskLevelCode(name);
  // Each level has its own bit: levels 1 and 3 give 1 | 4 = 5. The bit is set before the range is
  // tested, so the map collects the levels of all the hazard's mapping entries, not just the one
  // its value falls into.
  if (level > 0) hazard.SetDword("RiskMap", hazard.GetDword("RiskMap") | (1u << (level - 1)));
  const TKXJSON* rule = entry.GetObject("mappingRule");
  const TKXJSON* range = rule ? rule->GetObject("valueRange") : nullptr;
  if (!range) return;
  const double low = PeakNumber(*range, "scaleMin");
  const double high = PeakNumber(*range, "scaleMax");
  // Both ends belong to the range. Written as a negated condition so that a NaN value or bound
  // also leaves here. If a value of 4 meets ranges 2 to 4 and 4 to 6, the later entry overwrites
  // the earlier.
  if (!(low <= value && value <= high)) return;
  hazard.SetString("LevelName", name);
  // An unknown level name is still stored as text, but the value stays empty and a mitigation is
  // then skipped.
  hazard.SetDword("Value", level > 0 ? std::uint32_t(level) : kEmptyDword);
}

void ApplyPeakMitigation(const TKXJSON& entry, TKXDataObject& hazard) {
  const std::uint32_t current = hazard.GetDword("Value");
  // A mitigation needs a level to start from; combined with the empty value it would make one up.
  if (current == kEmptyDword) return;
  // The document counts these levels from 0 and the record from 1, so 0 becomes level 1.
  const std::uint32_t mitigated = std::uint32_t(entry.GetInt("value") + 1);
  if (mitigated == current) return;
  // Packs both levels into one number: level 4 mitigated to 2 is stored as 2 * kMitigatedLevelBase
  // + 4. Division gives back the 2 and the remainder the 4.
  hazard.SetDword("Value", kMitigatedLevelBase * mitigated + current);
  hazard.SetDword("MitigationReason", std::uint32_t(entry.GetInt("mitigationReason")));
  if (TWPRtfStorage* description = hazard.GetRichText("MitigationDescription"))
    description->GetRtfText()->SetRtf(PlainTextRtf(entry.GetString("comment"), "Arial", 18));
}

std::uint8_t FloodMarkOfLevel(std::uint32_t value) {
  // For a mitigated value the new level counts, not the original: 4 mitigated to 3 is marked as
  // level 3, which is 4.
  const std::uint32_t level = value > kMitigatedLevelBase ? value / kMitigatedLevelBase : value % kMitigatedLevelBase;
  switch (level) {
    case 1: return 2;
    case 3: return 4;
    case 4: return 8;
    case 5: return 16;
    default: return 1;
  }
}

}  // namespace

bool ImportPhysicalRisks(TStream& stream, TKXDataObject& risks, TKXString& error) {
  AnsiString text(std::size_t(std::max<std::int64_t>(stream.Remaining(), 0)), '\0');
  // Cuts the buffer to the bytes really read, so that no zero bytes trail the text if the stream
  // delivers fewer.
  text.resize(stream.Read(text.data(), text.size()));
  if (!text.starts_with(kPeakRisksOpening)) {
    error = kNoValidData;
    return false;
  }
  TKXJSON json(1);
  if (!json.Parse(text)) {
    error = json.ErrorText;
    return false;
  }
  const TKXJSON* peakRisks = json.GetObject("peakRisks");
  if (!peakRisks) {
    error = "Soubor JSON neobsahuje platná data. Element peakRisk obsahuje null data."_cp;
    return false;
  }
  PeakHazardValues values;
  if (!ReadPeakHazardValues(*peakRisks, values)) {
    error = kNoValidData;
    return false;
  }
  const TKXJSON* peakMapping = json.GetObject("peakMapping");
  if (!peakMapping) {
    error = "Soubor JSON neobsahuje platná data. Element peakMapping není uveden nebo obsahuje null data."_cp;
    return false;
  }
  // The first write to the record. Every check that can refuse the document has to stay above this
  // line.
  if (!risks.GetDataObject("FyzickaRizikaHS")) risks.CreateDataObject("FyzickaRizikaHS", TKXDataObject::kNoIndex);
  TKXDataObject* hazardSet = risks.GetDataObject("FyzickaRizikaHS");
  std::array<TKXDataObject*, kPhysicalHazardCount> hazards{};
  for (int i = 0; i < kPhysicalHazardCount; ++i) {
    hazards[std::size_t(i)] = hazardSet->GetDataObject(PhysicalHazards()[i].record);
    // All hazards are cleared before any entry is applied, since several mapping entries can add
    // to the same hazard.
    ClearPeakHazard(*hazards[std::size_t(i)]);
  }
  ForEachPeakObject(*peakMapping, "mapping", [&](const TKXJSON& entry) {
    const int index = PeakHazardIndex(entry.GetString("cdCategory"), entry.GetString("cdService"));
    if (index >= 0) ApplyPeakMappingRule(entry, values[std::size_t(index)], *hazards[std::size_t(index)]);
  });
  ForEachPeakObject(json, "peakMitigation", [&](const TKXJSON& entry) {
    const int index = PeakHazardIndex(entry.GetString("name"));
    if (index >= 0) ApplyPeakMitigation(entry, *hazards[std::size_t(index)]);
  });
  hazardSet->SetBool("Loaded", true);
  // Read only after the mitigations, so that the mark follows the mitigated river flood level.
  risks.SetByte("Rizika misto.#0", FloodMarkOfLevel(hazardSet->GetDword("RiverFlood.Value")));
  return true;
}
