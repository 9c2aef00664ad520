#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/KXForm.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "MessageSink.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

// A record with a rich-text item "Text" and a plain text item "Jmeno".
inline DataItem RichRow(const char* name, std::uint8_t type) { return DataItem{name, type, {}, 0, 0, 1, nullptr}; }
inline DataItem richRows[] = {RichRow("Text", dtRichText), RichRow("Jmeno", dtString), {}};
inline TKXDataClass richClass{"DC_T_RICHTEXT", 1, richRows, 0, nullptr, nullptr, false};

// The plain text of an RTF text, paragraphs joined by CR LF.
inline AnsiString PlainOf(const AnsiString& rtf) {
  TWPRichText text;
  text.SetRtfText(rtf);
  return text.GetPlainText();
}

// The RTF of a text of one paragraph per line.
inline AnsiString RtfOf(const AnsiString& plain) {
  TWPRichText text;
  text.InputText(plain);
  return text.GetRtfText();
}

// A shown form over such a record, with an undo stack, a line edit to take the focus and a
// recorder of message boxes. Editors are made with Make and the form shown with Show.
class RichTextFixture {
 public:
  RichTextFixture() : record(&richClass) {
    Globals->UndoStack = &stack;
    record.GetRichText("Text")->GetRtfText()->SetRtf(RtfOf("Původní text"_cp));
    SetNextFormData(&record, nullptr);
    form = new TKXForm;
    form->resize(520, 320);
    other = new QLineEdit(form);
    other->setGeometry(10, 280, 200, 24);
    guard_ = form;
  }
  ~RichTextFixture() {
    delete guard_.data();
    Globals->UndoStack = nullptr;
    Globals->OnDataChanged = nullptr;
    Globals->ResetRichTextFont = true;
  }
  RichTextFixture(const RichTextFixture&) = delete;
  RichTextFixture& operator=(const RichTextFixture&) = delete;

  TKXRichText* Make(const char* reference, QWidget* parent = nullptr) {
    auto* editor = new TKXRichText(parent ? parent : form);
    editor->Reference = reference;
    editor->setGeometry(10, 10, 300, 120);
    return editor;
  }

  void Show() {
    form->Loaded();
    form->show();
    form->activateWindow();
    (void)QTest::qWaitForWindowActive(form);
  }

  // Puts the focus into the editor, as a click would.
  static void Focus(TKXRichText* editor) {
    editor->Internal()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  void Leave() {
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  AnsiString StoredPlain() { return PlainOf(record.GetRichText("Text")->GetRtfText()->GetRtf()); }

  TKXDataClassObject record;
  TKXUndoStack stack;
  MessageSink messages;
  TKXForm* form = nullptr;
  QLineEdit* other = nullptr;

 private:
  QPointer<TKXForm> guard_;
};

// The attribute of the character at the position of the editor's text.
inline TAttr AttrAt(TKXRichText& editor, int position) {
  TWPRichText& model = editor.Model();
  const TLocationInRichText at = wp::Locate(model.Document().Body, position);
  return at.Line && at.Offset < at.Line->Length() ? at.Line->AttrAt(at.Offset) : TAttr{};
}
