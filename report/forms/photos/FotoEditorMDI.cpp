/*
 * Hosts the photo editor frame in a window for one document and connects the save and cancel
 * buttons of both tabs. Saving writes the edited picture over the document's file and closes the
 * window; cancelling just closes it.
 */
#include "FotoEditorMDI.h"

#include "FotoEditorFrame.h"
#include "PhotoPictureFiles.h"

#include "framework/controls/buttons/KXButton.h"
#include "core/system/KXFiles.h"
#include "framework/editor/documents/KXFotoDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QVBoxLayout>

TFFotoEditorMDI::TFFotoEditorMDI(TKXFotoDocument* document) : document_(document) {
  setObjectName(QStringLiteral("FFotoEditorMDI"));
  setWindowTitle(AnsiToQString("Editor fotografií"_cp));
  FotoEditor = new TFFotoEditorFrame(this);
  FotoEditor->setObjectName(QStringLiteral("FotoEditor"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FotoEditor);
  for (TKXButton* ok : {FotoEditor->SaveButton, FotoEditor->SaveButton2}) {
    const bool secondTab = ok == FotoEditor->SaveButton2;
    ok->OnClick = [this, secondTab](TKXWinControl*) {
      // Pending marks are burnt before the save, because Picture() does not contain them until
      // then.
      if (secondTab) FotoEditor->SaveButton2Click();
      FotoEditorSaveButtonClick();
    };
  }
  for (TKXButton* cancel : {FotoEditor->CancelButton, FotoEditor->CancelButton2})
    cancel->OnClick = [this](TKXWinControl*) { FotoEditorCancelButtonClick(); };
  resize(1110, 850);
  Loaded();
}

void TFFotoEditorMDI::LoadImageFile(const TKXString& path) {
  QImage picture;
  // A file that cannot be read leaves the editor's current picture in place.
  if (ReadPhotoFile(AnsiString(path.c_str()), picture)) FotoEditor->LoadPicture(picture);
}

void TFFotoEditorMDI::FotoEditorSaveButtonClick() {
  const TKXString name = document_ ? document_->GetFileName() : TKXString();
  // Writes only over an existing file and only with a picture loaded; otherwise the window closes
  // without writing.
  if (!name.IsEmpty() && FileExist(name) && !FotoEditor->Picture().isNull())
    WritePhotoFile(AnsiString(name.c_str()), FotoEditor->Picture());
  close();
}

void TFFotoEditorMDI::FotoEditorCancelButtonClick() { close(); }
