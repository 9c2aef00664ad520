/*
 * Sorts the entries of a ZIP package by how their names begin and hands the recognised ones to a
 * visitor, and separately thins out a list of deeds already loaded. The walk extracts an entry
 * just before its visit, so a failure stops it between visits. The removal compares building
 * identifiers as text, asks through a callback and edits the list in place while two positions
 * move over it.
 */
#include "appraisal/identification/deeds/RevPackage.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/zip/ZipReader.h"

#include <cstring>

namespace {

constexpr std::string_view kRevLvPrefix = "orig_lv_xml";
constexpr std::string_view kRevRiskPrefix = "risk_package";

// A name shorter than the prefix compares unequal, since substr stops at its end. Case counts.
bool RevNameBegins(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

bool SameRevId(TKXDataObject& item, const char* key, const std::string& id) {
  return std::strcmp(item.GetString(key).c_str(), id.c_str()) == 0;
}

// Whether the deed holds the building and the user lets it go.
bool RevLvOfferedAndRemoved(TKXDataObject& lv, const std::string& building, const std::function<bool()>& askRemove) {
  // The question is put only after a match, and a refusal goes on to the next match.
  for (TKXDataObject* candidate : titledeed::RecordsOf(lv.GetList("Stavby")))
    if (SameRevId(*candidate, "Id", building) && askRemove()) return true;
  for (TKXDataObject* parcel : titledeed::RecordsOf(lv.GetList("Pozemky")))
    if (parcel->GetBool("StavbaJeSoucasti") && SameRevId(*parcel, "IdStavba", building) && askRemove()) return true;
  return false;
}

}  // namespace

RevPackageEntry ClassifyRevPackageEntry(std::string_view name) {
  if (RevNameBegins(name, kRevLvPrefix)) return RevPackageEntry::lvXml;
  if (RevNameBegins(name, kRevRiskPrefix)) return RevPackageEntry::physicalRisks;
  return RevPackageEntry::other;
}

int WalkRevPackage(std::string archive, bool readRisks,
                    const std::function<void(RevPackageEntry kind, std::string bytes)>& visit) {
  const TZipReader reader(std::move(archive));
  const int count = reader.EntryCount();
  if (count > kRevPackageMaxEntries) throw EZipError("Datový balíček obsahuje příliš mnoho souborů."_cp);
  for (int i = 0; i < count; ++i) {
    const RevPackageEntry kind = ClassifyRevPackageEntry(reader.EntryName(i));
    if (kind == RevPackageEntry::other) continue;
    // A risk document left unread is still visited, so the visitor learns that the package has
    // one.
    const bool read = kind == RevPackageEntry::lvXml || readRisks;
    visit(kind, read ? reader.Extract(i, kRevPackageEntryLimit) : std::string());
  }
  return count;
}

void OfferUnitBuildingLvRemoval(TKXList& lvs, const std::function<bool()>& askRemove) {
  std::uint16_t position = 0;
  while (position < lvs.GetCount()) {
    TKXDataObject* unitLv = titledeed::RecordAt(&lvs, position);
    // The unit's own deed is never removed below, so the records gathered here stay valid through
    // the loop.
    for (TKXDataObject* unit : unitLv ? titledeed::RecordsOf(unitLv->GetList("Jednotky")) : std::vector<TKXDataObject*>{}) {
      const std::string building = unit->GetString("IdStavba").c_str();
      // A unit without its building's identifier names no deed.
      if (building.empty()) continue;
      std::uint16_t other = 0;
      while (other < lvs.GetCount()) {
        TKXDataObject* candidate = titledeed::RecordAt(&lvs, other);
        // A deed that holds the unit and its building is the unit's own, not a second deed:
        // removing it would drop the unit the user has just loaded.
        if (!candidate || candidate == unitLv || !RevLvOfferedAndRemoved(*candidate, building, askRemove)) {
          ++other;
          continue;
        }
        // Removing an earlier deed shifts this one down: with position 2 and other 0, the unit's
        // deed now stands at 1. The other position stays, because the following deed has moved
        // into it.
        if (other < position) --position;
        lvs.Remove(candidate);
      }
    }
    ++position;
  }
}
