/*
 * Loads and frees the context texts, keeping the string edits' static file pointer and path in
 * step through a listener that is installed before loading and removed only after freeing.
 */
#include "ProgramContextTexts.h"

#include "appraisal/texts/ContextTexts.h"
#include "controls/edits/KXStringEdit.h"
#include "shell/DataFolders.h"

void LoadProgramContextTexts() {
  SetContextTextsFolder(UserDataDir);
  SetContextTextsListener([](TMemIniFile* texts, const AnsiString& path) {
    TKXStringEdit::Kontexty = texts;
    TKXStringEdit::FileNameForContextAdding = path;
  });
  LoadContextTexts();
}

void FreeProgramContextTexts() {
  FreeContextTexts();
  SetContextTextsListener(nullptr);
  SetContextTextsFolder(nullptr);
}
