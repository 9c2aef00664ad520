/*
 * Keeps one replaceable pointer to the services without owning them, and returns the replaced one
 * on installation.
 */
#include "appraisal/identification/forms/TitleDeedImportServices.h"

namespace {

TTitleDeedImportServices* installedTitleDeedImportServices = nullptr;

}  // namespace

TTitleDeedImportServices* InstallTitleDeedImportServices(TTitleDeedImportServices* services) {
  TTitleDeedImportServices* previous = installedTitleDeedImportServices;
  installedTitleDeedImportServices = services;
  return previous;
}

TTitleDeedImportServices& TitleDeedImportServices() {
  // The base class's default answers serve while nothing is installed, so callers need no null
  // check.
  static TTitleDeedImportServices notInstalled;
  return installedTitleDeedImportServices ? *installedTitleDeedImportServices : notInstalled;
}

bool TitleDeedImportServicesInstalled() { return installedTitleDeedImportServices != nullptr; }
