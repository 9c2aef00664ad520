/*
 * Shows the editor menu as a popup and passes the choice back to menu_, which decides what the
 * commands do. Install sets the hook of TKXRichText that leads to Popup; Build turns the items of
 * menu_ into actions, and Click finds the chosen one again by the index stored in its action. Both
 * steps read the same list, so it must not be rebuilt between them.
 */
#include "EditorPopupMenu.h"

#include "EditorMenuImages.h"
#include "MenuAccelerators.h"
#include "RichTextMenuTarget.h"

#include "controls/menus/KXMenuItem.h"
#include "controls/menus/KXPopupMenu.h"
#include "core/errors/KXExceptionReport.h"
#include "editor/KXRichText.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QPointer>

#include <optional>

namespace {

// The menu the editors open now; null when none is installed.
TEditorPopupMenu* installedMenu = nullptr;

}  // namespace

TEditorPopupMenu::TEditorPopupMenu(TSpeller& speller, QObject* parent) : QObject(parent), menu_(speller) {}

TEditorPopupMenu::~TEditorPopupMenu() {
  // A menu that another one has replaced must leave the hook alone, since it now belongs to the
  // other.
  if (installedMenu != this) return;
  TKXRichText::PopupMenuHook = nullptr;
  installedMenu = nullptr;
}

void TEditorPopupMenu::Install() {
  // The hook captures a bare this, which is why the destructor has to clear it.
  TKXRichText::PopupMenuHook = [this](TKXRichText* editor, QPoint globalPos) { Popup(editor, globalPos); };
  installedMenu = this;
}

void TEditorPopupMenu::Popup(TKXRichText* editor, QPoint globalPos) {
  const QPointer<TKXRichText> guard(editor);
  // The popup owns its actions and has to live until Click has read the chosen one.
  const std::unique_ptr<TKXPopupMenu> popup = Build(editor);
  if (popup->isEmpty()) return;
  const QAction* chosen = popup->exec(globalPos);
  // The editor may have gone while the menu was open; the tag menu's items act themselves.
  if (chosen && guard && chosen->parent() == popup.get()) Click(guard, *chosen);
}

std::unique_ptr<TKXPopupMenu> TEditorPopupMenu::Build(TKXRichText* editor) {
  std::optional<TRichTextMenuTarget> target;
  if (editor) target.emplace(*editor);
  try {
    menu_.KXPopupMenuRTFEditPopup(target ? &*target : nullptr);
  } catch (const Exception& error) {
    // After a failure the menu still opens with the items gathered so far, for example the
    // clipboard commands when the speller throws.
    ShowExceptionMessage(error);
  }

  auto popup = std::make_unique<TKXPopupMenu>();
  popup->Images = &EditorMenuImages();
  QStringList captions;
  for (const TEditorMenuItem& item : menu_.Items())
    if (!item.separator) captions.append(AnsiToQString(item.caption));
  captions = WithAccelerators(captions);
  // Counts captions only, while i counts separators too: in Cut, Copy, Paste, separator, field,
  // the field has i = 4 but caption 3. The action stores i, because Click looks into the full
  // list.
  qsizetype caption = 0;
  for (std::size_t i = 0; i < menu_.Items().size(); ++i) {
    const TEditorMenuItem& item = menu_.Items()[i];
    if (item.separator) {
      popup->addSeparator();
      continue;
    }
    auto* action = new TKXMenuItem(captions[caption++], popup.get());
    action->ChoiceId = item.tag;
    action->ImageIndex = item.imageIndex;
    action->ShowImageOf(popup->Images);
    action->setEnabled(item.enabled);
    action->setData(int(i));
    popup->addAction(action);
  }
  // The paragraph's tags, below the commands.
  if (editor && editor->AllowParTagging && !popup->isEmpty()) {
    popup->addSeparator();
    popup->addMenu(editor->GetParTagPopupItems(popup.get()));
  }
  popup->Loaded();
  return popup;
}

void TEditorPopupMenu::Click(TKXRichText* editor, const QAction& action) {
  const int index = action.data().toInt();
  if (index < 0 || std::size_t(index) >= menu_.Items().size()) return;
  // The click reads the caption as shown, with the accelerator the menu gave it.
  TEditorMenuItem item = menu_.Items()[std::size_t(index)];
  item.caption = QStringToAnsi(action.text());
  // A new target is made for the click, as the one Build used ended with that call.
  std::optional<TRichTextMenuTarget> target;
  if (editor) target.emplace(*editor);
  try {
    menu_.OnEditorMenuClick(target ? &*target : nullptr, item);
  } catch (const Exception& error) {
    ShowExceptionMessage(error);
  }
}
