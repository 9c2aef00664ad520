#include "KXRichText.h"

#include "KXRichTextInternal.h"
#include "WPUndoStack.h"
#include "framework/controls/KXQtColor.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/styles/WPStyleCollection.h"
#include "platform/wp/text/WPRichText.h"
#include "platform/wp/view/WPQtDocument.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <cmath>

namespace {

std::set<TKXRichText*>& LiveRichTexts() {
  static std::set<TKXRichText*> controls;
  return controls;
}

// The editor's text before a change, as its undo items keep it.
struct TKXRichTextUndoState : TKXUndoData {
  explicit TKXRichTextUndoState(AnsiString rtf) : storage(std::make_unique<TWPRtfStorage>()) {
    storage->GetRtfText()->SetRtf(std::move(rtf));
  }
  std::unique_ptr<TWPRtfStorage> storage;
};

bool RichTextHasFields(const TWPDocument& document) {
  for (const TParagraph* paragraph = document.Body.First(); paragraph; paragraph = paragraph->Next())
    for (int l = 0; l < paragraph->LineCount(); ++l) {
      const TLine& line = *paragraph->Line(l);
      for (int i = 0; i < line.Length(); ++i)
        if (IsFieldStart(line, i)) return true;
    }
  return false;
}

}  // namespace

const char* const TKXRichText::kUndoDescription = "Změna textového editoru"_cp;
TWPStyleCollection* TKXRichText::GlobalStyleCollection = nullptr;
std::vector<TKXRichText::TTagDesc> TKXRichText::ParTagPopupItemsDesc;
bool TKXRichText::desc_created = false;
AnsiString TKXRichText::ParTagsFileName;

const std::set<TKXRichText*>& TKXRichText::ExistingRichTexts() { return LiveRichTexts(); }

TKXRichText::TKXRichText(QWidget* owner, bool designMode)
    : TKXWinControl(owner), inner_(new TKXRichText_Internal(this)), model_(std::make_unique<TWPRichText>()),
      fieldView_(std::make_unique<TWPFieldView>(*model_)), designMode_(designMode) {
  Tag = tagRichText;
  NavigationMarks = nmControl;
  inner_->move(0, 0);
  SetWidth(kDefaultWidth);
  SetHeight(kDefaultHeight);
  setFocusProxy(inner_);
  if (!designMode_) LiveRichTexts().insert(this);
  TWPPageSetup& page = model_->Header().Page;
  page.PageSize = wp_DinA4;
  page.LeftMargin = page.RightMargin = page.TopMargin = page.BottomMargin = 1440;
  defaultFontName_ = UseGlobalDefaultFont ? Globals->DefaultFontName : AnsiString("Arial");
  defaultFontSize_ = UseGlobalDefaultFont ? Globals->DefaultFontSize : 9;
  ApplyDefaultFontToEditor();
  SetColor(Globals->InactiveBackground);
  inner_->viewport()->setCursor(Qt::IBeamCursor);
  SetUseGlobalStyCol(true);
  if (!designMode_) OnSpellCheckWord = DefaultSpellCheckWord;
  spelling_ = MakeSpellingHighlighter(*this, inner_->document());
  // A selection made by a double click, by Ctrl+A or by a command is a selection too; one that
  // a text loaded into a control elsewhere brings along is not the user's.
  connect(inner_, &QTextEdit::selectionChanged, this, [this] {
    if (inner_->hasFocus()) InspectSelection();
  });
}

TKXRichText::~TKXRichText() {
  // The inner editor goes first, so that losing its focus reaches no half-destroyed control.
  inner_->Detach();
  delete inner_;
  if (designMode_) return;
  LiveRichTexts().erase(this);
  if (LiveRichTexts().empty() && !ParTagPopupItemsDesc.empty()) SaveParTags();
}

// ---- data

TKXDataObject* TKXRichText::DataObject() const {
  for (QObject* c = parent(); c; c = c->parent()) {
    const std::int32_t tag = ComponentTag(c);
    if (tag != tagForm && tag != tagFrame) continue;
    return DataObjectType == dotExtra ? ::GetExtraDataObject(c) : ::GetDataObject(c);
  }
  return nullptr;
}

TWPRtfStorage* TKXRichText::ItemStorage(bool& found) const {
  found = false;
  TKXDataObject* data = DataObject();
  if (Reference.empty() || !data) return nullptr;
  // A path that names no rich-text item would be answered by the data object's shared
  // fallback: never show or store that.
  if (data->TestData(Reference.c_str()) != dtRichText) return nullptr;
  TWPRtfStorage* storage = data->GetRichText(Reference.c_str());
  found = storage != nullptr;
  return storage;
}

TWPRtfStorage* TKXRichText::BoundStorage() const {
  bool found = false;
  return ItemStorage(found);
}

bool TKXRichText::DefaultFlag() const {
  TKXDataObject* data = DataObject();
  if (!data || Reference.empty()) return false;
  std::uint8_t requested = dtRichText;
  const std::uint8_t* flag = data->GetFlagData(Reference.c_str(), requested, TKXDataObject::kNoIndex);
  return flag && (*flag & kItemFlagDefault);
}

void TKXRichText::SetDefaultFlag(bool value) {
  TKXDataObject* data = DataObject();
  if (!data || Reference.empty()) return;
  std::uint8_t requested = dtRichText;
  std::uint8_t* flag = data->GetFlagData(Reference.c_str(), requested, TKXDataObject::kNoIndex);
  if (!flag) return;
  if (value) *flag |= kItemFlagDefault;
  else *flag &= std::uint8_t(~kItemFlagDefault);
}

void TKXRichText::Loaded() {
  RecordDesignBounds();
  ApplyDefaultFontToEditor();
  inner_->document()->setModified(false);
  SetCPPosition(0);
  if (!designMode_ && DataObject() && DefaultFlag() && OnSetDefaultText) OnSetDefaultText(this);
  if (UseGlobalDefaultFont) SetDefaultFont(Globals->DefaultFontName, Globals->DefaultFontSize);
  GetData();
}

void TKXRichText::GetData() {
  TKXDataObject* data = DataObject();
  if (Reference.empty() || !data) return;
  bool found = false;
  TWPRtfStorage* storage = ItemStorage(found);
  boundToItem_ = found;
  if (!found) {
    Clear();
    inner_->setReadOnly(true);
    return;
  }
  ChangeFieldsKeepingView([&] {
    const int caret = model_->GetCPPosition();
    const int selStart = model_->SelStart;
    const int selLength = model_->SelLength;
    LoadModelRtf(storage->GetRtfText()->GetRtf());
    shownItemRtf_ = model_->GetRtfText();
    model_->SetCPPosition(std::min(caret, model_->GetCharCount(true)));
    model_->SelStart = selStart;
    model_->SelLength = selLength;
    fieldView_->MergeAndScroll();
  });
}

bool TKXRichText::SetData(const void* source, eSetOperation) {
  TKXDataObject* data = DataObject();
  if (Reference.empty() || !data) return false;
  auto* classObject = dynamic_cast<TKXDataClassObject*>(data);
  if (!classObject || classObject->IsEmpty()) return false;
  bool found = false;
  TWPRtfStorage* storage = ItemStorage(found);
  if (!found) return false;
  if (source) {
    storage->GetRtfText()->Assign(static_cast<const TWPRtfStorage*>(source)->GetRtfText());
    shownItemRtf_.clear();
  } else {
    // Fields are stored with their values, whatever the control shows. A text without fields
    // is stored as it is shown, so that the editor keeps its undo history past the store.
    SyncModel();
    const bool withFields = RichTextHasFields(model_->Document());
    const TKXFieldViewMode shown = FieldViewMode();
    if (withFields) SetFieldViewMode(vmValues);
    const bool unchanged = ShowsItemUnchanged();
    if (!unchanged) {
      FixFontTable();
      storage->GetRtfText()->SetRtf(GetRtfText());
      shownItemRtf_ = model_->GetRtfText();
    }
    if (withFields) SetFieldViewMode(shown);
    // A text stored again as it was loaded or last stored changes nothing of the document:
    // a window closed right after its save is not reported as holding unsaved work.
    if (unchanged) return true;
  }
  SetDefaultFlag(false);
  if (OnChangeData) OnChangeData(this, storage, false);
  CallHook(Globals->OnDataChanged, this);
  return true;
}

// A text left as it was shown keeps its stored form byte for byte, whoever wrote it.
bool TKXRichText::ShowsItemUnchanged() { return !shownItemRtf_.empty() && GetRtfText() == shownItemRtf_; }

void TKXRichText::ChangeData(bool fromLoaded) {
  if (Reference.empty() || !DataObject()) return;
  if (OnChangeData) OnChangeData(this, BoundStorage(), fromLoaded);
  if (!fromLoaded) CallHook(Globals->OnDataChanged, this);
}

// ---- states and focus

void TKXRichText::SetEdited() {
  const bool wasEdited = GetMStatus() == stEdited;
  SetColor(Globals->EditedBackground);
  QPalette palette = inner_->palette();
  palette.setColor(QPalette::Text, ToQColor(Globals->EditedText));
  inner_->setPalette(palette);
  if (!wasEdited) CreateUndo(eUndoItemKind::GroupBegin);
  TKXWinControl::SetEdited();
}

void TKXRichText::SetActive() { TKXWinControl::SetActive(); }

void TKXRichText::SetInactive() {
  const bool wasEdited = GetMStatus() == stEdited;
  TKXWinControl::SetInactive();
  QPalette palette = inner_->palette();
  palette.setColor(QPalette::Text, ToQColor(Globals->InactiveText));
  inner_->setPalette(palette);
  if (wasEdited) CreateUndo(eUndoItemKind::GroupEnd);
}

void TKXRichText::SetFocus() { inner_->setFocus(Qt::OtherFocusReason); }

bool TKXRichText::CanFocus() const { return inner_->isEnabled() && inner_->isVisible(); }

std::uint16_t TKXRichText::GetContext() {
  context_ = 0;
  if (OnGetContext) OnGetContext(this, context_);
  return context_;
}

void TKXRichText::InnerFocusIn() {
  if (!restoringFocus_ && GetMStatus() != stEdited) SetEdited();
}

// Losing the focus to another program (or to a popup) keeps everything as it is; otherwise
// the edited text is stored.
void TKXRichText::InnerFocusOut(Qt::FocusReason reason) {
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (GetMStatus() != stEdited) return;
  SetData(nullptr, setStore);
  SetInactive();
}

// ---- the text

// The model follows the screen, the selection too, so that what works on the model (the format
// dialogs, the fields) works on what the user selected.
void TKXRichText::SyncModel() {
  wp::FromQTextDocument(*inner_->document(), model_->Document());
  model_->SetCPPosition(GetCPPosition());
  model_->SelStart = SelStart();
  model_->SelLength = SelLength();
}

TWPRichText& TKXRichText::Model() {
  SyncModel();
  return *model_;
}

bool TKXRichText::ShowsInvisibleText() const {
  return model_->ShowInvisibleText || (viewOptions_ & ViewBit(wpShowInvisibleText));
}

void TKXRichText::RestoreCaret(int caret, int selStart, int selLength) {
  if (selLength > 0) {
    SetSelection(selStart, selLength);
  } else {
    SetCPPosition(caret);
  }
}

void TKXRichText::ShowModel(int caret, int selStart, int selLength) {
  QTextDocument& view = *inner_->document();
  // A text shown anew starts a history of its own: undo never takes the editor back to before
  // it was shown, which would empty it. Its page is laid out before the history starts.
  view.setUndoRedoEnabled(false);
  wp::ToQTextDocument(model_->Document(), view, ShowsInvisibleText());
  if (layoutMode_ != wplayNormal) ApplyLayoutToView();
  view.setUndoRedoEnabled(true);
  RestoreCaret(caret, selStart, selLength);
}

void TKXRichText::Refresh() { ShowModel(GetCPPosition(), SelStart(), SelLength()); }

void TKXRichText::RefreshAsEdit() {
  const int caret = GetCPPosition();
  const int selStart = SelStart();
  const int selLength = SelLength();
  wp::ReplaceQTextDocument(model_->Document(), *inner_->document(), ShowsInvisibleText());
  if (layoutMode_ != wplayNormal) ApplyLayoutToView();
  RestoreCaret(caret, selStart, selLength);
}

AnsiString TKXRichText::GetRtfText() {
  SyncModel();
  return model_->GetRtfText();
}

void TKXRichText::LoadModelRtf(const AnsiString& rtf) {
  try {
    model_->SetRtfText(rtf);
  } catch (const Exception&) {
    // A damaged text shows empty, as the model leaves it.
  }
}

void TKXRichText::SetRtfText(const AnsiString& rtf) {
  LoadModelRtf(rtf);
  ShowModel(0, 0, 0);
}

// ---- fields

void TKXRichText::ChangeFieldsKeepingView(const std::function<void()>& change) {
  SyncModel();
  const int scrollX = inner_->horizontalScrollBar()->value();
  const int scrollY = inner_->verticalScrollBar()->value();
  // Without a handler of its own the field view keeps the values that the names replaced.
  fieldView_->OnMailMergeGetText = nullptr;
  if (OnMailMergeGetText)
    fieldView_->OnMailMergeGetText = [this](TWPRichText&, const AnsiString& name, TWPMMInsertTextContents& contents) {
      OnMailMergeGetText(this, name, contents);
    };
  change();
  ShowModel(model_->GetCPPosition(), model_->SelStart, model_->SelLength);
  inner_->horizontalScrollBar()->setValue(scrollX);
  inner_->verticalScrollBar()->setValue(scrollY);
}

void TKXRichText::SetFieldViewMode(TKXFieldViewMode mode) {
  if (mode == FieldViewMode()) return;
  ChangeFieldsKeepingView([&] { fieldView_->SetFieldViewMode(mode); });
}

void TKXRichText::MergeAndScroll() {
  ChangeFieldsKeepingView([&] { fieldView_->MergeAndScroll(); });
}

void TKXRichText::InsertFieldAtCP(const AnsiString& name) {
  ChangeFieldsKeepingView([&] {
    model_->SelLength = 0;
    fieldView_->InsertFieldAtCP(name);
  });
}

AnsiString TKXRichText::GetPlainText() {
  SyncModel();
  return model_->GetPlainText();
}

void TKXRichText::LoadFromStreamNoStyleSync(TStream& stream) {
  try {
    model_->LoadFromStream(stream);
  } catch (const Exception&) {
    ShowModel(0, 0, 0);
    throw;
  }
  ShowModel(0, 0, 0);
}

void TKXRichText::LoadFromStream(TStream& stream) {
  LoadFromStreamNoStyleSync(stream);
  if (TWPStyleCollection* collection = GetStyleCollection()) {
    collection->UpdateAll(model_->Document());
    ShowModel(0, 0, 0);
  }
}

void TKXRichText::SaveToStream(TStream& stream) {
  SyncModel();
  model_->SaveToStream(stream);
}

void TKXRichText::Clear() {
  model_->Clear();
  ShowModel(0, 0, 0);
}

int TKXRichText::GetCPPosition() const { return inner_->textCursor().position(); }

void TKXRichText::SetCPPosition(int position) {
  QTextCursor cursor = inner_->textCursor();
  cursor.setPosition(std::clamp(position, 0, inner_->document()->characterCount() - 1));
  inner_->setTextCursor(cursor);
}

int TKXRichText::SelStart() const { return inner_->textCursor().selectionStart(); }

int TKXRichText::SelLength() const {
  const QTextCursor cursor = inner_->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void TKXRichText::SetSelection(int start, int length) {
  const int last = inner_->document()->characterCount() - 1;
  QTextCursor cursor = inner_->textCursor();
  cursor.setPosition(std::clamp(start, 0, last));
  cursor.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
  inner_->setTextCursor(cursor);
}

void TKXRichText::SelectAll() { inner_->selectAll(); }

void TKXRichText::InsertTextAtCP(const AnsiString& text) { inner_->textCursor().insertText(AnsiToQString(text)); }

AnsiString TKXRichText::GetSelAsStr() const {
  QString text = inner_->textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  return QStringToAnsi(text);
}

AnsiString TKXRichText::GetCPWord() const {
  QTextCursor cursor = inner_->textCursor();
  cursor.clearSelection();
  cursor.select(QTextCursor::WordUnderCursor);
  return QStringToAnsi(cursor.selectedText().trimmed());
}

void TKXRichText::SetSelText(const AnsiString& text) { inner_->textCursor().insertText(AnsiToQString(text)); }

// ---- undo

bool TKXRichText::CanUndoEdit() const {
  return wpUndoStack_ ? wpUndoStack_->CanUndo() : inner_->document()->isUndoAvailable();
}

bool TKXRichText::CanRedoEdit() const {
  return wpUndoStack_ ? wpUndoStack_->CanRedo() : inner_->document()->isRedoAvailable();
}

void TKXRichText::UndoEdit() {
  if (wpUndoStack_) {
    wpUndoStack_->Undo();
  } else if (inner_->document()->isUndoAvailable()) {
    inner_->undo();
  }
}

void TKXRichText::RedoEdit() {
  if (wpUndoStack_) {
    wpUndoStack_->Redo();
  } else if (inner_->document()->isRedoAvailable()) {
    inner_->redo();
  }
}

void TKXRichText::CreateUndo(eUndoItemKind kind) {
  TKXUndoStack* stack = Globals->UndoStack;
  if (!stack || designMode_) return;
  if (OnCreateUndo) {
    OnCreateUndo(this, stack);
    return;
  }
  std::unique_ptr<TKXUndoData> state;
  if (kind != eUndoItemKind::GroupEnd) state = std::make_unique<TKXRichTextUndoState>(GetRtfText());
  RecordUndo(kind, std::move(state), 4, kUndoDescription);
}

void TKXRichText::ApplyUndo(TKXUndoItem& item) {
  auto* state = dynamic_cast<TKXRichTextUndoState*>(item.data.get());
  if (!state || !Globals->UndoStack) return;
  const AnsiString rtf = state->storage->GetRtfText()->GetRtf();
  if (item.kind == eUndoItemKind::IntermediateStep) {
    SetRtfText(rtf);
    return;
  }
  // The text shown now goes to the other list, so that the change can be made again.
  CreateUndo(item.kind == eUndoItemKind::DependentValue ? eUndoItemKind::DependentValue : eUndoItemKind::SingleValue);
  const eUndoItemKind kind = item.kind;
  SetRtfText(rtf);
  SetData(state->storage.get(), setStore);
  if (kind == eUndoItemKind::DependentValue) return;
  // The focus comes back without starting an edit: the next keystroke starts one.
  restoringFocus_ = true;
  SetFocus();
  restoringFocus_ = false;
  SetActive();
}

// ---- layout

void TKXRichText::SetLayoutMode(TWPLayoutMode mode) {
  const TWPLayoutMode previous = layoutMode_;
  layoutMode_ = mode;
  ApplyLayoutToView();
  if (mode != previous && OnSetLayoutMode) OnSetLayoutMode(this);
}

TWPPageSetup& TKXRichText::PageSetup() { return model_->Header().Page; }

int TKXRichText::TwipsToPixels(int twips) const { return int(std::lround(twips * inner_->logicalDpiX() / 1440.0)); }

// The normal layout wraps at the control's width. The page layouts show the page's text column
// at its printed width inside the page's margins, on a white sheet (the inner editor paints it)
// on a grey desk; the page gap layout also marks where each page ends.
void TKXRichText::ApplyLayoutToView() {
  QTextDocument& document = *inner_->document();
  QTextFrameFormat root = document.rootFrame()->frameFormat();
  // The normal layout shows the control's own colours, which follow its state.
  QPalette palette;
  if (layoutMode_ == wplayNormal) {
    inner_->setLineWrapMode(QTextEdit::WidgetWidth);
    root.setMargin(document.documentMargin());
  } else {
    const TWPPageSetup& page = model_->Header().Page;
    inner_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    inner_->setLineWrapColumnOrWidth(TwipsToPixels(page.LaidWidth()));
    root.setLeftMargin(TwipsToPixels(page.LeftMargin));
    root.setRightMargin(TwipsToPixels(page.RightMargin));
    root.setTopMargin(TwipsToPixels(page.TopMargin));
    root.setBottomMargin(TwipsToPixels(page.BottomMargin));
    palette.setColor(QPalette::Base, QColor(160, 160, 160));
  }
  // Setting the frame's format is a step of the text's undo even when nothing changes; laid
  // out again as it was (each time its window comes forward), the page adds no step that
  // "Zpět" would take back in place of the user's last edit. A page laid out anew is no edit
  // of the text either: the text's history, which the document keeps only while it records
  // every change, starts again after it.
  if (document.rootFrame()->frameFormat() != root) {
    const bool recording = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.rootFrame()->setFrameFormat(root);
    document.setUndoRedoEnabled(recording);
  }
  inner_->setPalette(palette);
  inner_->viewport()->update();
}

int TKXRichText::PageBreakSpacing() const {
  if (layoutMode_ != wplayPageGap) return 0;
  const TWPPageSetup& page = model_->Header().Page;
  return TwipsToPixels(page.LaidHeight() - page.TopMargin - page.BottomMargin);
}

void TKXRichText::SetWidth(int width) {
  if (Align == alTop || Align == alBottom || Align == alClient) return;
  inner_->resize(width, inner_->height());
  resize(width, height());
}

void TKXRichText::SetHeight(int height) {
  if (Align == alLeft || Align == alRight || Align == alClient) return;
  inner_->resize(inner_->width(), height);
  resize(width(), height);
}

// The view grows by the share of the default font's size that the zoom adds.
void TKXRichText::SetZooming(int percent) {
  if (percent <= 0 || percent == zooming_) return;
  const auto addedPoints = [this](int zoom) { return defaultFontSize_ * (zoom - 100) / 100; };
  inner_->zoomIn(addedPoints(percent) - addedPoints(zooming_));
  zooming_ = percent;
}

void TKXRichText::resizeEvent(QResizeEvent* event) {
  TKXWinControl::resizeEvent(event);
  inner_->setGeometry(rect());
}

// ---- forwarded properties

void TKXRichText::ApplyDefaultFontToEditor() {
  QFont font(AnsiToQString(defaultFontName_));
  font.setPointSize(std::max(1, defaultFontSize_));
  inner_->document()->setDefaultFont(font);
  setFont(font);
}

void TKXRichText::SetDefaultFont(const AnsiString& name, int size) {
  defaultFontName_ = name;
  defaultFontSize_ = size;
  ApplyDefaultFontToEditor();
}

bool TKXRichText::GetReadOnly() const { return inner_->isReadOnly(); }

void TKXRichText::SetReadOnly(bool readOnly) {
  ReadOnly = readOnly;
  inner_->setReadOnly(readOnly || !boundToItem_);
}

void TKXRichText::SetWordWrap(bool wrap) {
  inner_->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TKXRichText::SetViewOptions(TWPViewOptions options) {
  const bool invisibleChanged = ((viewOptions_ ^ options) & ViewBit(wpShowInvisibleText)) != 0;
  if (invisibleChanged) SyncModel();
  viewOptions_ = options;
  QTextOption option = inner_->document()->defaultTextOption();
  QTextOption::Flags flags = option.flags();
  flags.setFlag(QTextOption::ShowTabsAndSpaces, options & (ViewBit(wpShowSPC) | ViewBit(wpShowTAB)));
  flags.setFlag(QTextOption::ShowLineAndParagraphSeparators, options & (ViewBit(wpShowCR) | ViewBit(wpShowNL)));
  option.setFlags(flags);
  inner_->document()->setDefaultTextOption(option);
  if (invisibleChanged) Refresh();
}
