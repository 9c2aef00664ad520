#pragma once

#include "ControlTesting.h"

#include "framework/controls/KXForm.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/numbers/KXExpression.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "MessageSink.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

// A record with an item of every type the edits, check boxes and labels bind.
inline DataItem EditRow(const char* name, std::uint8_t type) { return DataItem{name, type, {}, 0, 0, 1, nullptr}; }

inline DataItem editRows[] = {
    EditRow("Bool", dtBool),     EditRow("Byte", dtByte),     EditRow("Word", dtWord),
    EditRow("Dword", dtDword),   EditRow("Int8", dtInt8),     EditRow("Int16", dtInt16),
    EditRow("Int32", dtInt32),   EditRow("Int64", dtInt64),   EditRow("Qword", dtQword),
    EditRow("Double", dtDouble), EditRow("Text", dtString),   EditRow("Vyraz", dtExpression),
    {}};
inline TKXDataClass editClass{"DC_T_UI_EDITS", 1, editRows, 0, nullptr, nullptr, false};

// A form over such a record, shown and active, with the Czech number settings, an undo stack
// and a recorder of message boxes. Controls are made on `form` and then `Show()` is called.
class EditFixture {
 public:
  EditFixture() : record(&editClass), settings_(FormatSettings) {
    FormatSettings = TFormatSettings::Czech();
    Globals->UndoStack = &stack;
    record.SetString("Text", TKXString("původní"_cp));
    SetNextFormData(&record, nullptr);
    form = new TKXForm;
    form->resize(420, 200);
    guard_ = form;
  }
  ~EditFixture() {
    // A form that closed has freed itself.
    delete guard_.data();
    Globals->UndoStack = nullptr;
    Globals->ReplaceOnTyping = true;
    Globals->OverwriteMode = false;
    Globals->OnDataChanged = nullptr;
    FormatSettings = settings_;
  }
  EditFixture(const EditFixture&) = delete;
  EditFixture& operator=(const EditFixture&) = delete;

  void Show() {
    form->Loaded();
    form->show();
    form->activateWindow();
    (void)QTest::qWaitForWindowActive(form);
  }

  TKXDataClassObject record;
  TKXUndoStack stack;
  MessageSink messages;
  TKXForm* form = nullptr;

 private:
  TFormatSettings settings_;
  QPointer<TKXForm> guard_;
};
