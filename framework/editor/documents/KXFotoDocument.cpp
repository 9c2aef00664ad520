/*
 * Keeps a picture in memory as a QImage and fits it into the document framework: class
 * registration, recognition by signature, streaming, file dialog and window. Read takes the
 * formats the picture reader knows, while Write encodes BMP, so the original format is not kept.
 * CreateDocumentWindow passes the window a path and not the bitmap in memory. The overridden
 * GetFileName can open a dialog; methods that must stay silent call the base class's version
 * instead.
 */
#include "KXFotoDocument.h"

#include "DocumentWindows.h"

#include "framework/controls/KXForm.h"
#include "core/system/KXFiles.h"
#include "core/system/KXPath.h"
#include "core/system/ProgramFolders.h"
#include "framework/document/DocumentContent.h"
#include "framework/document/KXAppStatus.h"
#include "platform/image/PictureKinds.h"
#include "platform/image/PictureReader.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileDialog>

// The picture types by their Czech descriptions, all of them first.
const char* const kPictureFilter =
    "Všechny obrázky (*.eps;*.pbm;*.pgm;*.ppm;*.png;*.jpeg;*.jpg;*.afi;*.vst;*.tga;*.dcx;*.pcc;*.pcx;*.tiff;*.tif;"
    "*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.eps;*.pbm;*.pgm;*.ppm;*.png;*.jpeg;*.jpg;*.afi;*.vst;*.tga;*.dcx;"
    "*.pcc;*.pcx;*.tiff;*.tif;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf"
    "|Obrázek PostScript (*.eps)|*.eps|Černobílý obrázek PBM (*.pbm)|*.pbm|Obrázek v odstínech šedi PGM (*.pgm)|*.pgm"
    "|Barevný obrázek PPM (*.ppm)|*.ppm|Obrázek PNG (*.png)|*.png|Obrázek JPEG (*.jpeg)|*.jpeg|Obrázek JPEG (*.jpg)|*.jpg"
    "|Obrázek Targa (*.afi)|*.afi|Obrázek Vista (*.vst)|*.vst|Obrázek Targa (*.tga)|*.tga"
    "|Obrázek DCX (*.dcx)|*.dcx|Obrázek PC Paintbrush (*.pcc)|*.pcc|Obrázek PC Paintbrush (*.pcx)|*.pcx"
    "|Obrázek TIFF (*.tiff)|*.tiff|Obrázek TIFF (*.tif)|*.tif|Obrázek GIF (*.gif)|*.gif"
    "|Bitmapový obrázek (*.bmp)|*.bmp|Ikona (*.ico)|*.ico|Rozšířený metasoubor (*.emf)|*.emf"
    "|Metasoubor (*.wmf)|*.wmf"_cp;

namespace {

// "description|pattern" pairs as a Qt file dialog names them: "description (pattern)".
QString QtFilter(const TKXString& filter) {
  const QStringList parts = AnsiToQString(AnsiString(filter)).split('|');
  QStringList filters;
  // "A|*.a;*.b|B|*.c" becomes "A (*.a *.b);;B (*.c)", since Qt separates patterns by blanks and
  // filters by ";;". The bound i + 1 drops a last description that has no pattern.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  return filters.join(QStringLiteral(";;"));
}

TKXString AskInDialog(const TKXString& filter, const TKXString& title, const TKXString& folder, const TKXString&) {
  // A cancelled dialog gives a null string, which ends up as the empty path that GetFileName takes
  // for no choice.
  const QString path = QFileDialog::getOpenFileName(nullptr, AnsiToQString(AnsiString(title)),
                                                    AnsiToQString(AnsiString(folder)), QtFilter(filter));
  return TKXString(QStringToAnsi(path));
}

// A picture file is one of the classes the picture reader decodes, by its signature.
bool HeadsAPicture(std::string_view head) { return QtPictureFormat(PictureKindOfBytes(head.data(), head.size())) != nullptr; }

TKXBasic* CreateFotoDocument() { return new TKXFotoDocument; }
// The cast is unchecked: source must point to a TKXFotoDocument.
TKXBasic* CopyFotoDocument(const TKXBasic* source) {
  return new TKXFotoDocument(static_cast<const TKXFotoDocument&>(*source));
}

}  // namespace

_class_description* TKXFotoDocument::class_desc = nullptr;

std::function<TKXString(const TKXString&, const TKXString&, const TKXString&, const TKXString&)>
    TKXFotoDocument::AskPictureFile = AskInDialog;

void TKXFotoDocument::RegisterClass() {
  class_desc = TKXClass::RegistryClass("TKXFotoDocument", "TKXDocument", CreateFotoDocument, CopyFotoDocument);
  RecogniseDocumentsBy(dkPhoto, HeadsAPicture);
}

_class_description* TKXFotoDocument::_get_class_desc() const { return class_desc; }

TKXFotoDocument::TKXFotoDocument() { SetKeepBackup(false); }

TKXFotoDocument::~TKXFotoDocument() = default;

bool TKXFotoDocument::IsConsistent(TKXConsistList&) { return false; }

void TKXFotoDocument::Write(TStream* stream) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The picture is encoded in memory first, so a failed encoding throws before a byte reaches the
  // stream. A null bitmap writes nothing, and Read accepts such an empty stream.
  if (!bitmap_.isNull() && !bitmap_.save(&buffer, "BMP")) throw EWriteError("obrázek nelze uložit"_cp);
  stream->WriteBuffer(bytes.constData(), std::size_t(bytes.size()));
}

void TKXFotoDocument::Read(TStream* stream) {
  const std::int64_t remaining = stream->Remaining();
  // A negative remainder counts as zero, because the array needs a valid size.
  QByteArray bytes(qsizetype(std::max<std::int64_t>(remaining, 0)), '\0');
  stream->ReadBuffer(bytes.data(), std::size_t(bytes.size()));
  // A picture file is outside input: only the classes the program knows, by their signature
  // and within the picture reader's size limits.
  TPicture picture;
  if (!bytes.isEmpty() && !ReadKnownPicture(AnsiString(bytes.constData(), std::size_t(bytes.size())), picture))
    throw EReadError("soubor neobsahuje obrázek"_cp);
  // Assigned only after the check above, so bytes that are no picture leave the previous bitmap in
  // place. With no bytes the reader is skipped and the picture is taken as constructed.
  bitmap_ = picture.Image;
}

TKXString TKXFotoDocument::GetFileName() {
  // The qualified call reaches the stored name; an unqualified one would call this override again
  // without end.
  if (!TKXDocument::GetFileName().IsEmpty()) return TKXDocument::GetFileName();
  if (AskPictureFile) {
    const TKXString chosen = AskPictureFile(GetFilter(), "Vložit obrázek"_cp, DocumentsDir(), "BMP");
    // Storing the choice makes the next call return at the first test instead of asking again.
    // After a cancelled dialog the document stays unnamed, and the next call asks anew.
    if (!chosen.IsEmpty()) SetFileName(chosen);
  }
  return TKXDocument::GetFileName();
}

// The leading :: selects the free function, which this method of the same name would otherwise
// hide. The base's name is used so that a question about the extension opens no dialog.
TKXString TKXFotoDocument::GetExtension() { return ::GetExtension(TKXDocument::GetFileName()); }

TKXString TKXFotoDocument::GetFilter() { return kPictureFilter; }

TKXString TKXFotoDocument::GetTitle() { return "obrázek, fotografie"_cp; }

TKXString TKXFotoDocument::GetWindowCaption() {
  const TKXString& name = TKXDocument::GetFileName();
  if (name.IsEmpty()) return "Obrázek, fotografie"_cp;
  return TKXString("Obrázek, fotografie - "_cp) + TrimDir(name, DocumentsDir());
}

TKXForm* TKXFotoDocument::CreateDocumentWindow() {
  const TPhotoEditorWindowFactory& factory = GetPhotoEditorWindowFactory();
  TKXForm* window = factory ? factory(this) : nullptr;
  // TPhotoEditorWindow is not a base of TKXForm, so the interface is looked up at run time; a null
  // window or one without the interface gives null.
  auto* view = dynamic_cast<TPhotoEditorWindow*>(window);
  TKXString name = TKXDocument::GetFileName();
  // Only an unnamed document is asked for here. When a stored name's file is gone, GetFileName
  // returns the same name, and the second FileExist below keeps it from the view.
  if (name.IsEmpty() || !FileExist(name)) name = GetFileName();
  if (view && !name.IsEmpty() && FileExist(name)) view->LoadImageFile(name);
  return window;
}
