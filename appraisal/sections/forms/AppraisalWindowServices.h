#pragma once

#include "platform/lexicon/Lexikon.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TCOMILexikonT;
class TKXDataObject;
class TKXDocument;
class TKXForm;
class TKXStringEdit;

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

  // The main window's commands that the title page shows, enables and captions, by their names
  // ("SendReview", "SendProtokol", "VstupdoXML1", "MObject", ...). Unknown names do nothing.
  virtual void ShowMainCommand(const char* /*name*/, bool /*shown*/) {}
  virtual void EnableMainCommand(const char* /*name*/, bool /*enabled*/) {}
  virtual void CaptionMainCommand(const char* /*name*/, const AnsiString& /*caption*/) {}
  // The shared calendar, set to today and aimed at the edit, shown modally; the chosen date
  // goes into the edit.
  virtual void ShowCalendar(TKXStringEdit* /*target*/) {}
  // The municipality choice window over the records, shown modally: 10000 plus the chosen
  // municipality's code, or less when cancelled.
  virtual int ChooseMunicipality(const std::vector<LexikonObecRecord>& /*municipalities*/) { return 0; }
  // The lexicon window shown modally: the code of the cadastral area chosen, 0 for none.
  virtual DWORD ChooseCadastralArea(TCOMILexikonT& /*lexikon*/) { return 0; }
};

// Installs the services (null: none) and returns the ones they replace.
TAppraisalWindowServices* InstallAppraisalWindowServices(TAppraisalWindowServices* services);
// The installed services, or the ones that do nothing.
TAppraisalWindowServices& AppraisalWindowServices();
