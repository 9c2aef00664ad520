/*
 * Opens files as documents and keeps the list of recently used ones. OpenDocument settles the
 * kind, by content first and by extension when the file cannot be read, then creates the class by
 * its name and lets the object load itself. The recent list is stored whole, newest first; files
 * that are open or gone are passed over only when GetMRUItem is asked.
 */
#include "KXAppStatus.h"

#include "DocumentContent.h"
#include "KXDocument.h"

#include "core/data/KXEmptyValues.h"
#include "core/system/KXFiles.h"
#include "core/system/KXPath.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <memory>

namespace {

// The names go to TKXClass in OpenDocument, so they have to match the registered class names. Null
// for a number without a class makes OpenDocument return silently.
const char* DocumentClassName(std::uint32_t type) {
  switch (type) {
    case dkReview: return "TKXReview";
    case dkText: return "TKXTextDocument";
    case dkPhoto: return "TKXFotoDocument";
    default: return nullptr;
  }
}

}  // namespace

std::uint32_t TKXAppStatus::KindOfFile(const TKXString& path) const {
  AnsiString head;
  // Only a failed read falls back to the extension. An empty file is read successfully, so its
  // kind is left to the content tests.
  if (!ReadContentHead(AnsiString(path), head)) return KindOfExtension(path);
  return DocumentKindOfContent(head);
}

std::uint32_t TKXAppStatus::KindOfExtension(const TKXString& path) const {
  TKXString extension = GetExtension(path);
  extension.ToUpper();
  // The other family's extension is not known here: "x.trma" is an appraisal under epfTRMA but a
  // picture under epfTXA. This way never gives dkNone.
  const char* main = programFamily_ == eProgramFamily::epfTXA ? "POS" : "TRMA";
  if (extension == main) return dkReview;
  if (extension == "RTF") return dkText;
  return dkPhoto;
}

void TKXAppStatus::OpenDocument(const TKXString& path, std::uint32_t type) {
  if (type == kEmptyDword) type = KindOfFile(path);
  if (type == dkNone) {
    AnsiString head;
    ReadContentHead(AnsiString(path), head);
    MessageBoxA(RefusedFileMessage(AnsiString(path), head, GetDocFilter()), "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  const char* className = DocumentClassName(type);
  if (!className) return;
  // Held here until the load succeeds, so each early return and a failed load destroy the object.
  std::unique_ptr<TKXBasic> object(TKXClass(className).CreateInstance());
  auto* document = dynamic_cast<TKXDocument*>(object.get());
  if (!document) return;
  // A document that loaded is held by the status from then on; one that did not is ours.
  if (document->ReadFromFile(path)) object.release();
}

void TKXAppStatus::AddMRUItem(const TKXString& path) {
  // A copy, because the argument may refer to an entry of mru_ itself, which the erase would
  // destroy or overwrite.
  const TKXString entry = path;
  // An entry already listed moves to the front: A, B, C with C added becomes C, A, B.
  std::erase(mru_, entry);
  mru_.insert(mru_.begin(), entry);
}

bool TKXAppStatus::IsOpen(const TKXString& path) const {
  return std::any_of(documents_.begin(), documents_.end(),
                     [&path](TKXDocument* document) { return document->GetFileName() == path; });
}

TKXString TKXAppStatus::GetMRUItem(std::uint32_t index) const {
  for (const TKXString& path : mru_) {
    // Skipped entries do not use up the index: with A, B, C and A open, index 0 gives B and index
    // 1 gives C.
    if (!FileExist(path) || IsOpen(path)) continue;
    if (index-- == 0) return path;
  }
  return TKXString();
}

// Descriptions and patterns must strictly alternate, since FilterDescriptions picks every other
// field for the refusal. The first three entries follow the order of dkReview, dkText and dkPhoto.
AnsiString TKXAppStatus::GetDocFilter() const {
  if (programFamily_ == eProgramFamily::epfTRMA) {
    return "Průkazy energetické náročnosti budovy programu Termaro (*.trma)|*.trma|"
           "Textové dokumenty (*.rtf)|*.rtf|"
           "Fotografie, obrázky |*.eps;*.pbm;*.pgm;*.ppm;*.png;*.jpeg;*.jpg;*.afi;*.vst;*.tga;*.dcx;"
           "*.pcc;*.pcx;*.tiff;*.tif;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
           "Záložní soubory programu Termaro (*.bak)|*.bak"_cp;
  }
  return "Posudky a odhady programu Taxaro (*.pos)|*.pos|"
         "Textové dokumenty (*.rtf)|*.rtf|"
         "Fotografie, obrázky |*.eps;*.pbm;*.pgm;*.ppm;*.png;*.jpeg;*.jpg;*.afi;*.vst;*.tga;*.dcx;"
         "*.pcc;*.pcx;*.tiff;*.tif;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
         "Záložní soubory programu Taxaro (*.bak)|*.bak"_cp;
}
