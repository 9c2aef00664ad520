/*
 * Gives each open document a file name for its recovery copy that no other document in the list
 * shares, the same on each call while the documents, their file names and their order stay the
 * same.
 */
#include "RecoveryNames.h"

#include "core/system/KXPath.h"
#include "framework/document/KXDocument.h"
#include "framework/document/KXDocumentShell.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <set>

namespace {

// The name before any clash is resolved. The base's file name, not an appraisal's proposed
// one: a document never saved has none.
TKXString PlainRecoveryName(TKXDocument* document) {
  const TKXString fileName = document->TKXDocument::GetFileName();
  if (!fileName.IsEmpty()) return GetName(fileName);
  TKXString name("Nepojmenovaný["_cp);
  TKXString tag;
  // The low 32 bits of the document's address, so an address ending in 12AB34C0 gives
  // "Nepojmenovaný[12AB34C0].pos".
  tag.PrintF("%08X", unsigned(std::uintptr_t(document) & 0xFFFFFFFFu));
  return name + tag + "].pos";
}

TKXString FoldedRecoveryName(TKXString name) {
  name.ToLower();
  return name;
}

TKXString Numbered(const TKXString& name, int number) {
  TKXString suffix;
  suffix.PrintF("[%d]", number);
  // "a.pos" with 2 becomes "a[2].pos"; without an extension, "a" becomes "a[2]".
  const TKXString extension = GetExtension(name);
  if (extension.IsEmpty()) return name + suffix;
  return TrimExtension(name) + suffix + "." + extension;
}

}  // namespace

std::vector<TKXString> RecoveryNames(const std::vector<TKXDocument*>& documents) {
  std::vector<TKXString> names;
  std::set<std::string> taken;
  for (TKXDocument* document : documents) {
    const TKXString plain = PlainRecoveryName(document);
    TKXString name = plain;
    // Numbers the plain name each time, so a third clash gives "a[3].pos" and not "a[2][3].pos".
    // "A.pos" and "a.pos" clash too.
    for (int number = 2; taken.count(FoldedRecoveryName(name).c_str()); ++number) name = Numbered(plain, number);
    taken.insert(FoldedRecoveryName(name).c_str());
    names.push_back(name);
  }
  return names;
}

std::vector<TKXDocument*> RegisteredDocuments(const TKXDocumentShell& shell) {
  std::vector<TKXDocument*> documents;
  // Empty places are skipped, so an index here may differ from the shell's position.
  for (int i = 0; i < shell.DocumentCount(); ++i)
    if (TKXDocument* document = shell.GetDocument(i)) documents.push_back(document);
  return documents;
}
