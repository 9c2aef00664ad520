/*
 * A text document whose content travels as RTF between a stream, a hidden control owned by the
 * document and the editor of an open window. Read fills only the hidden control;
 * CreateDocumentWindow copies that text into the editor. From then on the editor is ahead, so
 * Write calls SyncFromEditor before it saves the hidden control. SetText changes both sides at
 * once.
 */
#include "KXTextDocument.h"

#include "DocumentWindows.h"

#include "framework/controls/KXForm.h"
#include "core/system/KXPath.h"
#include "core/data/KXDataObject.h"
#include "core/system/ProgramFolders.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/documents/TextPageOptions.h"
#include "framework/document/DocumentContent.h"
#include "framework/document/KXAppStatus.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/text/WPRichText.h"

#include <QCoreApplication>
#include <QThread>

#include <cmath>

namespace {

// An inch is 1440 twips and 2.54 cm, about 566.93 twips to the centimetre.
constexpr double kPageTwipsPerCm = 1440.0 / 2.54;

// Every request for the caption of an unnamed text document gets the next number.
int nextUnnamedCaption = 1;

// 2.5 cm gives 1417.32 and so 1417 twips. NaN and infinity become 0, since lround has no defined
// result for them.
int CmToTwips(double cm) { return std::isfinite(cm) ? int(std::lround(cm * kPageTwipsPerCm)) : 0; }

// False also when no application object exists.
bool OnGuiThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application && QThread::currentThread() == application->thread();
}

// Copies a control's text into another through RTF, as a stream would.
void CopyText(TKXRichText& from, TKXRichText& to) {
  TMemoryStream stream;
  from.SaveToStream(stream);
  // Writing leaves the position at the end; without the rewind the load would find nothing to
  // read.
  stream.SetPosition(0);
  to.Clear();
  to.LoadFromStream(stream);
}

TKXBasic* CreateTextDocument() { return new TKXTextDocument; }
// The cast is unchecked: source must point to a TKXTextDocument.
TKXBasic* CopyTextDocument(const TKXBasic* source) {
  return new TKXTextDocument(static_cast<const TKXTextDocument&>(*source));
}

}  // namespace

_class_description* TKXTextDocument::class_desc = nullptr;

void TKXTextDocument::RegisterClass() {
  class_desc = TKXClass::RegistryClass("TKXTextDocument", "TKXDocument", CreateTextDocument, CopyTextDocument);
  RecogniseDocumentsBy(dkText, rtf::StartsAsRtf);
}

_class_description* TKXTextDocument::_get_class_desc() const { return class_desc; }

TKXTextDocument::TKXTextDocument() : richText_(std::make_unique<TKXRichText>()) {
  richText_->hide();
  SetKeepBackup(false);
  SetUpPage();
  richText_->SetDefaultFont("Times New Roman", 12);
}

// Delegating first creates the control and sets up its page; only the default font is then
// replaced.
TKXTextDocument::TKXTextDocument(const TKXString& name) : TKXTextDocument() {
  SetFileName(name);
  richText_->SetDefaultFont("Arial", 9);
}

// SourceReview is not in the initialiser list, so a copy starts with null there. SetUpPage is not
// called either: the current page options are not applied to a copy.
TKXTextDocument::TKXTextDocument(const TKXTextDocument& other)
    : TKXDocument(other), richText_(std::make_unique<TKXRichText>()) {
  richText_->hide();
  richText_->SetDefaultFont(other.richText_->DefaultFontName(), other.richText_->DefaultFontSize());
  CopyText(*other.richText_, *richText_);
}

// Defined here because the unique_ptr needs the complete TKXRichText to delete it, and the header
// only declares that class.
TKXTextDocument::~TKXTextDocument() = default;

// The page follows the options as they are when the document is made.
void TKXTextDocument::SetUpPage() {
  TWPPageSetup& page = richText_->Model().Header().Page;
  // Set before the options are looked up, so the page is A4 without them too.
  page.PageSize = wp_DinA4;
  TKXDataObject* options = TextPageOptions();
  if (!options) return;
  page.LeftMargin = CmToTwips(options->GetDouble("Stranka LO"));
  page.RightMargin = CmToTwips(options->GetDouble("Stranka PO"));
  page.TopMargin = CmToTwips(options->GetDouble("Stranka HO"));
  page.BottomMargin = CmToTwips(options->GetDouble("Stranka DO"));
}

bool TKXTextDocument::IsConsistent(TKXConsistList&) { return false; }

void TKXTextDocument::Write(TStream* stream) {
  // The window's editor holds the working copy; what is written is what the user sees.
  SyncFromEditor();
  richText_->SaveToStream(*stream);
}

void TKXTextDocument::Read(TStream* stream) {
  richText_->Clear();
  richText_->LoadFromStream(*stream);
}

TKXString ProposedDocumentName(const AnsiString& firstLine) {
  // The cast matters where char is signed: accented letters have codes above 127, would turn
  // negative and be refused as control characters.
  if (firstLine.empty() || static_cast<unsigned char>(firstLine.front()) < 33) return TKXString();
  const std::size_t firstBlank = firstLine.find(' ');
  // In "Smlouva o dílo" the blanks are at 7 and 9, so the first nine characters, "Smlouva o",
  // remain. With fewer than two blanks npos takes the whole line. Blanks are counted, not words,
  // so two in a row end the name after the first word.
  const std::size_t secondBlank = firstBlank == AnsiString::npos ? AnsiString::npos : firstLine.find(' ', firstBlank + 1);
  return CorrectFileName(TKXString(firstLine.substr(0, secondBlank)));
}

TKXString TKXTextDocument::GetFileName() {
  const TKXString& name = TKXDocument::GetFileName();
  if (!name.IsEmpty()) return name;
  TKXRichText* editor = EditorRichText();
  if (!editor) return TKXString();
  const AnsiString text = editor->GetPlainText();
  // A proposal is not stored: it is worked out from the editor's text on each call and changes as
  // the first line does. Without a line break npos takes the whole text.
  return ProposedDocumentName(text.substr(0, text.find_first_of("\r\n")));
}

TKXString TKXTextDocument::GetExtension() { return "*.rtf"; }

TKXString TKXTextDocument::GetFilter() { return "Textový dokument (*.rtf)|*.rtf|Všechny soubory (*.*)|*.*"_cp; }

TKXString TKXTextDocument::GetTitle() { return "textový dokument"_cp; }

TKXString TKXTextDocument::GetWindowCaption() {
  // The base's stored name is asked, so a name merely proposed from the text does not appear in
  // the caption.
  const TKXString& name = TKXDocument::GetFileName();
  if (!name.IsEmpty()) return TKXString("Textový dokument - "_cp) + TrimDir(name, DocumentsDir());
  return TKXString("Textový dokument - Nepojmenovaný "_cp) + TKXString(std::to_string(nextUnnamedCaption++));
}

TKXForm* TKXTextDocument::CreateDocumentWindow() {
  const TTextEditorWindowFactory& factory = GetTextEditorWindowFactory();
  TKXForm* window = factory ? factory(this) : nullptr;
  auto* editorWindow = dynamic_cast<TTextEditorWindow*>(window);
  TKXRichText* editor = editorWindow ? editorWindow->EditorRichText() : nullptr;
  if (!editor) return window;
  editor->Model().Header().DecimalTabChar = ',';
  CopyText(*richText_, *editor);
  // Loading is over, so the caret can be put at the start of the text.
  editor->SetCPPosition(0);
  return window;
}

TKXRichText* TKXTextDocument::EditorRichText() const {
  auto* window = dynamic_cast<TTextEditorWindow*>(GetWindow());
  return window ? window->EditorRichText() : nullptr;
}

void TKXTextDocument::SyncFromEditor() {
  // Widgets may be used only on the GUI thread. Elsewhere the copy is skipped, and Write saves
  // what the hidden control last received.
  if (!OnGuiThread()) return;
  if (TKXRichText* editor = EditorRichText()) CopyText(*editor, *richText_);
}

void TKXTextDocument::SetText(TKXRichText* control) {
  if (!control) return;
  CopyText(*control, *richText_);
  // The editor must change too, or the next SyncFromEditor would bring its old text back over the
  // new one.
  if (TKXRichText* editor = EditorRichText()) CopyText(*control, *editor);
}
