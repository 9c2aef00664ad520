#pragma once

#include "framework/editor/styles/ParTagFile.h"

#include "framework/controls/KXWinControl.h"
#include "platform/wp/model/WPAttr.h"
#include "platform/wp/text/WPFieldView.h"
#include "platform/wp/text/WPLayoutMode.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QContextMenuEvent;
class QMenu;
class QWidget;
class TKXPageControl;
class TKXDataObject;
class TKXRichText_Internal;
class TParagraph;
class TStream;
class TWPParStyle;
class TWPRichText;
struct TWPMMInsertTextContents;
class TWPRtfStorage;
class TWPStyleCollection;
class TWPUndoStack;
class TKXSpellingHighlighter;
struct TWPPageSetup;
struct TSpellCheckResult;

enum eDataObjectType : std::uint8_t { dotBasic = 0, dotExtra = 1 };
enum TKXResetFontInRTFMode : std::uint8_t { rfAllways = 0, rfAutomatic = 1, rfNever = 2 };

// Formatting marks the editor can show (TWPViewOption bits).
enum TWPViewOption : std::uint8_t {
  wpGrayTables = 0,
  wpShowGridlines = 1,
  wpShowCR = 2,
  wpShowFF = 3,
  wpShowNL = 4,
  wpShowSPC = 5,
  wpShowHardSPC = 6,
  wpShowTAB = 7,
  // Hidden text is shown (with the editor's own marks).
  wpShowInvisibleText = 8,
};
using TWPViewOptions = std::uint32_t;
constexpr TWPViewOptions ViewBit(TWPViewOption option) { return TWPViewOptions(1) << option; }

// The data-bound rich-text control: an inner editor (TKXRichText_Internal) over the program's
// rich-text model fills the control. GetData shows the bound rich-text item; the text is
// stored back (SetData) when the editor loses the focus. The control takes part in the
// states, the undo history and the configuration of the controls, gives the editing keys and
// typing aids of the program, applies paragraph styles and keeps paragraph tags.
class TKXRichText : public TKXWinControl {
  Q_OBJECT

 public:
  using TTagDesc = TParTagDesc;
  using ChangeDataEvent = std::function<void(TKXRichText* sender, TWPRtfStorage* value, bool fromLoaded)>;
  using GetContextEvent = std::function<void(TKXRichText* sender, std::uint16_t& context)>;
  using RichNotifyEvent = std::function<void(TKXRichText* sender)>;
  using KeyEvent = std::function<void(TKXRichText* sender, int key, Qt::KeyboardModifiers shift)>;
  using KeyPressEvent = std::function<void(TKXRichText* sender, char& key)>;
  using MouseEvent = std::function<void(TKXRichText* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at)>;
  using MouseMoveEvent = std::function<void(TKXRichText* sender, Qt::KeyboardModifiers shift, QPoint at)>;
  using BeforePasteEvent = std::function<void(TKXRichText* sender, bool& doIt, TParagraph* paragraph)>;
  using MailMergeGetTextEvent =
      std::function<void(TKXRichText* sender, const AnsiString& fieldName, TWPMMInsertTextContents& contents)>;
  // Asked for every word the view shows: a verdict with spMisSpelled underlines the word.
  using SpellCheckWordEvent = std::function<void(TKXRichText* sender, const AnsiString& word, TSpellCheckResult& result)>;
  // The key (code page 1250) that ended the word before the caret; a handler that sets it to 0
  // swallows it.
  using AfterCompleteWordEvent = std::function<void(TKXRichText* sender, char& key)>;

  // "Změna textového editoru" in code page 1250.
  static const char* const kUndoDescription;
  static constexpr int kDefaultWidth = 121;
  static constexpr int kDefaultHeight = 161;

  explicit TKXRichText(QWidget* owner = nullptr, bool designMode = false);
  ~TKXRichText() override;

  // ---- class-wide
  // Every live control not made in design mode.
  static const std::set<TKXRichText*>& ExistingRichTexts();
  // The application's style collection, shared by every editor that uses the global one.
  static TWPStyleCollection* GlobalStyleCollection;
  // The known paragraph tags in file order, new ones appended, and whether the tags file was
  // read (the tag menu was built) in this run.
  static std::vector<TTagDesc> ParTagPopupItemsDesc;
  static bool desc_created;
  // The tags file; empty for "partags.dat" in the program's folder.
  static AnsiString ParTagsFileName;
  static AnsiString ParTagsFile();

  // ---- data
  void Loaded() override;
  void GetData() override;
  // Stores the editor's text, or the given TWPRtfStorage's, into the bound item.
  bool SetData(const void* source, eSetOperation operation) override;
  void ChangeData(bool fromLoaded) override;
  void SetEdited() override;
  void SetActive() override;
  void SetInactive() override;
  // False when the control is bound to a path that names no rich-text item: such a control
  // stays empty and read-only.
  bool IsBoundToItem() const { return boundToItem_; }
  // The storage of the bound item; null when nothing is bound.
  TWPRtfStorage* BoundStorage() const;
  // The data object the Reference leads into: the enclosing frame's or form's, or its extra
  // one as DataObjectType says; null outside a frame or form.
  TKXDataObject* DataObject() const;

  void SetFocus();
  bool CanFocus() const;
  std::uint16_t GetContext();

  // ---- the text
  TKXRichText_Internal* Internal() const { return inner_; }
  // The model, brought up to date with the editor.
  TWPRichText& Model();
  AnsiString GetRtfText();
  void SetRtfText(const AnsiString& rtf);
  AnsiString GetPlainText();
  // Loads RTF from the stream's position on and brings the styles up to the collection's.
  void LoadFromStream(TStream& stream);
  void LoadFromStreamNoStyleSync(TStream& stream);
  void SaveToStream(TStream& stream);
  // Loads RTF from memory, as the stream loader does without bringing the styles up to date.
  void LoadFromBuffer(const char* buffer, std::size_t length);
  // A text flowing on from an earlier one loads as any other: our RTF has no page frames.
  void LoadFlowTextFromStream(TStream& stream) { LoadFromStreamNoStyleSync(stream); }
  // False when the file cannot be read.
  bool LoadFromFile(const AnsiString& fileName);
  // Empties the text first, so that a file that cannot be read leaves the editor empty.
  bool LoadFromFileWithClear(const AnsiString& fileName);
  // Inserts the file's text at the caret; false when the file cannot be read.
  bool InsertFile(const AnsiString& fileName);
  // Written through a temporary file, so a failed save keeps the old file whole.
  void SaveToFile(const AnsiString& fileName);
  // Inserts the RTF of the stream, from its position on, at the caret; false when it cannot be
  // read.
  bool InsertFromStream(TStream& stream);
  // Takes over the other editor's text.
  void Assign(TKXRichText& source);
  void Clear();
  // Shows the model's text again after it was changed directly.
  void Refresh();
  // Shows the model's text after a command of the user changed it (a format dialog, an
  // inserted table or picture), as one step that "Zpět" takes back.
  void RefreshAsEdit();

  int GetCPPosition() const;
  void SetCPPosition(int position);
  int SelStart() const;
  int SelLength() const;
  void SetSelection(int start, int length);
  void SelectAll();
  // Inserts code page 1250 text at the caret with the caret's attributes.
  void InsertTextAtCP(const AnsiString& text);
  // The selection as plain text (paragraph ends as CR LF), and the word at the caret.
  AnsiString GetSelAsStr() const;
  AnsiString GetCPWord() const;
  // Replaces the selection by the text.
  void SetSelText(const AnsiString& text);
  // The format a text export takes ("RTF", "ANSI"); kept for the callers that choose it.
  AnsiString TextSaveFormat = "RTF";
  AnsiString TextLoadFormat = "RTF";

  // ---- fields
  // Fields show with their names between square brackets or with the values that
  // OnMailMergeGetText gives; a change of mode merges again, keeping caret, selection and
  // scroll position.
  TKXFieldViewMode FieldViewMode() const { return fieldView_->FieldViewMode(); }
  void SetFieldViewMode(TKXFieldViewMode mode);
  void MergeAndScroll();
  void InsertFieldAtCP(const AnsiString& name);
  MailMergeGetTextEvent OnMailMergeGetText;

  // ---- spelling
  // The handler every new control gets as its OnSpellCheckWord; the program installs the
  // shared word check at start-up.
  static SpellCheckWordEvent DefaultSpellCheckWord;
  // Misspelled words are underlined in the view only: the text and its storage never carry
  // the mark. Checks every word again, after a dictionary learned or skipped one.
  void RecheckSpelling();
  // Whether the view underlines the word at the character position as misspelled.
  bool IsMarkedMisspelled(int position) const;
  // Checks every word again and selects the first misspelled word after the selection (or the
  // caret), going round to the text's start once; false when the text has none.
  bool SelectNextMisspelled();
  // Changes the attribute of every occurrence of the word from the caret on (see
  // TWPRichText::ChangeAttrOfWord), shows the text again and checks its words again.
  void ChangeAttrOfWord(const AnsiString& word, const TAttr& attr, unsigned whatToChange);

  // ---- keys, typing aids and fonts
  void ToggleStyle(TOneWrtStyle style);
  // Whether the character attribute at the caret (the selection's start) has the bit.
  bool HasStyleAtCP(TOneWrtStyle style) const;
  // Pastes and applies the paste rule to the pasted text.
  void PasteFromClipboard();
  void CutToClipboard();
  void CopyToClipboard();
  // The pasted range takes the default font and is justified, as ResetFontInRTFMode and the
  // configuration allow.
  void ResetToDefaultFont(int start, int end);
  void NormalizeAll();
  void FixFontTable();
  bool InspectSelection();
  TKXPageControl* GetParentPageControl() const;
  TWPViewOptions ViewOptions() const { return viewOptions_; }
  void SetViewOptions(TWPViewOptions options);

  // ---- undo and layout
  void CreateUndo(eUndoItemKind kind);
  // Shows the text as the layout lays it out (see ApplyLayoutToView).
  void SetLayoutMode(TWPLayoutMode mode);
  TWPLayoutMode LayoutMode() const { return layoutMode_; }
  // The text's page: size and margins in twips.
  TWPPageSetup& PageSetup();
  // Shows the layout mode's look again, after the page setup changed.
  void ApplyLayoutToView();
  // The height in pixels of a page's text in the page gap layout, after which the view marks
  // a page's end; 0 in the other layouts.
  int PageBreakSpacing() const;
  void SetWidth(int width);
  void SetHeight(int height);
  void SetZooming(int percent);
  int Zooming() const { return zooming_; }

  // ---- forwarded properties
  AnsiString DefaultFontName() const { return defaultFontName_; }
  int DefaultFontSize() const { return defaultFontSize_; }
  void SetDefaultFont(const AnsiString& name, int size);
  bool GetReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SetWordWrap(bool wrap);

  // ---- styles
  void SetUseGlobalStyCol(bool use);
  bool GetUseGlobalStyCol() const { return useGlobalStyCol_; }
  void SetWPStyleCollection(TWPStyleCollection* collection);
  TWPStyleCollection* GetWPStyleCollection() const { return GetStyleCollection(); }
  TWPStyleCollection* GetStyleCollection() const;
  // The model's paragraph at the caret; valid until the text is edited again.
  TParagraph* ActiveParagraph();
  // The name of the style of the paragraph at the caret, as ActiveParagraph's style number
  // names it, read without bringing the whole model up to date: what follows the caret as the
  // user types costs the same at any length of text.
  AnsiString ActiveParagraphStyleName() const;
  void ApplyStyleToCurPar(const AnsiString& name);
  void ApplyStyleToPar(const AnsiString& name, TParagraph* paragraph);
  void ApplyCurParStyle2UnstyledPars();
  void ApplyStyleAttrToCurSel(const AnsiString& name);
  void AssignAttrFromStyle(const TWPParStyle* style, TParagraph* paragraph);
  void AssignStyleFromPar(TWPParStyle* style, const TParagraph* paragraph);
  AnsiString GetStyleDescription(const TWPParStyle* style, bool withBase);
  void StyleFontPreviewToLabel(const TWPParStyle* style, QWidget* label);
  int GetStyleNrForName(const AnsiString& name);
  AnsiString GetStyleNameForNr(int number);
  void SyncStylesWithGlobalStyCol() {}

  // ---- paragraph tags
  // A new menu "Značky" with an item per known tag, "<žádná značka>" and "Nová značka...".
  QMenu* GetParTagPopupItems(QWidget* owner);
  // Gives the active paragraph the tag of the item's data; "Nová značka..." asks for a name.
  void ParTagPopupItemsClick(std::int32_t tag);
  static std::int32_t getNewParTag();
  static void SaveParTags();
  void GetTaggedParsFrom(TKXRichText* source);
  static void CopyTextOfPar(const TParagraph* source, TParagraph* destination);
  // Asks for a new tag's name; the application may replace the dialog (tests do). Returns
  // false when cancelled.
  static std::function<bool(AnsiString& name)> AskNewTagName;

  // ---- undo of the editor
  // The undo history the editor's own undo and redo work on: the one its text shares with
  // other editors (SetWPUndoStack), else the text's own.
  bool CanUndoEdit() const;
  bool CanRedoEdit() const;
  void UndoEdit();
  void RedoEdit();
  // Joins the history shared by several editors (TWPUndoStack::Join sets it; null leaves it).
  void SetWPUndoStack(TWPUndoStack* stack) { wpUndoStack_ = stack; }
  TWPUndoStack* WPUndoStack() const { return wpUndoStack_; }

  // ---- context menu
  // The program's context menu of the rich-text editors, shown for the editor at the screen
  // position; while none is installed the inner editor shows its own.
  using PopupMenuEvent = std::function<void(TKXRichText* sender, QPoint globalPos)>;
  static PopupMenuEvent PopupMenuHook;
  // The control's own context menu (a frame's), shown in place of the program's.
  PopupMenuEvent OnPopupMenu;

  // ---- properties and events
  eDataObjectType DataObjectType = dotBasic;
  TKXResetFontInRTFMode ResetFontInRTFMode = rfAutomatic;
  bool UseGlobalDefaultFont = true;
  bool AllowParTagging = true;

  ChangeDataEvent OnChangeData;
  RichNotifyEvent OnSetDefaultText;
  RichNotifyEvent OnSetLayoutMode;
  GetContextEvent OnGetContext;
  KeyEvent OnKeyDown;
  KeyEvent OnKeyUp;
  KeyPressEvent OnKeyPress;
  MouseEvent OnMouseDown;
  MouseEvent OnMouseUp;
  MouseMoveEvent OnMouseMove;
  RichNotifyEvent OnClick;
  RichNotifyEvent OnDblClick;
  BeforePasteEvent OnBeforePasteEvent;
  RichNotifyEvent OnNewParCreatedEvent;
  RichNotifyEvent OnChange;
  SpellCheckWordEvent OnSpellCheckWord;
  AfterCompleteWordEvent OnAfterCompleteWord;

 protected:
  void ApplyUndo(TKXUndoItem& item) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TKXRichText_Internal;

  // Handlers of the inner editor's input; each answers true when it consumed the input.
  bool InnerKeyDown(QKeyEvent* event);
  void InnerKeyUp(QKeyEvent* event);
  bool InnerCharacter(QKeyEvent* event);
  // Whether the typed character ends a word that stands right before the caret.
  bool EndsWordBeforeCaret(QChar typed) const;
  void InnerFocusIn();
  void InnerFocusOut(Qt::FocusReason reason);
  void InnerMouseDown(QMouseEvent* event);
  void InnerMouseUp(QMouseEvent* event);
  void InnerDoubleClick();
  void InnerMouseMove(QMouseEvent* event);
  void InnerPasted(int start, int end);
  void InnerNewParagraph();
  bool InnerContextMenu(QContextMenuEvent* event);
  bool RunShortcut(int key);
  bool SystemKey(QKeyEvent* event);

  // The bound item's storage, with whether the path names a rich-text item.
  TWPRtfStorage* ItemStorage(bool& found) const;
  void SetDefaultFlag(bool value);
  bool DefaultFlag() const;
  // Puts the model into the editor, keeping the caret and the selection.
  void ShowModel(int caret, int selStart, int selLength);
  bool ShowsInvisibleText() const;
  void RestoreCaret(int caret, int selStart, int selLength);
  // Reads RTF into the model; a damaged text leaves the model empty.
  void LoadModelRtf(const AnsiString& rtf);
  // Runs a change of the model's fields with the caret, the selection and the scroll position
  // kept, and shows the outcome.
  void ChangeFieldsKeepingView(const std::function<void()>& change);
  void SyncModel();
  bool ShowsItemUnchanged();
  void ApplyStyleToParagraph(const TWPParStyle& style, TParagraph& paragraph);
  void SuperscriptBeforeCaret();
  void ApplyDefaultFontToEditor();
  int TwipsToPixels(int twips) const;

  TKXRichText_Internal* inner_;
  std::unique_ptr<TWPRichText> model_;
  std::unique_ptr<TWPFieldView> fieldView_;
  bool designMode_;
  bool boundToItem_ = true;
  int lastSelLength_ = 0;
  std::uint16_t context_ = 0;
  bool useGlobalStyCol_ = true;
  TWPStyleCollection* ownStyleCollection_ = nullptr;
  AnsiString defaultFontName_;
  int defaultFontSize_ = 9;
  TWPLayoutMode layoutMode_ = wplayNormal;
  int zooming_ = 100;
  TWPViewOptions viewOptions_ = 0;
  bool pasting_ = false;
  // The bound item's text as the model wrote it when it was shown, to tell an unchanged text.
  AnsiString shownItemRtf_;
  bool restoringFocus_ = false;
  TWPUndoStack* wpUndoStack_ = nullptr;
  TKXSpellingHighlighter* spelling_ = nullptr;
};
