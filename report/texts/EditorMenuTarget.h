#pragma once

#include "platform/rtl/text/AnsiString.h"

// What the editors' context menu asks of the rich-text editor it acts on. The editor control
// implements it; texts are code page 1250, positions are character positions in the text.
class TEditorMenuTarget {
 public:
  virtual ~TEditorMenuTarget() = default;

  virtual int SelLength() const = 0;
  // The word at the caret; empty between two blanks.
  virtual AnsiString GetCPWord() const = 0;

  virtual void CutToClipboard() = 0;
  virtual void CopyToClipboard() = 0;
  virtual void PasteFromClipboard() = 0;

  // Replaces the word at the caret by the text.
  virtual void ReplaceCPWord(const AnsiString& text) = 0;
  // Clears the misspelled mark of the character at the caret.
  virtual void ClearMisspelledAtCP() = 0;
  // Clears the misspelled mark of every occurrence of the word from the caret onwards.
  virtual void ChangeAttrOfWord(const AnsiString& word) = 0;

  virtual int CPPosition() const = 0;
  virtual void SetCPPosition(int position) = 0;
  virtual void ReformatAll() = 0;
  virtual void Repaint() = 0;

  // The format a text export takes ("ANSI", "RTF", ...).
  virtual AnsiString TextSaveFormat() const = 0;
  virtual void SetTextSaveFormat(const AnsiString& format) = 0;
  // The selection as text in the save format.
  virtual AnsiString GetSelAsStr() const = 0;
  // Replaces the selection by the text.
  virtual void SetSelText(const AnsiString& text) = 0;
  // Inserts a field of that name at the caret.
  virtual void InsertFieldAtCP(const AnsiString& name) = 0;
};
