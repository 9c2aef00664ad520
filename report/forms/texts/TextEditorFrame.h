#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "report/texts/ChapterEditorMenu.h"

#include <functional>
#include <memory>

class TKXPopupMenu;
class TKXRichText;
class TStream;
class TWPRtfStorage;
class TWPRuler;
struct TWPMMInsertTextContents;

// The chapter editor: a rich-text control bound to a rich-text item of the frame's data, between
// a horizontal ruler and a vertical one (shown in the full layout only), with a context menu of
// its own (the context's default text, the clipboard, spelling), expansion of a typed shortcut
// and "+" into the text stack's text, the merge fields of a report chapter, and the page format
// of the options. Spelling is checked by the control's default handler, which the program makes
// the shared word check. The frame takes its data from its owner when it loads.
class TFTextEditorFrame : public TKXFrame {
  Q_OBJECT

 public:
  // The character that asks for a shortcut's text.
  static constexpr char kShortcutExpansionChar = '+';

  explicit TFTextEditorFrame(QWidget* owner);
  ~TFTextEditorFrame() override;

  // Takes the data, shows the text, gives a text never edited the default text of its context
  // and merges its fields, once the frame has data.
  void Loaded() override;

  // Replaces a text the user never edited by the default text of the control's context, when
  // the text stack has one.
  void LoadDefaultText(TKXRichText& text);
  // Margins from option group 3, the layout from option group 2's "Format stranky".
  void ApplyPageFormat();
  // Preview: read-only, without gridlines and hidden text; edit: writable with both.
  void SetPreviewMode(bool preview);
  void SetFocus();

  // The menu for the control's state as it would show; a speller that cannot start is
  // reported and leaves the items made before.
  std::unique_ptr<TKXPopupMenu> KXPopupMenu1Popup();
  const TChapterEditorMenu& Menu() const { return menu_; }
  void MenuItemClick(const TEditorMenuItem& item);
  // Expands the word before the caret when the key is the expansion character and the word
  // is a shortcut of the control's context or of the global stack; the key is then swallowed.
  void KXRichText1AfterCompleteWordEvent(char& key);
  void KXRichText1ChangeData(TWPRtfStorage* value, bool fromLoaded);
  void KXRichText1SetLayoutMode();
  void MailMergeGetText(TKXRichText* sender, const AnsiString& fieldName, TWPMMInsertTextContents& contents);

  // Detaches the main window's editor tool bar from the control when it serves it; the
  // program installs it.
  static std::function<void(TKXRichText* editor)> DetachEditorCommands;

  TWPRuler* WPRuler1;
  TKXRichText* KXRichText1;
  TWPRuler* WPVertRuler1;

 protected:
  // A frame shown before it loaded loads first.
  void showEvent(QShowEvent* event) override;

 private:
  void ShowPopup(QPoint globalPos);
  // Puts the stream into the control's item, clears the item's default mark, and shows it.
  void TakeDefaultText(TKXRichText& text, TStream& source);
  void RestoreDefaultText();

  TChapterEditorMenu menu_;
  bool defaultTextTaken_ = false;
};
