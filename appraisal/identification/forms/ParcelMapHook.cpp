/*
 * Holds a borrowed pointer to the installed map, null at first; replacing it hands back the
 * previous one undeleted.
 */
#include "appraisal/identification/forms/ParcelMapHook.h"

#include <utility>

namespace {

TParcelMapService* installedParcelMap = nullptr;

}  // namespace

TParcelMapService* InstallParcelMapService(TParcelMapService* service) {
  return std::exchange(installedParcelMap, service);
}

TParcelMapService* ParcelMapService() { return installedParcelMap; }
