#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXDocument;
class TKXForm;

// What the appraisal window and its section frames need of the program's main window, which
// lies above them: the editor tool bar, saving and the close question. The program installs
// its implementation at start-up; tests install a fake. Until one is installed the window
// detaches nothing, saves nothing and closes without asking.
class TAppraisalWindowServices {
 public:
  virtual ~TAppraisalWindowServices() = default;

  // Detaches the main window's rich-text tool bar from the editor it serves and disables the
  // editing commands, before a section goes.
  virtual void DisableEditorCommands() = 0;
  // Saves the document to its file, asking for a name when it has none; true on success.
  virtual bool SaveDocument(TKXDocument& document) = 0;
  // The close query of an appraisal window: asks what to do with unsaved work and saves it
  // on Yes; canClose stays true when the window may close.
  virtual void AskBeforeClosing(TKXForm& window, TKXDocument& document, bool& canClose) = 0;
  // The report (RTF) of the named template over the record, made by the main window's report
  // engine under the report profile with the appraisal's number symbols; empty when the engine
  // made none (or there is no engine).
  virtual AnsiString ProcessTemplate(const char* name, TKXDataObject& record, std::int32_t profile) {
    (void)name, (void)record, (void)profile;
    return {};
  }
};

// Installs the services (null: none) and returns the ones they replace.
TAppraisalWindowServices* InstallAppraisalWindowServices(TAppraisalWindowServices* services);
// The installed services, or the ones that do nothing.
TAppraisalWindowServices& AppraisalWindowServices();
