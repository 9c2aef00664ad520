#pragma once

#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>

class TKXDataObject;
class TMemoryStream;

// What the identification's title-deed commands need of the cadastre, installed by the program at
// start-up: the extract reader, the ordering dialog of the remote-access service, the import
// form of the public viewing application and the cadastre service's blocking. Until installed,
// every part answers with the program's missing-feature text or result.
class TTitleDeedImportServices {
 public:
  virtual ~TTitleDeedImportServices() = default;

  // The blocking of the cadastre service (KN): shows the service's notice and answers whether it
  // may be used.
  virtual bool MayUseCadastre() { return true; }
  // The same for the cadastre's remote-access service (WSDP).
  virtual bool MayUseRemoteAccess() { return true; }
  // Reads a title-deed extract file into lv (numbered from the identification), reporting each
  // part it reads; false with the reason in message.
  virtual bool LoadLvXmlFile(TKXDataObject& /*identification*/, const AnsiString& /*fileName*/, TKXDataObject& /*lv*/,
                             AnsiString& message, const std::function<void(const AnsiString&)>& /*progress*/) {
    message = kMissingFeatureText;
    return false;
  }
  // The same for an extract already in memory (a download).
  virtual bool ParseLvXml(TKXDataObject& /*identification*/, const AnsiString& /*bytes*/, TKXDataObject& /*lv*/,
                          AnsiString& message, const std::function<void(const AnsiString&)>& /*progress*/) {
    message = kMissingFeatureText;
    return false;
  }
  // Orders an extract for the cadastral area in the ordering dialog; true when the XML (and the
  // PDF, when the user ordered one) arrived in the streams.
  virtual bool OrderLvExtract(std::uint32_t /*areaCode*/, TMemoryStream& /*xml*/, TMemoryStream& /*pdf*/) {
    return false;
  }
  // Shows the viewing application's import form for a title deed modally; its modal result (1
  // done, 2 cancelled), -1 when the form is not part of this installation.
  virtual int ImportFromCadastreViewer(std::uint32_t /*areaCode*/, TKXDataObject& /*identification*/) { return -1; }
};

// Installs the services (null: none) and answers those they replace.
TTitleDeedImportServices* InstallTitleDeedImportServices(TTitleDeedImportServices* services);
TTitleDeedImportServices& TitleDeedImportServices();
// Whether the program installed its services; a command without them tells the feature is missing
// before it changes anything.
bool TitleDeedImportServicesInstalled();
