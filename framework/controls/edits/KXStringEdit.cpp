/*
 * Moves text between a single-line box and a string item of its data object, and offers prepared
 * texts in a context menu. SetData cleans the entry, lets a handler accept it, stores it if it
 * differs, reports the change and finally calls GetData to show what is stored. Undo takes a
 * shorter way through StoreUndoneText, without validation or reports. The menu works through
 * integer tags: BuildContextMenu assigns them and PopupMenuItemOnClick decodes them, so both must
 * agree on the ranges. Prepared texts come from the static Kontexty, shared by the boxes, under
 * the section ContextName.
 */
#include "KXStringEdit.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXSheetCell.h"
#include "framework/controls/KXSheetMenu.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "KXNumberText.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/OneLineText.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

TMemIniFile* TKXStringEdit::Kontexty = nullptr;
AnsiString TKXStringEdit::FileNameForContextAdding;

namespace {

// Prepared texts use their index as tag, so these two sit near the top of the int range, far from
// any index.
constexpr int kSelectAllTag = 0x7FFFFFF9;
constexpr int kAddToContextTag = 0x7FFFFFF8;
// With more prepared texts than this they go into a submenu.
constexpr std::size_t kTextsInMenu = 3;
// The longest text a text item holds: its length is stored in 32 bits, and TKXString::kAll
// stands for "up to the end".
constexpr std::uint64_t kTextItemCapacity = TKXString::kAll - 1;

QAction* AddItem(QMenu& menu, const AnsiString& caption, bool enabled, int tag) {
  QAction* action = menu.addAction(AnsiToQString(caption));
  action->setEnabled(enabled);
  action->setData(tag);
  return action;
}

}  // namespace

AnsiString TrimEntry(const AnsiString& text, bool trim) {
  if (!trim) return text;
  const std::size_t begin = text.find_first_not_of(' ');
  // A text of blanks alone has no first character to keep and must leave here, before the length
  // is computed. Otherwise "  a b " has begin 2 and end 4, which gives the three characters "a b".
  if (begin == AnsiString::npos) return {};
  const std::size_t end = text.find_last_not_of(' ');
  return text.substr(begin, end - begin + 1);
}

TKXStringEdit::TKXStringEdit(QWidget* parent) : TKXMainEdit(parent) { Tag = 0x3010101; }

TKXStringEdit::~TKXStringEdit() = default;

void TKXStringEdit::SetMaskPassword(bool mask) {
  // The flag is kept even when the window is not a QLineEdit, because IsPassword also uses it to
  // keep the text out of the prepared texts.
  maskPassword_ = mask;
  if (auto* line = qobject_cast<QLineEdit*>(Window())) line->setEchoMode(mask ? QLineEdit::Password : QLineEdit::Normal);
}

void TKXStringEdit::CopyFromPattern(TKXWinControl* pattern, int index, bool clear) {
  TKXMainEdit::CopyFromPattern(pattern, index, clear);
  // Of the handlers declared in this class, just OnChangeData is taken over; the validation
  // handlers are not copied here.
  if (auto* edit = qobject_cast<TKXStringEdit*>(pattern)) OnChangeData = edit->OnChangeData;
}

void TKXStringEdit::GetData() {
  // The undo step is recorded before SetText replaces the text, and also when no item is bound.
  CreateUndo(eUndoItemKind::DependentValue);
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) return;
  SetText(data->GetString(Reference.c_str()));
}

bool TKXStringEdit::SetData(const void* text, eSetOperation) {
  const AnsiString entry = text ? AnsiString(static_cast<const char*>(text)) : GetText();
  // A text the program enters for the user is one line too, as the box keeps what he enters.
  AnsiString value = TrimEntry(OneLine(entry), Trim);
  TKXString message;
  bool accepted = true;
  // OnValidateEx takes precedence, and OnValidate is not called beside it. The extended handler
  // gets the text by reference, and what it leaves there is stored without another trim.
  if (OnValidateEx) {
    OnValidateEx(this, value, message, accepted);
  } else if (OnValidate) {
    OnValidate(this, value.c_str(), message, accepted);
  }
  if (!accepted) {
    ShowMessageBox(message, kWarningCaption, MB_OK | MB_ICONWARNING);
    // A refusal leaves before the item is touched, and the window keeps its text.
    return false;
  }
  TKXDataObject* data = GetOwnerDataObject(this);
  // An unbound box has nowhere to store, so an accepted entry counts as success.
  if (Reference.empty() || !data) return true;
  const TKXString& stored = data->GetString(Reference.c_str());
  const bool changed = (stored.IsEmpty() && !value.empty()) || AnsiString(stored) != value;
  // An unchanged text causes neither a write nor a report, so confirming a box again is silent.
  if (changed) {
    data->SetString(Reference.c_str(), TKXString(value));
    // Boxes that serve as a grid's pattern or control do not report themselves; their sheet is
    // still told through DataChanged.
    const bool reported = ControlFunction != cfGridPattern && ControlFunction != cfGridControl;
    if (reported && OnChangeData) OnChangeData(this, value.c_str(), false);
    if (auto* sheet = dynamic_cast<TKXSheetHost*>(Sheet.data())) sheet->DataChanged();
    // The program hears of the change once the sheet's owner has computed what follows from it.
    if (reported) CallHook(Globals->OnDataChanged, this);
  }
  // Runs for unchanged text too, so the window loses blanks that trimming removed.
  GetData();
  return true;
}

std::uint64_t TKXStringEdit::ItemCapacity() const {
  TKXDataObject* data = GetOwnerDataObject(const_cast<TKXStringEdit*>(this));
  // The item's capacity counts just for a bound string item; otherwise the base class decides.
  if (Reference.empty() || !data || data->TestData(Reference.c_str()) != dtString) return TKXMainEdit::ItemCapacity();
  return kTextItemCapacity;
}

void TKXStringEdit::ChangeData(bool fromLoaded) {
  // Without a handler the global hook is not called either. With one, a change that comes from
  // loading reaches the handler but not the hook.
  if (!OnChangeData) return;
  const AnsiString text = GetText();
  OnChangeData(this, text.c_str(), fromLoaded);
  if (!fromLoaded) CallHook(Globals->OnDataChanged, this);
}

void TKXStringEdit::StoreUndoneText(const AnsiString& text, eUndoItemKind) {
  TKXDataObject* data = GetOwnerDataObject(this);
  if (!Reference.empty() && data) {
    // Written straight to the item, past validation and change handlers; GetData then brings the
    // window into line.
    data->SetString(Reference.c_str(), TKXString(text));
    GetData();
  } else {
    SetText(text);
  }
}

// ---- context texts

std::vector<AnsiString> TKXStringEdit::ContextTexts() const {
  std::vector<AnsiString> texts;
  if (!Kontexty) return texts;
  for (const AnsiString& line : Kontexty->ReadSectionValues(ContextName)) {
    // Splitting at the first "=" keeps later ones in the text: "1=a=b" gives "a=b". A line without
    // any is taken whole.
    const std::size_t equals = line.find('=');
    texts.push_back(equals == AnsiString::npos ? line : line.substr(equals + 1));
  }
  return texts;
}

std::unique_ptr<QMenu> TKXStringEdit::BuildContextMenu() {
  // Null tells contextMenuEvent to fall back on the base class's menu.
  if (ContextName.empty() || !Kontexty || !Kontexty->SectionExists(ContextName)) return nullptr;
  auto menu = std::make_unique<QMenu>(this);
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  const bool selection = HasTextSelection();
  const bool hasText = !TrimEntry(GetText(), true).empty();
  AddItem(*menu, "Zpět"_cp, CanUndoText(), smUndo);
  menu->addSeparator();
  AddItem(*menu, "Vyjmout"_cp, selection, smCut);
  AddItem(*menu, "Kopírovat"_cp, selection, smCopy);
  AddItem(*menu, "Vložit"_cp, clipboard && clipboard->hasText(), smPaste);
  AddItem(*menu, "Odstranit"_cp, selection, smDelete);
  menu->addSeparator();
  AddItem(*menu, "Vybrat vše"_cp, hasText, kSelectAllTag);
  menu->addSeparator();
  if (const auto* line = dynamic_cast<const TKXSheetHost*>(Sheet.data())) {
    const bool extra = line->IsExtraLine();
    AddItem(*menu, "Posunout řádek nahoru"_cp, !line->IsFirstLine(), smLineUp);
    AddItem(*menu, "Posunout řádek dolů"_cp, !line->IsLastDataLine(), smLineDown);
    menu->addSeparator();
    AddItem(*menu, "Vyjmout objekt"_cp, !extra, smCutObject);
    AddItem(*menu, "Kopírovat objekt"_cp, !extra, smCopyObject);
    AddItem(*menu, "Vložit objekt"_cp, clipboard && clipboard->hasFormat(kSheetObjectFormat), smPasteObject);
    AddItem(*menu, "Odstranit objekt"_cp, !extra, smDeleteObject);
    menu->addSeparator();
  }
  // A password is never written into the shared texts.
  if (!IsPassword()) AddItem(*menu, "Přidat do \""_cp + ContextName + "\"", hasText, kAddToContextTag);
  const std::vector<AnsiString> texts = ContextTexts();
  QMenu* target = menu.get();
  if (texts.size() > kTextsInMenu) target = menu->addMenu(AnsiToQString(ContextName));
  // The tag is the index into ContextTexts, so the order must be the same when the list is read
  // again on a click.
  for (std::size_t i = 0; i < texts.size(); ++i) AddItem(*target, texts[i], true, int(i));
  return menu;
}

void TKXStringEdit::contextMenuEvent(QContextMenuEvent* event) {
  std::unique_ptr<QMenu> menu = BuildContextMenu();
  if (!menu) {
    TKXMainEdit::contextMenuEvent(event);
    return;
  }
  // exec waits for the choice. The action belongs to the menu, so it must be handled before the
  // menu is destroyed on return.
  if (QAction* chosen = menu->exec(event->globalPos())) PopupMenuItemOnClick(chosen);
  event->accept();
}

void TKXStringEdit::AddToContext() {
  if (!Kontexty || IsPassword()) return;
  const AnsiString text = TrimEntry(GetText(), true);
  TMemIniFile file(FileNameForContextAdding);
  // The new key is the number of keys in the file: after 0, 1 and 2 comes 3. This counts on keys
  // that run from 0 without gaps.
  const AnsiString key = std::to_string(file.ReadSection(ContextName).size());
  file.WriteString(ContextName, key, text);
  // The copy in memory is updated as well, so the next menu offers the text without reading the
  // file again.
  Kontexty->WriteString(ContextName, key, text);
  // The user expects the added text in the file at once, not at the program's end.
  if (!FileNameForContextAdding.empty()) file.UpdateFile();
}

void TKXStringEdit::PopupMenuItemOnClick(QAction* item) {
  const int tag = item->data().toInt();
  if (tag == kAddToContextTag) {
    AddToContext();
    return;
  }
  if (tag == kSelectAllTag) {
    SelectAll();
    return;
  }
  // Standard commands start at smDeleteObject and lower tags are text indexes, so the number of
  // prepared texts must not reach that value. The two own tags are tested earlier and cannot end
  // up here.
  if (tag >= smDeleteObject) {
    TKXMainEdit::PopupMenuItemOnClick(item);
    return;
  }
  const std::vector<AnsiString> texts = ContextTexts();
  // The list is read afresh, so the index is checked against its present size.
  if (tag >= 0 && std::size_t(tag) < texts.size()) SetText(texts[std::size_t(tag)]);
}
