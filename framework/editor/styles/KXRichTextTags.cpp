// The paragraph tags of the rich-text control: the tag menu, the tags file and copying the
// text of tagged paragraphs between editors.
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"

#include "core/system/KXFiles.h"
#include "framework/editor/dialogs/MParTagProp.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/text/WPRichText.h"
#include "platform/wp/view/WPQtDocument.h"

#include <QMenu>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// Negative as a signed number, so it cannot meet the numbers that getNewParTag gives out, which
// start at 1.
constexpr std::int32_t kNewTagItem = std::int32_t(0x80000001u);

void SetActiveTag(QTextEdit* editor, std::int32_t tag) {
  QTextCursor cursor = editor->textCursor();
  // setBlockFormat replaces the whole format, so the change starts from the present one to keep
  // alignment, indents and style number.
  QTextBlockFormat format = cursor.blockFormat();
  format.setProperty(wp::kTagProperty, tag);
  cursor.setBlockFormat(format);
}

}  // namespace

// Held in a variable so that another way of asking can take the dialog's place. Returning false
// cancels the new tag, and an empty function counts as cancelled too.
std::function<bool(AnsiString& name)> TKXRichText::AskNewTagName = [](AnsiString& name) { return AskParTagName(name); };

AnsiString TKXRichText::ParTagsFile() {
  return ParTagsFileName.empty() ? AnsiString(GetExeDir() + "partags.dat") : ParTagsFileName;
}

QMenu* TKXRichText::GetParTagPopupItems(QWidget* owner) {
  // The file is read for the first menu only. Later menus use the list in memory, which also holds
  // the tags named since.
  if (!desc_created) {
    desc_created = true;
    ParTagPopupItemsDesc = partags::LoadParTagsFile(ParTagsFile());
  }
  auto* menu = new QMenu(AnsiToQString("Značky"_cp), owner);
  const std::int32_t active = inner_->textCursor().blockFormat().property(wp::kTagProperty).toInt();
  // The menu belongs to owner and may outlive this control. The guarded pointer is null by then,
  // and a click does nothing.
  QPointer<TKXRichText> self(this);
  const auto add = [&](const AnsiString& caption, std::int32_t tag, bool checkable) {
    QAction* action = menu->addAction(AnsiToQString(caption));
    action->setData(tag);
    action->setCheckable(checkable);
    QObject::connect(action, &QAction::triggered, menu, [self, tag] {
      if (self) self->ParTagPopupItemsClick(tag);
    });
    return action;
  };
  bool anyChecked = false;
  for (const TTagDesc& desc : ParTagPopupItemsDesc) {
    QAction* item = add(desc.Name, desc.Tag, true);
    item->setChecked(desc.Tag == active);
    anyChecked = anyChecked || desc.Tag == active;
  }
  // Checked when the paragraph has no tag, and also when its tag is not in the list.
  add("<žádná značka>"_cp, 0, true)->setChecked(!anyChecked);
  menu->addSeparator();
  add("Nová značka..."_cp, kNewTagItem, false);
  return menu;
}

void TKXRichText::ParTagPopupItemsClick(std::int32_t tag) {
  if (tag != kNewTagItem) {
    SetActiveTag(inner_, tag);
    return;
  }
  AnsiString name;
  if (!AskNewTagName || !AskNewTagName(name)) return;
  const std::int32_t number = getNewParTag();
  // The new name lives in memory until SaveParTags writes the list.
  ParTagPopupItemsDesc.push_back({number, name});
  SetActiveTag(inner_, number);
}

// One more than the largest number in the list: 1, 2 and 7 give 8, and gaps stay unused. An empty
// list gives 1, so 0 keeps its meaning of no tag.
std::int32_t TKXRichText::getNewParTag() {
  std::int32_t largest = 0;
  for (const TTagDesc& desc : ParTagPopupItemsDesc) largest = std::max(largest, desc.Tag);
  return largest + 1;
}

void TKXRichText::SaveParTags() {
  // If the list was never loaded or is empty, the file on disk stays as it is.
  if (!desc_created || ParTagPopupItemsDesc.empty()) return;
  partags::SaveParTagsFile(ParTagsFile(), ParTagPopupItemsDesc);
}

// Copies the text without its look: the characters take the destination's default attributes. The
// destination is first cut down to one empty line, which receives the first line of text. Empty
// source lines are dropped, so a source without text leaves that single empty line.
void TKXRichText::CopyTextOfPar(const TParagraph* source, TParagraph* destination) {
  if (!source || !destination) return;
  while (destination->LineCount() > 1) destination->RemoveLine(destination->LastLine());
  TLine* target = destination->FirstLine();
  target->Erase(0, target->Length());
  bool first = true;
  for (int l = 0; l < source->LineCount(); ++l) {
    const TLine& line = *source->Line(l);
    if (line.IsEmpty()) continue;
    if (!first) target = destination->InsertLineAfter(target);
    target->Append(line.Text(), destination->Attr.DefaultAttr);
    first = false;
  }
}

// Each tagged paragraph of the source gives the paragraphs that follow it (up to the next
// tagged one) to the paragraphs after the paragraph of this text with the same tag.
void TKXRichText::GetTaggedParsFrom(TKXRichText* source) {
  if (!source) return;
  const TWPParagraphList& from = source->Model().Document().Body;
  SyncModel();
  TWPParagraphList& body = model_->Document().Body;
  for (const TParagraph* tagged = from.First(); tagged; tagged = tagged->Next()) {
    if (tagged->Attr.Tag == 0) continue;
    // Only the first paragraph with the same tag receives text; a tag that this text does not have
    // is skipped.
    TParagraph* match = body.First();
    while (match && match->Attr.Tag != tagged->Attr.Tag) match = match->Next();
    if (!match) continue;
    TParagraph* previous = match;
    bool first = true;
    for (const TParagraph* copied = tagged->Next(); copied && copied->Attr.Tag == 0; copied = copied->Next()) {
      // The first copied paragraph overwrites the one that already follows the match, and each
      // later one is inserted. Three copied paragraphs thus replace one and add two; at the end of
      // the text all three are added.
      TParagraph* receiving = first && previous->Next() ? previous->Next() : nullptr;
      if (!receiving) {
        receiving = body.InsertAfter(previous);
        receiving->Attr = previous->Attr;
      }
      // Attributes taken over from the match include its tag, which must not pass to the copied
      // text, or a later search could find it.
      receiving->Attr.Tag = 0;
      CopyTextOfPar(copied, receiving);
      previous = receiving;
      first = false;
    }
  }
  Refresh();
}
