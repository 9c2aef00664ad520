#pragma once

#include "report/texts/EditorMenuTarget.h"

class TKXRichText;

// The rich-text control as the editors' context menu acts on it. The word at the caret is
// the run of letters and digits around it, so that a caret just after a word's last letter
// still names the word. Commands that change the text do nothing in a read-only editor.
class TRichTextMenuTarget : public TEditorMenuTarget {
 public:
  explicit TRichTextMenuTarget(TKXRichText& richText) : richText_(richText) {}

  int SelLength() const override;
  AnsiString GetCPWord() const override;

  void CutToClipboard() override;
  void CopyToClipboard() override;
  void PasteFromClipboard() override;

  void ReplaceCPWord(const AnsiString& text) override;
  void ClearMisspelledAtCP() override;
  void ChangeAttrOfWord(const AnsiString& word) override;

  int CPPosition() const override;
  void SetCPPosition(int position) override;
  void ReformatAll() override;
  void Repaint() override;

  AnsiString TextSaveFormat() const override;
  void SetTextSaveFormat(const AnsiString& format) override;
  AnsiString GetSelAsStr() const override;
  void SetSelText(const AnsiString& text) override;
  void InsertFieldAtCP(const AnsiString& name) override;

 private:
  bool Editable() const;

  TKXRichText& richText_;
};
