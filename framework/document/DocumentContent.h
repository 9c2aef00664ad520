#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// What kind of document a file is, told by its content rather than by its name or by the entry
// of the open dialog it was chosen under: a text document whose name is typed while the dialog
// offers appraisals is still a text document. Each document class that reads files says by its
// first bytes which files are its own when it is registered; the kinds are asked in their order
// (eDocumentKind).

// How many first bytes of a file the tests are given (fewer when the file is shorter).
inline constexpr std::size_t kContentHeadSize = 512;

// Whether the first bytes of a file are of the class's documents.
using DocumentContentTest = bool (*)(std::string_view head);

// Registers the test of the documents of a kind; a second one replaces it.
void RecogniseDocumentsBy(std::uint32_t kind, DocumentContentTest test);
// The kind whose test the first bytes pass; dkNone when no class reads them.
std::uint32_t DocumentKindOfContent(std::string_view head);
// The first bytes of the file; false when it cannot be read.
bool ReadContentHead(const AnsiString& path, AnsiString& head);

// What a file that no document class reads is, said after "je": "prázdný soubor", "dokument PDF",
// "text bez formátování"...
AnsiString ForeignContentName(std::string_view head);
// The refusal of a file that no document class reads: its path, what it is, and the kinds of
// file the program opens, the descriptions of the open dialog's filter ("description|patterns|...").
AnsiString RefusedFileMessage(const AnsiString& path, std::string_view head, const AnsiString& filter);
