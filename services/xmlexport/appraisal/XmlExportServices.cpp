/*
 * Keeps the installed services in one plain pointer that is never deleted here, so whoever
 * installs them remains their owner.
 */
#include "services/xmlexport/appraisal/XmlExportServices.h"

namespace {

TXmlExportServices* installedXmlExportServices = nullptr;

}  // namespace

TXmlExportServices* InstallXmlExportServices(TXmlExportServices* services) {
  TXmlExportServices* previous = installedXmlExportServices;
  installedXmlExportServices = services;
  return previous;
}

TXmlExportServices* XmlExportServices() { return installedXmlExportServices; }
