/*
 * Links the context texts to static fields of the text edits. Folder and listener are set before
 * the load that needs them, and removed only after the texts are freed.
 */
#include "ProgramContextTexts.h"

#include "appraisal/sections/texts/ContextTexts.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "program/startup/DataFolders.h"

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
