#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <span>
#include <vector>

class TMemIniFile;

// The prepared texts that text edits with a context name offer in their context menu: the
// user's file "kontexty.ini" (a section per context name, "key=text" lines), copied into
// memory and extended there by the program's own texts. The program's texts are never written
// to the file.

// One of the program's own texts.
struct ContextText {
  const char* section;
  const char* text;
};

// The program-wide copy (owned here; null before the first load and after a free) and the
// file it was read from, into which a text edit adds its texts.
extern TMemIniFile* ContextTextsIni;
extern AnsiString ContextTextsIniPath;

// Where the user data folder comes from; the program installs it at start-up. Without it
// there is no file, and the copy holds only the program's texts.
void SetContextTextsFolder(std::function<TKXString()> userDataFolder);
// Called after every load and free with the copy (or null) and its path, so that whoever
// offers the texts follows a reload.
void SetContextTextsListener(std::function<void(TMemIniFile* texts, const AnsiString& path)> listener);

// The user data folder followed by "kontexty.ini"; empty without a folder.
AnsiString KontextyIniPath();
// Reads the file into a new copy (a missing file gives an empty one) and adds the program's
// texts under the keys 2147483647, 2147483646, ... counted over the whole table; a text of the
// file under such a key gives way in the copy. The file is not changed.
void LoadContextTexts();
void FreeContextTexts();
// After the file was changed: the copy read again.
void ReloadContextTexts();
// The distinct sections of the program's own texts, in table order; the file is not read.
void ListContextSections(std::vector<AnsiString>& sections);

// The program's own texts: the two mailboxes of the HS bank for appraisals. A mailbox not set
// has an empty text, which no menu offers. The texts stay valid until the mailboxes change.
// They are the services file's, unless set below.
std::span<const ContextText> BuiltInContextTexts();
// Sets the mailboxes in place of the services file's (a test's). They take effect at the next
// load.
void SetHsAppraisalMailboxes(AnsiString first, AnsiString second);
