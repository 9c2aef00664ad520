#pragma once

#include "WPRichText.h"

#include <functional>
#include <map>

enum TKXFieldViewMode : std::uint8_t { vmNames = 0, vmValues = 1 };

// How the merge fields of a text are shown: as their names between square brackets or as
// the values the text's owner supplies. The start character of a field is hidden, so names
// show with it only while hidden text is shown.
class TWPFieldView {
 public:
  using TMergeHandler = std::function<void(TWPRichText& sender, const AnsiString& fieldName, TWPMMInsertTextContents& contents)>;
  // Called after a merge to put back what the view itself keeps (the scroll offsets).
  using TRestoreView = std::function<void()>;

  explicit TWPFieldView(TWPRichText& text) : text_(text) {}

  TKXFieldViewMode FieldViewMode() const { return mode_; }
  // A change of mode switches the showing of hidden text and merges again.
  void SetFieldViewMode(TKXFieldViewMode mode);

  // Merges every field and puts the caret and the selection back.
  void MergeAndScroll();
  // A field at the caret, shown at once in the current mode.
  void InsertFieldAtCP(const AnsiString& name);
  void HideFieldDelimeters() { text_.ShowInvisibleText = false; }
  void ShowFieldDelimeters() { text_.ShowInvisibleText = true; }

  TMergeHandler OnMailMergeGetText;
  TRestoreView OnRestoreView;

 private:
  void MergeText(const AnsiString& fieldName, TWPMMInsertTextContents& contents);

  TWPRichText& text_;
  TKXFieldViewMode mode_ = vmNames;
  // The values that showing the names replaced, by field name: without a handler they come
  // back when the values are shown again, so that showing names never loses a value.
  std::map<AnsiString, AnsiString> replacedValues_;
};
