#include "DocumentEditorWindows.h"

#include "editor/KXRichText.h"
#include "editor/documents/KXTextDocument.h"

#include <QVBoxLayout>

namespace {

QVBoxLayout* FillingLayout(QWidget* window) {
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

}  // namespace

TFTextEditorWindow::TFTextEditorWindow(TKXTextDocument* document)
    : document_(document), editor_(new TKXRichText(this)) {
  FillingLayout(this)->addWidget(editor_);
  resize(640, 480);
}

void InstallDocumentEditorWindows() {
  SetTextEditorWindowFactory([](TKXTextDocument* document) { return new TFTextEditorWindow(document); });
}
