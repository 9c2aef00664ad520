#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXXSDExporter;

// What the XML exports need of the main window: its exporter component and its save dialog.
// The main window installs them at start-up; tests install a fake.
class TXmlExportServices {
 public:
  virtual ~TXmlExportServices() = default;
  // The exporter with the main window's format and event handlers.
  virtual TKXXSDExporter* Exporter() = 0;
  // The save dialog with the title, default extension, filter ("description|pattern") and the
  // overwrite prompt, preset with fileName; false when cancelled, otherwise fileName holds the
  // chosen path. Texts in code page 1250.
  virtual bool ChooseSaveFile(const AnsiString& title, const AnsiString& defaultExtension, const AnsiString& filter,
                              AnsiString& fileName) = 0;
  // Shows the items an export left out because their values were wrong (the exporter's
  // warning list); true when the user keeps the output without them.
  virtual bool AcceptXmlWarnings(const AnsiString& warnings) = 0;
};

// Installs the services (null takes them away) and returns the ones they replace.
TXmlExportServices* InstallXmlExportServices(TXmlExportServices* services);
TXmlExportServices* XmlExportServices();
