#pragma once

#include "core/text/KXString.h"

#include <vector>

class TKXDocument;
class TKXDocumentShell;

// The names of the documents' copies in the recovery folder. A named document's copy carries
// its file name without the folder, an unnamed one "Nepojmenovaný[XXXXXXXX].pos" with eight
// hexadecimal digits that tell the open documents apart. Two documents whose names would
// meet (the same file name in two folders) never share a copy: the later ones get "[2]",
// "[3]"... before the extension. The copy keeps the document's own path inside it, so its
// name only has to be unique.
std::vector<TKXString> RecoveryNames(const std::vector<TKXDocument*>& documents);

// The registered documents of the shell, in registration order.
std::vector<TKXDocument*> RegisteredDocuments(const TKXDocumentShell& shell);
