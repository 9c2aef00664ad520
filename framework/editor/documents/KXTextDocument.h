#pragma once

#include "framework/document/KXDocument.h"

#include <memory>

class TKXRichText;
class TKXReview;

// A free text document: an RTF file edited in the text-editor window. The document keeps its
// text in a hidden rich-text control; while the window is open the window's editor holds the
// working copy, which SyncFromEditor brings back before a save.
class TKXTextDocument : public TKXDocument {
 public:
  static _class_description* class_desc;
  // Registers "TKXTextDocument" under "TKXDocument".
  static void RegisterClass();


  // A new, unnamed document in Times New Roman 12 pt.
  TKXTextDocument();
  // A document of that file, in Arial 9 pt.
  explicit TKXTextDocument(const TKXString& name);
  // A copy with a text of its own.
  TKXTextDocument(const TKXTextDocument& other);
  ~TKXTextDocument() override;

  _class_description* _get_class_desc() const override;
  bool IsConsistent(TKXConsistList& list) override;
  // The text as RTF.
  void Write(TStream* stream) override;
  // Replaces the text by the RTF from the stream's position to its end.
  void Read(TStream* stream) override;
  // The file name, or for an unnamed document in its window the first two words of the
  // text's first line (made fit for a file name); empty when there is none.
  TKXString GetFileName() override;
  TKXString GetExtension() override;
  TKXString GetFilter() override;
  TKXString GetTitle() override;
  TKXString GetWindowCaption() override;
  TKXForm* CreateDocumentWindow() override;

  // The rich-text control of the text-editor window that shows the document; null without one.
  TKXRichText* EditorRichText() const;
  // Takes the editor's text into the document.
  void SyncFromEditor();
  // Replaces the document's text by the control's and shows it in the editor.
  void SetText(TKXRichText* control);
  TKXRichText* RichText() const { return richText_.get(); }

  // The appraisal whose report the document shows, set by the report commands; null for a
  // free text. The appraisal may close before the document: users check that it is still open.
  TKXReview* SourceReview = nullptr;

 private:
  void SetUpPage();
  std::unique_ptr<TKXRichText> richText_;
};

// The first two words of the line (the whole line when it has fewer than two blanks) made fit
// for a file name; empty when the line is empty or starts with a blank or a control character.
// Accented letters count as letters.
TKXString ProposedDocumentName(const AnsiString& firstLine);
