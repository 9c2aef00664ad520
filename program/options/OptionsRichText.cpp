/*
 * Holds a rich-text item in a word-processor model and edits it through a Qt text editor. GetData
 * fills the model from the item and ShowModel draws it; a user's edit runs the other way, from
 * view to model to item, through TakeView and Store. Insertions at the caret change the model
 * first and redraw the view from it. While loading_ is above zero, changes of the document are not
 * taken as edits.
 */
#include "program/options/OptionsRichText.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/files/Stream.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"
#include "platform/wp/view/WPQtDocument.h"
#include "platform/vcl/TextBoxes.h"

#include <QTextCursor>

#include <algorithm>
#include <cmath>
#include <QTextEdit>

TOptionsRichText::TOptionsRichText(QWidget* parent)
    : TKXWinControl(parent), model_(std::make_unique<TWPRichText>()), editor_(new TRichEdit(this)) {
  NavigationMarks = nmControl;
  editor_->setAcceptRichText(false);
  // Qt sends contentsChanged for changes made by code too, so without the check of loading_
  // ShowModel would store back what it has just drawn. The item already holds the new text when
  // OnTextEdited runs.
  connect(editor_->document(), &QTextDocument::contentsChanged, this, [this] {
    if (loading_) return;
    TakeView();
    Store();
    if (OnTextEdited) OnTextEdited(this);
  });
}

TOptionsRichText::~TOptionsRichText() = default;

void TOptionsRichText::resizeEvent(QResizeEvent*) { editor_->setGeometry(rect()); }

void TOptionsRichText::GetData() {
  TKXDataObject* data = GetOwnerDataObject(this);
  if (!data || Reference.empty()) return;
  TWPRtfStorage* storage = data->GetRichText(Reference.c_str());
  try {
    model_->SetRtfText(storage ? std::string_view(storage->GetRtfText()->GetRtf()) : std::string_view());
  } catch (const EReadError&) {
    // A damaged text shows as empty; it is replaced only when the user writes a new one.
    model_->Clear();
  }
  ShowModel(0);
}

AnsiString TOptionsRichText::Rtf() const { return model_->GetRtfText(); }

void TOptionsRichText::TakeView() { wp::FromQTextDocument(*editor_->document(), model_->Document()); }

void TOptionsRichText::Store() {
  TKXDataObject* data = GetOwnerDataObject(this);
  if (!data || Reference.empty()) return;
  TWPRtfStorage text;
  text.GetRtfText()->SetRtf(model_->GetRtfText());
  data->SetRichText(Reference.c_str(), &text);
}

void TOptionsRichText::ShowModel(int caret) {
  // A counter, not a flag, so that guarded stretches may nest.
  ++loading_;
  wp::ToQTextDocument(model_->Document(), *editor_->document(), false);
  QTextCursor cursor(editor_->document());
  // The count includes the final paragraph mark: "abc" counts 4, so a caret of 10 is held to 3.
  cursor.setPosition(std::min(caret, editor_->document()->characterCount() - 1));
  editor_->setTextCursor(cursor);
  --loading_;
}

// The view is taken first so that its caret position fits the model. Redrawing runs under
// loading_, which silences the change handler; hence the explicit Store, and OnTextEdited is not
// called.
void TOptionsRichText::InsertFieldAtCaret(const AnsiString& name, const AnsiString& shown) {
  TakeView();
  model_->SetCPPosition(editor_->textCursor().position());
  model_->InputField(kOtherFieldStartChar, shown, name);
  ShowModel(model_->GetCPPosition());
  Store();
}

void TOptionsRichText::InsertTextAtCaret(const AnsiString& text) {
  TakeView();
  model_->SetCPPosition(editor_->textCursor().position());
  // The caret's look, but not the field mark that may stand before the caret.
  TAttr attr = model_->AttrAtCP();
  attr.Exclude(afsIsInsertpoint);
  attr.Exclude(afsHidden);
  attr.ObjRef = 0;
  model_->InsertTextAtCP(text, attr);
  ShowModel(model_->GetCPPosition());
  Store();
}

void TOptionsRichText::SetTextWidth(int twips) {
  // There are 1440 twips to the inch: 9072 twips at 96 dpi give 604.8, rounded to 605 pixels.
  const int pixels = int(std::lround(twips * logicalDpiX() / 1440.0));
  // Laying the text out anew is no edit of it.
  ++loading_;
  editor_->setLineWrapMode(QTextEdit::FixedPixelWidth);
  editor_->setLineWrapColumnOrWidth(std::max(pixels, 1));
  // The text starts at the view's left edge, where the ruler puts the left margin.
  editor_->document()->setDocumentMargin(0);
  --loading_;
}
