/*
 * Connects the right click of the rich-text editors to a popup built from the item list in menu_.
 * The installed hook leads to Popup, which builds the menu, runs it and hands the chosen action to
 * Click. Click looks that action up in the same list, so the list must not be rebuilt for another
 * editor in between.
 */
#include "EditorPopupMenu.h"

#include "framework/controls/menus/KXPopupMenu.h"
#include "core/errors/KXExceptionReport.h"
#include "framework/editor/KXRichText.h"
#include "report/forms/texts/EditorPopupItems.h"
#include "report/forms/texts/RichTextMenuTarget.h"

#include <QPointer>

#include <optional>

namespace {

// The menu the editors open now; null when none is installed.
TEditorPopupMenu* installedMenu = nullptr;

}  // namespace

TEditorPopupMenu::TEditorPopupMenu(TSpeller& speller, QObject* parent) : QObject(parent), menu_(speller) {}

TEditorPopupMenu::~TEditorPopupMenu() {
  // When another menu has been installed since, the hook belongs to that one and stays. Otherwise
  // it has to go, because its lambda holds this object's pointer.
  if (installedMenu != this) return;
  TKXRichText::PopupMenuHook = nullptr;
  installedMenu = nullptr;
}

void TEditorPopupMenu::Install() {
  TKXRichText::PopupMenuHook = [this](TKXRichText* editor, QPoint globalPos) { Popup(editor, globalPos); };
  installedMenu = this;
}

void TEditorPopupMenu::Popup(TKXRichText* editor, QPoint globalPos) {
  const QPointer<TKXRichText> guard(editor);
  // The popup is kept until the function ends, because Click still reads the chosen action.
  const std::unique_ptr<TKXPopupMenu> popup = Build(editor);
  if (popup->isEmpty()) return;
  const QAction* chosen = popup->exec(globalPos);
  // The editor may have gone while the menu was open.
  if (chosen && guard) Click(guard, *chosen);
}

std::unique_ptr<TKXPopupMenu> TEditorPopupMenu::Build(TKXRichText* editor) {
  std::optional<TRichTextMenuTarget> target;
  if (editor) target.emplace(*editor);
  try {
    menu_.KXPopupMenuRTFEditPopup(target ? &*target : nullptr);
  } catch (const Exception& error) {
    ShowExceptionMessage(error);
  }

  // Reached after a reported exception too, with whatever items menu_ holds by then.
  auto popup = MakeEditorPopupMenu(menu_.Items());
  popup->Loaded();
  return popup;
}

void TEditorPopupMenu::Click(TKXRichText* editor, const QAction& action) {
  // The click reads the caption as shown, with the accelerator the menu gave it.
  const std::optional<TEditorMenuItem> item = EditorMenuItemOf(menu_.Items(), action);
  if (!item) return;
  std::optional<TRichTextMenuTarget> target;
  if (editor) target.emplace(*editor);
  try {
    menu_.OnEditorMenuClick(target ? &*target : nullptr, *item);
  } catch (const Exception& error) {
    ShowExceptionMessage(error);
  }
}
