#include "DocumentEditorWindows.h"

#include "MMainWindow.h"
#include "MainWindowAppStatus.h"

#include "controls/KXDocumentContext.h"
#include "editor/KXRichText.h"
#include "reporting/forms/texts/TextEditor.h"
#include "editor/documents/KXFotoDocument.h"
#include "editor/documents/KXTextDocument.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QVBoxLayout* FillingLayout(QWidget* window) {
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

}  // namespace

TFPhotoEditorWindow::TFPhotoEditorWindow(TKXFotoDocument* document) : document_(document), picture_(new QLabel) {
  picture_->setAlignment(Qt::AlignCenter);
  auto* scroller = new QScrollArea(this);
  scroller->setWidget(picture_);
  scroller->setWidgetResizable(true);
  scroller->setAlignment(Qt::AlignCenter);
  FillingLayout(this)->addWidget(scroller);
  resize(640, 480);
}

void TFPhotoEditorWindow::LoadImageFile(const TKXString& path) {
  picture_->setPixmap(QPixmap(AnsiToQString(AnsiString(path))));
}

bool TFPhotoEditorWindow::HasPicture() const { return !picture_->pixmap().isNull(); }

void InstallDocumentEditorWindows() {
  SetTextEditorWindowFactory([](TKXTextDocument* document) { return new TFTextEditor(document); });
  TFTextEditor::Host.CommitActiveEdit = [] {
    if (FMainWindow) CommitActiveEdit(FMainWindow->TxrApplication()->GetActiveWindow());
  };
  TFTextEditor::Host.SaveDocument = [](TKXDocument& document) { return FMainWindow && FMainWindow->SaveDocument(&document); };
  SetPhotoEditorWindowFactory([](TKXFotoDocument* document) { return new TFPhotoEditorWindow(document); });
}
