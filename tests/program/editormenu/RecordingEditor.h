/*
 * Lets the menu logic be tested without a real editor by implementing its target interface over
 * plain public fields. Tests set the fields, run a menu command and compare the recorded calls;
 * methods that change the text or the caret also update the fields, so later queries see the
 * effect. Const queries leave no record.
 */
#pragma once

#include "report/texts/EditorMenuTarget.h"

#include <string>
#include <vector>

// An editor that records what the menu asks of it, one line per call, and answers from its
// fields. Its text is a list of words, each with its misspelled mark; the caret is a word index.
class RecordingEditor : public TEditorMenuTarget {
 public:
  struct Word {
    AnsiString text;
    bool misspelled;
  };

  std::vector<Word> words;
  int caret = 0;
  int selLength = 0;
  AnsiString selection;
  AnsiString saveFormat = "RTF";
  std::vector<std::string> calls;

  int SelLength() const override { return selLength; }
  AnsiString GetCPWord() const override {
    // A caret at or past the end of the list means that there is no word, which the menu sees as
    // empty text.
    return caret < int(words.size()) ? words[caret].text : AnsiString();
  }
  void CutToClipboard() override { calls.push_back("cut"); }
  void CopyToClipboard() override { calls.push_back("copy"); }
  void PasteFromClipboard() override { calls.push_back("paste"); }
  void ReplaceCPWord(const AnsiString& text) override {
    calls.push_back("replace " + text);
    words.at(caret).text = text;
  }
  void ClearMisspelledAtCP() override {
    calls.push_back("clear mark at caret");
    words.at(caret).misspelled = false;
  }
  void ChangeAttrOfWord(const AnsiString& word) override {
    calls.push_back("clear marks of " + word);
    // Starts at the caret, not at the first word, so a caller that wants all occurrences must move
    // the caret to 0 beforehand.
    for (std::size_t i = caret; i < words.size(); ++i)
      if (words[i].text == word) words[i].misspelled = false;
  }
  int CPPosition() const override { return caret; }
  void SetCPPosition(int position) override {
    calls.push_back("caret " + std::to_string(position));
    caret = position;
  }
  void ReformatAll() override { calls.push_back("reformat"); }
  void Repaint() override { calls.push_back("repaint"); }
  AnsiString TextSaveFormat() const override { return saveFormat; }
  void SetTextSaveFormat(const AnsiString& format) override {
    calls.push_back("save format " + format);
    saveFormat = format;
  }
  AnsiString GetSelAsStr() const override { return saveFormat == "ANSI" ? selection : "{\\rtf1 " + selection + "}"; }
  // Only records the request; the selection field keeps its value.
  void SetSelText(const AnsiString& text) override { calls.push_back("selection = '" + text + "'"); }
  void InsertFieldAtCP(const AnsiString& name) override { calls.push_back("field " + name); }
};
