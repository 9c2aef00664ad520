/*
 * Connects picture panels with the photo editor and with the conversion to JPEG.
 * InstallPhotoEditor sets the defaults shared by the panels; an edit event then reads the panel's
 * file item into a picture, runs the editor modally and hands the result back through UpdateImage.
 * Quality and resolution are read from the program options at each call.
 */
#include "PhotoEditorEvents.h"

#include "FotoEditor.h"
#include "FotoEditorFrame.h"
#include "FotoEditorMDI.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/image/KXImageMessages.h"
#include "framework/controls/image/KXImageScrollBox.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/documents/DocumentWindows.h"
#include "platform/image/PictureReader.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/photos/PhotoJpeg.h"

namespace {

constexpr int kEditorWidth = 1110;
constexpr int kEditorHeight = 850;
constexpr int kDefaultJpegQuality = 50;
constexpr int kDefaultResolution = 150;

// The picture of the file item, decoded by its bytes' signature.
bool ReadFileItemPicture(TKXFile& file, TPicture& picture) {
  TMemoryStream* content = file.GetFile();
  // An item without content, or with an empty one, counts as unreadable and ends in the caller's
  // error message.
  if (!content || content->GetSize() <= 0) return false;
  return ReadKnownPicture(AnsiString(content->Memory(), std::size_t(content->GetSize())), picture);
}

}  // namespace

int PhotoJpegQuality() {
  TKXDataObject* program = OptionGroup(ogProgram);
  return program ? program->GetByte("Kvalita JPEG") : kDefaultJpegQuality;
}

int PhotoResolution() {
  TKXDataObject* program = OptionGroup(ogProgram);
  return program ? program->GetWord("DPI") : kDefaultResolution;
}

void EditImageInFotoEditor(TKXDataObject* data, QObject* sender) {
  auto* image = qobject_cast<TKXImage*>(sender);
  // The reference of the panel is the key under which its file item is found in the data object.
  if (!data || !image || image->Reference.empty()) return;
  TKXFile* file = data->GetFile(image->Reference.c_str());
  if (!file || file->FileName().empty()) return;
  TPicture picture;
  if (!ReadFileItemPicture(*file, picture)) return ShowImageError("Nepodařilo se načíst obrázek"_cp);
  TFFotoEditor editor;
  editor.resize(kEditorWidth, kEditorHeight);
  editor.FFotoEditorFrame1->LoadPicture(picture.Image);
  // Any result other than 1 leaves the panel's picture as it was.
  if (RunFormModal(editor) != 1) return;
  // Refers into the editor on the stack, so it must be used before this function returns.
  const QImage& edited = editor.FFotoEditorFrame1->KXImageScrollBox1->GetGraphic();
  if (edited.isNull()) return;
  // The edited image goes back under the kind that was recognised when the file was read.
  image->UpdateImage(TPicture{edited, picture.Kind}, AnsiString(), true);
}

void ConvertImageToJpeg(TPicture& picture, AnsiString& newName, TKXImage*) {
  ConvertPictureToJpeg(picture, newName, PhotoJpegQuality());
}

void InstallPhotoEditor() {
  TKXImage::DefaultConvert = ConvertImageToJpeg;
  // A panel without a handler of its own finds its data object through its owner, whereas the
  // photo pages pass theirs directly.
  TKXImage::DefaultImageEdit = [](TKXWinControl* sender) { EditImageInFotoEditor(GetOwnerDataObject(sender), sender); };
  SetPhotoEditorWindowFactory([](TKXFotoDocument* document) { return new TFFotoEditorMDI(document); });
}
