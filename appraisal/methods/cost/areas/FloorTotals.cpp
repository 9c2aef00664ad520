/*
 * Turns a building's floor lines into its stored area totals, and into volume expressions of area
 * times height. RecalcFloorTotals makes one pass over the floors and their rooms, gathers the
 * areas and storey counts in a FloorSums and writes the building's items only afterwards. The
 * volume functions share BuiltVolumeText, because FollowFloorInVolumeLine recognises an untouched
 * volume line by comparing its text with what that helper gave earlier. Floor and volume lines are
 * paired by row number alone.
 */
#include "appraisal/methods/cost/areas/FloorTotals.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/methods/cost/areas/AreaTypes.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cmath>

namespace {

enum FloorKind : std::uint8_t { floorAboveGround = 0, floorAttic = 1, floorUnderground = 2 };

// The area goes in as its expression, not its value, and the brackets keep a sum together: area
// 10+2 and height 2.5 give (10+2)*(2.50) where the settings use a decimal point.
AnsiString BuiltVolumeText(TKXDataObject& floor, const TFormatSettings& settings) {
  const AnsiString height = FloatToStrF(floor.GetDouble("Vyska"), ffFixed, 5, 2, settings);
  return AnsiString("(") + AnsiString(floor.GetExpression("Plocha").c_str()) + ")*(" + height + ")";
}

struct FloorSums {
  long double builtUp = 0, builtUpAllFloors = 0, counted = 0, residential = 0, nonResidential = 0, heated = 0;
  std::uint16_t underground = 0, aboveGround = 0;
};

// Where a room's area counts, by the id chosen for it: area types by their flags, the space
// codes and the space ids by whether they are residential space.
void AddRoomToFloorSums(FloorSums& sums, TKXDataObject& room) {
  const long double area = room.GetExpression("Plocha").Evaluate();
  std::uint32_t id = room.GetDword("Typ_vymery_ex");
  // A room without a chosen type is counted by the flags of area type 0.
  if (is_NaN(id)) id = 0;
  bool residential;
  if (id < 100) {
    residential = AreaTypeResidential(id);
    if (AreaTypeHeated(id) && !std::isnan(area)) sums.heated += area;
  } else if (id < 1000) {
    residential = id == 100;
  } else {
    // Dropping the last digit takes in 1300 to 1309: 1305 / 10 is 130 and matches, 1310 / 10 is
    // 131 and does not.
    residential = id / 10 == kResidentialSpaceId / 10;
  }
  if (!std::isnan(area)) (residential ? sums.residential : sums.nonResidential) += area;
  const double counted = room.GetDouble("Prepoctena_plocha");
  if (!std::isnan(counted)) sums.counted += counted;
}

// The usable area of a floor line with rooms: the plain sum of their counted areas, empty when
// any of them is empty.
double UsableAreaOfRooms(TKXList* rooms) {
  long double usable = 0;
  ForEachRecord(rooms, [&usable](TKXDataObject* room) { usable += room->GetDouble("Prepoctena_plocha"); });
  return double(usable);
}

}  // namespace

bool FloorModeKeepsNonResidential(std::uint8_t mode) { return mode == 8 || mode % 2 == 1; }
bool FloorModeKeepsHeatedArea(std::uint8_t mode) { return mode == 6 || mode == 7; }

FloorTotalsOutcome RecalcFloorTotals(TKXDataObject& building, std::uint8_t mode, bool isUnit) {
  FloorSums sums;
  FloorTotalsOutcome outcome;
  bool referenceFound = false;
  std::uint8_t referenceIdx = 0;
  bool first = true;
  std::uint8_t previousIdx = 0;
  ForEachRecord(building.GetList("Podlazi"), [&](TKXDataObject* floor) {
    const long double area = floor->GetExpression("Plocha").Evaluate();
    const std::uint8_t kind = floor->GetByte("Typ");
    const std::uint8_t idx = floor->GetByte("Idx");
    if (kind == floorAboveGround) {
      // The first line above ground fixes the storey that gives the built-up area. With 80 and 20
      // under "Idx" 1 and 90 under 2, all above ground, it is 100, while the area of all floors is
      // 190.
      if (!referenceFound) {
        referenceFound = true;
        referenceIdx = idx;
      }
      if (idx == referenceIdx && !std::isnan(area)) sums.builtUp += area;
    }
    if (!std::isnan(area)) sums.builtUpAllFloors += area;
    TKXList* rooms = floor->GetList("Jednotky");
    if (rooms && rooms->GetCount() > 0) {
      ForEachRecord(rooms, [&sums](TKXDataObject* room) { AddRoomToFloorSums(sums, *room); });
      floor->SetDouble("UPlocha", UsableAreaOfRooms(rooms));
    } else {
      // Without rooms the usable area already on the line is kept and counts as non-residential;
      // it does not enter the counted area.
      const double usable = floor->GetDouble("UPlocha");
      if (!std::isnan(usable)) sums.nonResidential += usable;
    }
    // A storey is counted at its first line, by that line's kind, so split parts do not raise the
    // number. The flag is needed because a first line with "Idx" 0 would equal the starting
    // previousIdx and be missed.
    if (first || idx != previousIdx) {
      if (kind == floorAboveGround) ++sums.aboveGround;
      if (kind == floorUnderground) ++sums.underground;
      if (kind == floorAttic) outcome.attic = true;
    }
    first = false;
    previousIdx = idx;
    outcome.anyFloor = true;
  });
  if (outcome.anyFloor) {
    building.SetBool("IsPodkrovi", outcome.attic);
    building.SetString("JePodkroviAnoNe", outcome.attic ? "ANO" : "NE");
  }

  long double volume = 0;
  ForEachRecord(building.GetList("OP"), [&volume](TKXDataObject* line) {
    const long double value = line->GetExpression("OP").Evaluate();
    if (!std::isnan(value)) volume += value;
  });

  if (!isUnit) {
    building.SetDouble("Obestaveny prostor", double(volume));
    building.SetDouble("Zastavena plocha", double(sums.builtUp));
    building.SetDouble("Zastavena plocha podlazi", double(sums.builtUpAllFloors));
    building.SetDouble("Zapocitatelna plocha", double(sums.counted));
    building.SetWord("Pocet PP", sums.underground);
    building.SetWord("Pocet NP", sums.aboveGround);
    building.SetDouble("PP obytna", double(sums.residential));
  }
  if (FloorModeKeepsNonResidential(mode)) {
    building.SetDouble("PP nebytova", double(sums.nonResidential));
  } else {
    building.SetDouble("PP nebytova", 0);
    // Cleared before the shares are worked out: with 60 residential and 40 non-residential the
    // shares are 60 and 40 in mode 1, but 100 and 0 in mode 2.
    sums.nonResidential = 0;
  }
  if (FloorModeKeepsHeatedArea(mode)) building.SetDouble("Vytapena plocha", double(sums.heated));

  const long double total = sums.residential + sums.nonResidential;
  // With no area to share out, both shares are stored as empty instead of dividing by zero.
  if (total > 0) {
    building.SetDouble("Podil bytovych jednotek", double(sums.residential / total * 100));
    building.SetDouble("Podil nebytovych jednotek", double(sums.nonResidential / total * 100));
  } else {
    building.SetDouble("Podil bytovych jednotek", KX_NaN);
    building.SetDouble("Podil nebytovych jednotek", KX_NaN);
  }
  return outcome;
}

void BuildVolumeLines(TKXDataObject& building, const TFormatSettings& settings) {
  TKXList* volumes = building.GetList("OP");
  if (!volumes) return;
  // Volume expressions typed by hand are lost here. The lines are rebuilt one for each floor,
  // since FollowFloorInVolumeLine uses the same row number in both lists.
  volumes->Clear(true);
  TKXDataClass* volumeClass = building.GetListClass("OP");
  ForEachRecord(building.GetList("Podlazi"), [&](TKXDataObject* floor) {
    auto* line = new TKXDataClassObject(volumeClass);
    line->SetByte("Typ", floor->GetByte("Typ"));
    line->SetByte("Idx", floor->GetByte("Idx"));
    line->SetString("Nazev", floor->GetString("Nazev"));
    line->SetByte("Pristavba", floor->GetByte("Pristavba"));
    line->SetExpression("OP", TKXExpression(BuiltVolumeText(*floor, settings)));
    volumes->Insert(line);
  });
}

std::vector<AnsiString> BuiltVolumeTexts(TKXDataObject& building, const TFormatSettings& settings) {
  std::vector<AnsiString> texts;
  ForEachRecord(building.GetList("Podlazi"),
                [&](TKXDataObject* floor) { texts.push_back(BuiltVolumeText(*floor, settings)); });
  return texts;
}

bool FollowFloorInVolumeLine(TKXDataObject& building, int row, const AnsiString& builtBefore,
                             const TFormatSettings& settings) {
  TKXList* floors = building.GetList("Podlazi");
  TKXList* volumes = building.GetList("OP");
  if (!floors || !volumes || row < 0 || row >= floors->GetCount() || row >= volumes->GetCount()) return false;
  auto* floor = static_cast<TKXDataObject*>(floors->GetItem(std::uint16_t(row))->GetInternalData());
  auto* line = static_cast<TKXDataObject*>(volumes->GetItem(std::uint16_t(row))->GetInternalData());
  // An edited expression no longer equals the earlier text and is left alone. If the floor went
  // from (80)*(2.50) to (80)*(3.00), a line still reading (80)*(2.50) takes the new text.
  if (AnsiString(line->GetExpression("OP").c_str()) != builtBefore) return false;
  const AnsiString built = BuiltVolumeText(*floor, settings);
  if (built == builtBefore) return false;
  line->SetExpression("OP", TKXExpression(built));
  return true;
}
