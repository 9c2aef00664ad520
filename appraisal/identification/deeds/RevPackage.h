#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TKXList;

// The REV system's data package: a ZIP archive of title-deed extracts ("orig_lv_xml...") and the
// physical-risk document ("risk_package..."), recognised by the exact beginning of their names
// in archive order. The archive comes from outside: its entries are counted and each one read is
// bounded before anything is extracted.

// The most entries a package may list; a larger archive is refused before any entry is read.
inline constexpr int kRevPackageMaxEntries = 4096;
// The most one entry may hold when extracted, whatever its header claims.
inline constexpr std::uint64_t kRevPackageEntryLimit = 33554432;

enum class RevPackageEntry { lvXml, physicalRisks, other };
RevPackageEntry ClassifyRevPackageEntry(std::string_view name);

// Calls visit for each recognised entry in archive order with its bytes; a risk document is
// extracted only when readRisks is set (otherwise its bytes are empty). Answers the number of
// entries the archive lists, recognised or not. Raises EZipError with a
// Czech message when the archive cannot be read, lists too many entries or an entry is damaged
// or too large; entries visited before stay visited.
int WalkRevPackage(std::string archive, bool readRisks,
                    const std::function<void(RevPackageEntry kind, std::string bytes)>& visit);

// A unit's deed often comes with the deed of the building the unit is defined in. For every
// unit of every deed of the list, each other deed holding that building (as a building of its
// own or as a part of one of its parcels) is offered for removal; askRemove answers true to
// remove and destroy that deed. The walks go on with the deed that followed a removed one.
void OfferUnitBuildingLvRemoval(TKXList& lvs, const std::function<bool()>& askRemove);
