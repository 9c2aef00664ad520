/*
 * Saves the contents of an opened package as separate files, either beside each other under the
 * package's name or as a PDF and XML pair for each contract number. Both ways insist on the PDF
 * first and send each file through one helper that asks before replacing. The files are written
 * one by one, so a refusal or failure midway leaves the earlier ones in place.
 */
#include "services/banks/bh/packages/XdeImportExport.h"

#include "services/banks/bh/packages/XdeImportRules.h"
#include "core/system/KXPath.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <filesystem>
#include <system_error>

namespace {

// An existing file without a question to ask counts as refused. Replace is passed on only after a
// yes; a path whose existence cannot be determined is treated as new and saved with Keep.
void SaveXdeExportFile(const AnsiString& path, const std::string& bytes, const TXdeReplaceQuestion& replace) {
  std::error_code error;
  const bool exists = std::filesystem::exists(NativePath(path), error);
  if (exists && !(replace && replace(path))) throw EXdeExportDeclined("Soubor "_cp + path + " nebyl přepsán."_cp);
  SaveFileDurably(path, bytes.data(), bytes.size(), exists ? TExistingTarget::Replace : TExistingTarget::Keep);
}

const std::string& XdeExportedPdf(const TXdePackageEntries& entries) {
  if (!entries.pdf) throw Exception("V datovém balíčku chybí PDF soubor s odhadem, není co uložit."_cp);
  return *entries.pdf;
}

AnsiString XdePackageFileName(const AnsiString& packagePath) { return AnsiString(GetName(TKXString(packagePath))); }

}  // namespace

// Callers append names directly, so "C:/out" becomes "C:/out/" while a folder already ending in
// either slash is returned unchanged.
AnsiString XdeFolderWithSeparator(const AnsiString& folder) {
  if (folder.empty()) throw Exception("Adresář pro uložení souborů není zadán."_cp);
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder;
  return folder + "/";
}

AnsiString ExportXdePosAndPdf(const AnsiString& folder, const AnsiString& packagePath,
                              const TXdePackageEntries& entries, const TXdeReplaceQuestion& replace) {
  // Fetched before the folder is looked at, so a package without a PDF fails with nothing written.
  const std::string& pdf = XdeExportedPdf(entries);
  const AnsiString target = XdeFolderWithSeparator(folder) + XdePackageFileName(packagePath);
  const AnsiString pdfPath = XdeSiblingPath(target, ".pdf");
  SaveXdeExportFile(pdfPath, pdf, replace);
  if (entries.pdfSignature) SaveXdeExportFile(XdeSiblingPath(target, ".pdf.p7s"), *entries.pdfSignature, replace);
  // The ".pos" file is saved only together with its signature; if either is missing, the result is
  // the PDF's path.
  if (!entries.pos || !entries.posSignature) return pdfPath;
  const AnsiString posPath = XdeSiblingPath(target, ".pos");
  SaveXdeExportFile(posPath, *entries.pos, replace);
  SaveXdeExportFile(XdeSiblingPath(target, ".pos.p7s"), *entries.posSignature, replace);
  return posPath;
}

AnsiString ExportXdeXmlAndPdf(const AnsiString& folder, const std::vector<AnsiString>& contractNumbers,
                              const AnsiString& timestamp, const AnsiString& processor,
                              const TXdePackageEntries& entries, const TXdeReplaceQuestion& replace) {
  const std::string& pdf = XdeExportedPdf(entries);
  // The folder belongs to the bank's archive: a save into a missing one fails with its message.
  const AnsiString externi = XdeFolderWithSeparator(folder) + "EXTERNI";
  AnsiString lastPdf;
  // Each number gets its own copy of the same PDF: number 15 with timestamp T gives "E15_T.pdf"
  // and "E15_T.xml". The PDF goes first, so if it is refused, that number's XML is not written. An
  // empty list writes nothing and returns an empty path.
  for (const AnsiString& number : contractNumbers) {
    const AnsiString base = externi + "/E" + number + "_" + timestamp;
    lastPdf = base + ".pdf";
    SaveXdeExportFile(lastPdf, pdf, replace);
    SaveXdeExportFile(base + ".xml", SupervisionXml(processor, number), replace);
  }
  return lastPdf;
}
