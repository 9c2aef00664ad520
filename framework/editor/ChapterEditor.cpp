/*
 * Makes chapter editors through one process-wide maker slot; while the slot is empty, the fallback
 * builds a rich-text control owned by the parent and ignores the separate owner.
 */
#include "framework/editor/ChapterEditor.h"

#include "framework/editor/KXRichText.h"
#include "framework/editor/StackDefaultText.h"

#include <utility>

namespace {

// Built on first use, so a maker can be installed even during another file's static
// initialization.
TChapterEditorMaker& InstalledChapterEditorMaker() {
  static TChapterEditorMaker maker;
  return maker;
}

QWidget* MakePlainChapterEditor(QWidget* parent, const char* dataPath, std::uint16_t context) {
  auto* text = new TKXRichText(parent);
  text->setObjectName("FTextEditorFrame1KXRichText1");
  text->Reference = dataPath;
  if (context != 0) {
    // The context is captured by value because the handler outlives this call.
    text->OnGetContext = [context](TKXRichText*, std::uint16_t& value) { value = context; };
    text->OnSetDefaultText = [context](TKXRichText* sender) { TakeStackDefaultText(*sender, context); };
  }
  return text;
}

}  // namespace

TChapterEditorMaker InstallChapterEditorMaker(TChapterEditorMaker maker) {
  return std::exchange(InstalledChapterEditorMaker(), std::move(maker));
}

QWidget* MakeChapterEditor(QWidget* owner, QWidget* parent, const char* dataPath, std::uint16_t context) {
  if (const TChapterEditorMaker& maker = InstalledChapterEditorMaker()) return maker(owner, parent, dataPath, context);
  return MakePlainChapterEditor(parent, dataPath, context);
}

TKXRichText* ChapterEditorText(QWidget* editor) {
  if (!editor) return nullptr;
  // The plain editor is itself the rich text, which findChild would miss because it searches only
  // descendants.
  if (auto* text = qobject_cast<TKXRichText*>(editor)) return text;
  return editor->findChild<TKXRichText*>();
}
