#include "WPFieldView.h"

void TWPFieldView::SetFieldViewMode(TKXFieldViewMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  text_.ShowInvisibleText = mode == vmNames;
  MergeAndScroll();
}

void TWPFieldView::MergeAndScroll() {
  const TLocationInRichText caret = text_.GetLocation(text_.GetCPPosition());
  const int selStart = text_.SelStart;
  const int selLength = text_.SelLength;
  text_.FastMergeText([this](const AnsiString& name, TWPMMInsertTextContents& contents) { MergeText(name, contents); });
  // The caret's line may have been joined with others by the merge; the location then
  // falls back to the paragraph's first line.
  if (!text_.SetLocation(caret)) text_.SetCPPosition(text_.GetCharCount(true));
  if (OnRestoreView) OnRestoreView();
  text_.SelStart = selStart;
  text_.SelLength = selLength;
}

// Without a handler a field in vmValues takes back the value its name replaced, or keeps the
// content it has.
void TWPFieldView::MergeText(const AnsiString& fieldName, TWPMMInsertTextContents& contents) {
  contents.CharAttr.Exclude(afsHidden);
  const AnsiString name = fieldName + "]";
  if (mode_ == vmValues) {
    if (OnMailMergeGetText) {
      OnMailMergeGetText(text_, fieldName, contents);
    } else if (const auto replaced = replacedValues_.find(fieldName);
               replaced != replacedValues_.end() && contents.Text == name) {
      contents.Text = replaced->second;
    }
    return;
  }
  if (contents.Text != name && !contents.Object) replacedValues_[fieldName] = contents.Text;
  contents.Text = name;
  contents.Object.reset();
  contents.Paragraphs.reset();
}

void TWPFieldView::InsertFieldAtCP(const AnsiString& name) {
  const int position = text_.GetCPPosition();
  text_.InputField('[', name + "]", name);
  const TLocationInRichText start = text_.GetLocation(position);
  if (start.Paragraph) start.Line->AttrAt(start.Offset).Include(afsHidden);
  if (mode_ == vmValues) MergeAndScroll();
}
