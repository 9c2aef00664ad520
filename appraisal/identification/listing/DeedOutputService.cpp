/*
 * Keeps one source function for the whole program and calls it at every request, so the service
 * itself is not cached here.
 */
#include "appraisal/identification/listing/DeedOutputService.h"

namespace {

DeedOutputServiceSource installedDeedOutputSource = nullptr;

}  // namespace

TDeedOutputService* DeedOutputService() { return installedDeedOutputSource ? installedDeedOutputSource() : nullptr; }

DeedOutputServiceSource InstallDeedOutputService(DeedOutputServiceSource source) {
  DeedOutputServiceSource previous = installedDeedOutputSource;
  installedDeedOutputSource = source;
  return previous;
}
