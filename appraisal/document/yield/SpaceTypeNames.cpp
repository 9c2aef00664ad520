/*
 * Forwards each name request to one process-wide function pointer, passing the list and the id on
 * unchecked.
 */
#include "appraisal/document/yield/SpaceTypeNames.h"

namespace {

SpaceTypeNamer installedNamer = nullptr;

}  // namespace

void InstallSpaceTypeNamer(SpaceTypeNamer namer) { installedNamer = namer; }

TKXString SpaceTypeDisplayName(TKXList* spaceTypes, std::uint32_t id) {
  return installedNamer ? installedNamer(spaceTypes, id) : TKXString();
}
