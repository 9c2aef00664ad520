/*
 * Decides by name alone, without opening a file, which documents a page takes and what its written
 * copy is called. Both questions compare the extension in upper case, so "a.Docx" counts as DOCX.
 */
#include "report/attachments/DocumentCopy.h"

#include "core/system/KXPath.h"

#include <cctype>

namespace {

AnsiString UpperExtension(const AnsiString& name) {
  AnsiString extension(GetExtension(GetName(name.c_str()).c_str()).c_str());
  // The cast is needed because toupper is undefined for negative values, which accented letters
  // can have as plain char.
  for (char& c : extension) c = char(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

// The name without its extension (when it has one).
AnsiString StemOf(const AnsiString& name) {
  const std::size_t dot = name.rfind('.');
  return dot == AnsiString::npos ? name : name.substr(0, dot);
}

}  // namespace

bool AcceptsDocumentFile(TDocumentPageType type, const AnsiString& path) {
  const AnsiString extension = UpperExtension(path);
  if (type == TDocumentPageType::Pdf) return extension == "PDF";
  return extension == "DOC" || extension == "DOCX";
}

AnsiString DocumentCopyName(TDocumentPageType type, const AnsiString& storedName) {
  AnsiString name(CorrectFileName(GetName(storedName.c_str())).c_str());
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\') c = '-';
  AnsiString extension = ".pdf";
  if (type == TDocumentPageType::Word) extension = UpperExtension(name) == "DOCX" ? ".docx" : ".doc";
  // Cuts only at the last dot: "plan.v2.exe" on a PDF page becomes "plan.v2.pdf". The name ".pdf"
  // leaves an empty stem, which the test below also replaces, giving "priloha.pdf".
  AnsiString stem = StemOf(name);
  // A stem of dots alone would name the folder or the one above it.
  if (stem.find_first_not_of('.') == AnsiString::npos) stem = "priloha";
  return stem + extension;
}
