#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

// The import of a text-stack file chosen in the export and import dialog, the one transfer
// that dialog makes.

// The text stack's import of a text-stack file, which adds the file's items to the stack and
// reports its own errors; answers whether the file was read whole. Installed by the text stack.
using TextStackImporter = std::function<bool(const AnsiString& path)>;
TextStackImporter SetTextStackImporter(TextStackImporter importer);

enum class TTextStackImport { NotRunning, Failed, Imported };
// Hands the file to the running text stack. NotRunning when no text stack is running to take
// the items; Failed when the stack refused the file (it has told the user why).
TTextStackImport ImportTextStackFile(const AnsiString& path);
