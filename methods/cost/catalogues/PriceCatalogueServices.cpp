/*
 * Supplies new cost methods with a starting position in the RTS catalogue and records which price
 * catalogues are present. Installing only registers the query and opens nothing. Presence is
 * judged by whether the catalogue's file exists in the folder named in the options.
 */
#include "methods/cost/catalogues/PriceCatalogueServices.h"

#include "core/data/KXDataObject.h"
#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "core/system/KXPath.h"
#include "document/cost/CostCatalogueServices.h"
#include "document/options/OptionGroups.h"
#include "methods/cost/catalogues/RtsCatalogue.h"

namespace {

// A damaged catalogue leaves a new cost method without a starting position; the catalogue
// window reports the damage when the user opens it.
std::optional<RtsStartingPosition> RtsStartingPositionOfCatalogue() {
  try {
    const TRTS* rts = GetRtsCatalogue();
    if (!rts) return std::nullopt;
    const std::int32_t position = rts->LastAscendingIndex(0);
    // Must be tested before the conversion to unsigned, which would turn -1 into 4294967295.
    if (position < 0) return std::nullopt;
    return RtsStartingPosition{std::uint32_t(position), rts->FirstPriceColumn(0, position)};
  } catch (const EKXException&) {
    return std::nullopt;
  }
}

bool CatalogueFilePresent(const char* option, const char* name) { return FileExist(PriceCatalogueFolder(option) + name); }

}  // namespace

TKXString PriceCatalogueFolder(const char* option) {
  TKXString folder = OptionGroup(ogAdresar)->GetString(option);
  // Callers append the file name directly, so the folder has to end with a backslash.
  AddBackslash(folder);
  return folder;
}

void InstallPriceCatalogues() { SetRtsStartingPositionQuery(RtsStartingPositionOfCatalogue); }

void RecordPriceCatalogueAvailability() {
  // Both arguments are plain flags, RTS first and URS second, so the compiler would not notice a
  // swap.
  RecordPricingCatalogues(CatalogueFilePresent("Adresar RTS", "RTSBrno.dat"),
                          CatalogueFilePresent("Adresar URS", "URS.dat"));
}
