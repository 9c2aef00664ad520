/*
 * Drives string edits on a form over a test record with simulated keys, clicks, clipboard pastes
 * and direct calls, then compares the text in the box, the value in the record and the state of
 * the edit. A box starts out showing the record's value, becomes active when it gets the focus and
 * edited once typing changes it; the usual way out is moving the focus, which checks, trims and
 * stores the entry. Most tests build their own form, show it, focus the box and only then act,
 * since the outcome of a key depends on the state it meets. The clipboard, the switches in Globals
 * and the static members of the edit class outlive a single form, so they carry over between
 * steps.
 */
#include "EditTesting.h"

#include "framework/controls/edits/EnteredText.h"
#include "framework/controls/edits/KXMultiLineEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBox.h"
#include "TempDir.h"
#include "tests/support/NoTextOffers.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace {

// Two string edits side by side on a form over the test record.
class StringEditForm : public EditFixture {
 public:
  // Only `edit` gets a Reference, so it alone is bound to the record's "Text"; `next` stays
  // unbound and serves as the place to move the focus to and as the source or target of drags.
  StringEditForm() {
    edit = new TKXStringEdit(form);
    edit->Reference = "Text";
    edit->setGeometry(10, 10, 150, 22);
    next = new TKXStringEdit(form);
    next->setGeometry(200, 10, 150, 22);
    // Calls flagged as coming from loading are left out, so `changes` lists only values the user
    // or a test has entered, in order.
    edit->OnChangeData = [this](TKXStringEdit*, const char* value, bool fromLoaded) {
      if (!fromLoaded) changes.push_back(value);
    };
  }

  // The event loop is run once after the focus moves, so that work queued by leaving one box and
  // entering the other is done before a test looks at the result.
  void Focus(TKXMainEdit* control) {
    control->setFocus();
    QApplication::processEvents();
  }
  // Reads the record and not the box, which is how the tests tell a typed text from a stored one.
  AnsiString Stored() { return AnsiString(record.GetString("Text")); }
  // The cast is unchecked: it holds only for controls whose window is a one-line Qt edit, so the
  // multi-line edit must not be passed here.
  QLineEdit* Line(TKXMainEdit* control) { return static_cast<QLineEdit*>(control->Window()); }

  TKXStringEdit* edit;
  TKXStringEdit* next;
  std::vector<AnsiString> changes;
};

TEST(KXStringEditTest, TypingOnAnActiveBoxReplacesTheValueAndLeavingStoresIt) {
  StringEditForm f;
  f.Show();
  EXPECT_EQ(f.edit->GetText(), "původní"_cp);
  f.Focus(f.edit);
  EXPECT_EQ(f.edit->GetMStatus(), stActive);
  // The first key replaces the whole active value and the next three extend it: "původní" becomes
  // "N", then "Nova".
  QTest::keyClicks(f.Line(f.edit), "Nova");
  EXPECT_EQ(f.edit->GetMStatus(), stEdited);
  EXPECT_EQ(f.edit->GetText(), "Nova");
  EXPECT_EQ(f.Stored(), "původní"_cp) << "nothing is stored while typing";
  QTest::keyClick(f.Line(f.edit), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(f.Stored(), "Nova");
  EXPECT_EQ(f.edit->GetMStatus(), stInactive);
  EXPECT_EQ(QApplication::focusWidget(), f.next->Window());
  // Four keys and one Tab give a single entry, so the change handler runs on storing and not for
  // each key.
  EXPECT_EQ(f.changes, std::vector<AnsiString>{"Nova"});
}

TEST(KXStringEditTest, WithoutReplaceOnTypingACharacterIsAppendedAndEnterOnAnActiveBoxStartsAtTheEnd) {
  StringEditForm f;
  // With this switch off the key 7 is added after "125", giving "1257"; with replacement on, the
  // old value would be lost at the first key.
  Globals->ReplaceOnTyping = false;
  f.record.SetString("Text", TKXString("125"));
  f.Show();
  f.Focus(f.edit);
  QTest::keyClick(f.Line(f.edit), Qt::Key_7);
  EXPECT_EQ(f.edit->GetText(), "1257");

  QTest::keyClick(f.Line(f.edit), Qt::Key_Escape);
  EXPECT_EQ(f.edit->GetText(), "125");
  EXPECT_EQ(f.edit->GetMStatus(), stActive);
  // The box is active again after Escape, so Enter opens the value for editing with the text
  // untouched. On a box already being edited the same key stores and moves on.
  QTest::keyClick(f.Line(f.edit), Qt::Key_Return);
  EXPECT_EQ(f.edit->GetMStatus(), stEdited);
  EXPECT_EQ(f.edit->GetText(), "125");
  EXPECT_TRUE(f.edit->CursorOnEnd());
}

TEST(KXStringEditTest, EnterWhileEditingStoresAndMovesOnAndEscapeAbandonsTheEntryThenClosesTheForm) {
  StringEditForm f;
  f.Show();
  f.Focus(f.edit);
  QTest::keyClicks(f.Line(f.edit), "abc");
  QTest::keyClick(f.Line(f.edit), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(f.Stored(), "abc");
  EXPECT_EQ(QApplication::focusWidget(), f.next->Window());

  // By now "abc" is the stored value, so Escape has to bring back "abc" and not the "původní" the
  // form began with.
  f.Focus(f.edit);
  QTest::keyClicks(f.Line(f.edit), "xyz");
  QTest::keyClick(f.Line(f.edit), Qt::Key_Escape);
  EXPECT_EQ(f.edit->GetText(), "abc");
  EXPECT_EQ(f.edit->GetMStatus(), stActive);
  EXPECT_EQ(QApplication::focusWidget(), f.edit->Window());
  EXPECT_TRUE(f.form->isVisible());
  // Closing may delete the form. The guarded pointer turns null in that case, so the check below
  // can accept both a hidden form and a deleted one without touching freed memory.
  const QPointer<TKXForm> form = f.form;
  QTest::keyClick(f.Line(f.edit), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(!form || !form->isVisible()) << "a second Escape closes the form";
  // Only the record is read here, because the edit may have gone together with the form.
  EXPECT_EQ(f.Stored(), "abc");
}

TEST(KXStringEditTest, OverwriteModeReplacesTheCharacterAfterTheCaretAndInsertTogglesIt) {
  StringEditForm f;
  f.record.SetString("Text", TKXString("12"));
  f.Show();
  f.Focus(f.edit);
  // Home leaves the active state first; on a box still active, the digit typed below could replace
  // the whole value instead of one character.
  QTest::keyClick(f.Line(f.edit), Qt::Key_Home);
  EXPECT_EQ(f.edit->GetMStatus(), stEdited) << "Home with the value selected starts editing";
  // From caret 0, the 9 overwrites the 1 and "12" becomes "92" with the caret behind the 9. After
  // the mode is switched back, the 5 is inserted there and gives "952".
  f.edit->SetCursorPos(0);
  QTest::keyClick(f.Line(f.edit), Qt::Key_Insert);
  EXPECT_TRUE(Globals->OverwriteMode);
  QTest::keyClick(f.Line(f.edit), Qt::Key_9);
  EXPECT_EQ(f.edit->GetText(), "92");
  QTest::keyClick(f.Line(f.edit), Qt::Key_Insert);
  EXPECT_FALSE(Globals->OverwriteMode);
  QTest::keyClick(f.Line(f.edit), Qt::Key_5);
  EXPECT_EQ(f.edit->GetText(), "952");
}

TEST(KXStringEditTest, DeleteOnAnActiveBoxEmptiesItWithoutStoringAndCtrlASelectsAll) {
  StringEditForm f;
  f.Show();
  f.Focus(f.edit);
  // Selecting everything is not an edit, so the state stays active, and the Delete that follows
  // works on the whole value.
  QTest::keyClick(f.Line(f.edit), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(f.edit->GetMStatus(), stActive);
  EXPECT_TRUE(f.edit->HasTextSelection());
  QTest::keyClick(f.Line(f.edit), Qt::Key_Delete);
  EXPECT_EQ(f.edit->GetText(), "");
  EXPECT_EQ(f.edit->GetMStatus(), stEdited);
  EXPECT_EQ(f.Stored(), "původní"_cp);
  EXPECT_TRUE(f.changes.empty());
  QTest::keyClick(f.Line(f.edit), Qt::Key_Tab);
  EXPECT_EQ(f.Stored(), "");
  // The expected list holds one empty string, which differs from the empty list checked before
  // Tab: the handler was called once, with an empty text.
  EXPECT_EQ(f.changes, std::vector<AnsiString>{""}) << "emptying the box stores the empty text";
}

// One entry, whether trimming is on, and what the record must hold afterwards. The texts are UTF-8
// and are converted to the edit's code page before use.
struct TrimCase {
  const char* typed;
  bool trim;
  const char* stored;
};

TEST(KXStringEditTest, TheEntryIsTrimmedOfSpacesButNotOfTabs) {
  const TrimCase cases[] = {
      {"  dvě slova  ", true, "dvě slova"},
      {"  dvě slova  ", false, "  dvě slova  "},
      {"\tzáložka\t", true, "\tzáložka\t"},
      {"   ", true, ""},
      {"", true, ""},
  };
  for (const TrimCase& c : cases) {
    // A new form for each case puts "původní" back in the record, so a value left by the previous
    // case cannot make a check pass.
    StringEditForm f;
    f.edit->Trim = c.trim;
    f.Show();
    const AnsiString typed = QStringToAnsi(QString::fromUtf8(c.typed));
    // SetData with setStore commits a text directly, without focus or keys, so only trimming and
    // storing are exercised.
    EXPECT_TRUE(f.edit->SetData(typed.c_str(), setStore));
    EXPECT_EQ(f.Stored(), QStringToAnsi(QString::fromUtf8(c.stored))) << c.typed;
    EXPECT_EQ(f.edit->GetText(), f.Stored()) << "the box shows what was stored";
  }
}

TEST(KXStringEditTest, ValidationRefusesWithTheHandlersMessageOrReplacesTheText) {
  StringEditForm f;
  f.Show();
  // The comparison is exact, so it refuses "  zakázáno  " only because the spaces are removed
  // before the handler is called; untrimmed, the text would be accepted.
  f.edit->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = AnsiString(value) != "zakázáno"_cp;
    message = TKXString("Tento text nelze použít."_cp);
  };
  EXPECT_FALSE(f.edit->SetData("  zakázáno  "_cp, setStore)) << "the handler sees the trimmed text";
  ASSERT_EQ(f.messages.Shown().size(), 1u);
  EXPECT_EQ(f.messages.Shown()[0].text, "Tento text nelze použít."_cp);
  EXPECT_EQ(f.messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(f.messages.Shown()[0].flags, unsigned(MB_OK | MB_ICONWARNING));
  EXPECT_EQ(f.Stored(), "původní"_cp);

  // The value comes by reference, and what the handler writes into it is what gets stored.
  // OnValidate is still set and does not object to "nahrazeno".
  f.edit->OnValidateEx = [](TKXStringEdit*, AnsiString& value, TKXString&, bool&) { value = "nahrazeno"; };
  EXPECT_TRUE(f.edit->SetData("cokoli", setStore)) << "OnValidateEx goes before OnValidate";
  EXPECT_EQ(f.Stored(), "nahrazeno");
}

TEST(KXStringEditTest, AnUnchangedCommitFiresNothingAndAnUnboundEditKeepsTheEntryInTheBox) {
  StringEditForm f;
  int hooks = 0;
  f.Show();
  // Installed after the form is shown, so loading the value is not counted, and only calls sent by
  // `edit` add to the count.
  Globals->OnDataChanged = [&](QObject* sender) { hooks += sender == f.edit; };
  EXPECT_TRUE(f.edit->SetData("původní"_cp, setStore));
  EXPECT_TRUE(f.changes.empty());
  EXPECT_EQ(hooks, 0);
  EXPECT_TRUE(f.edit->SetData("jiný"_cp, setStore));
  EXPECT_EQ(hooks, 1);

  f.next->SetText("  volný  ");
  // A null text is passed and the call still succeeds. The two spaces on each side survive, so an
  // unbound box is not trimmed on this path either.
  EXPECT_TRUE(f.next->SetData(nullptr, setStore));
  EXPECT_EQ(f.next->GetText(), "  volný  ") << "an unbound edit keeps its window text";
}

TEST(KXStringEditTest, ARefusedEntryKeepsTheFocusInTheFormButNotWhenTheUserSwitchesWindows) {
  StringEditForm f;
  f.edit->OnValidate = [](TKXStringEdit*, const char*, TKXString& message, bool& result) {
    message = TKXString("Ne.");
    result = false;
  };
  f.Show();
  f.Focus(f.edit);
  QTest::keyClicks(f.Line(f.edit), "chyba");
  // The click first takes the focus away, the refusal then gives it back, and the pending events
  // have to run before the final owner of the focus can be read.
  QTest::mouseClick(f.next->Window(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), f.edit->Window());
  EXPECT_EQ(f.edit->GetText(), "chyba") << "the typed text stays for correction";
  EXPECT_EQ(f.edit->GetMStatus(), stEdited);
  EXPECT_EQ(f.messages.Shown().size(), 1u);

  TKXForm other;
  other.resize(100, 50);
  other.show();
  other.activateWindow();
  // Waiting until the other window is really active matters: otherwise the count of one message
  // below would hold simply because the box had not been left yet.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(f.messages.Shown().size(), 1u) << "leaving for another window stores nothing";
  EXPECT_EQ(f.Stored(), "původní"_cp);
}

TEST(KXStringEditTest, KillFocusModesDecideWhetherLeavingStoresAndWhetherTheBoxBecomesInactive) {
  // The modes combine two independent choices, storing and becoming inactive. Without storing, the
  // record keeps "původní"; without becoming inactive, the box stays edited although the focus has
  // moved.
  const struct {
    std::uint8_t mode;
    const char* stored;
    eStatus state;
  } cases[] = {
      {kfNone, "původní", stEdited},
      {kfInactive, "původní", stInactive},
      {kfStore, "nove", stEdited},
      {kfStoreInactive, "nove", stInactive},
  };
  for (const auto& c : cases) {
    StringEditForm f;
    f.edit->KillFocusMode = c.mode;
    f.Show();
    f.Focus(f.edit);
    QTest::keyClicks(f.Line(f.edit), "nove");
    f.Focus(f.next);
    // The mode is a one-byte integer, which a stream would print as a character, hence the
    // conversion to int in the failure text.
    EXPECT_EQ(f.Stored(), QStringToAnsi(QString::fromUtf8(c.stored))) << int(c.mode);
    EXPECT_EQ(f.edit->GetMStatus(), c.state) << int(c.mode);
  }
}

TEST(KXStringEditTest, DraggingTheSelectedMiddleOfAnotherEditStoresItAtOnce) {
  StringEditForm f;
  f.Show();
  f.next->SetText("12345");
  f.Focus(f.next);
  // Positions 1 to 3 of "12345" cover "23", the end being exclusive. In the drags here,
  // InspectSelection is called after the selection is set and before the drop.
  f.next->SetSelStartEnd(1, 3);
  f.next->InspectSelection();
  EXPECT_TRUE(f.edit->DragOver(f.next->Window()));
  // Unlike typing, a drop stores without waiting for the focus to leave: the record already holds
  // "23" while the box is still in the edited state.
  f.edit->DragDrop(f.next);
  EXPECT_EQ(f.edit->GetText(), "23");
  EXPECT_EQ(f.Stored(), "23");
  EXPECT_EQ(f.edit->GetMStatus(), stEdited);
}

TEST(KXStringEditTest, CutOnAnActiveBoxTakesTheWholeValueAndStoresTheEmptyText) {
  StringEditForm f;
  f.Show();
  f.Focus(f.edit);
  // The caret is placed inside the text to show that it does not matter: while the box is active,
  // cutting takes all of "původní". Unlike Delete, the cut is stored at once and the box stays
  // active.
  f.edit->SetCursorPos(2);
  QTest::keyClick(f.Line(f.edit), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("původní"));
  EXPECT_EQ(f.Stored(), "");
  EXPECT_EQ(f.edit->GetMStatus(), stActive);

  QApplication::clipboard()->setText("vloženo");
  QTest::keyClick(f.Line(f.edit), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f.edit->GetText(), "vloženo"_cp) << "a paste on an active box replaces its value";
  EXPECT_EQ(f.edit->GetMStatus(), stEdited);

  // Leaving stores "vloženo" and coming back makes the box active again, so the copy below takes
  // the whole value without any selection being made.
  f.Focus(f.next);
  f.Focus(f.edit);
  // The clipboard already holds "vloženo" from the paste, so without clearing it the check would
  // pass even if Ctrl+C did nothing.
  QApplication::clipboard()->clear();
  QTest::keyClick(f.Line(f.edit), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("vloženo"));
  EXPECT_EQ(f.edit->GetMStatus(), stActive);
}

// A paste of nothing neither empties an active box's value nor takes an edited box's selection.
TEST(KXStringEditTest, AnOfferWithoutTextPastesNothingOverTheValueOrTheSelection) {
  StringEditForm f;
  f.Show();
  f.Focus(f.edit);
  // In this first round the box is active, where a paste normally replaces the value; both the
  // text and the state have to survive each offer.
  for (const NoTextOffer& offer : NoTextOffers()) {
    OfferOnClipboard(offer);
    QTest::keyClick(f.Line(f.edit), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.edit->GetText(), "původní"_cp) << offer.what;
    EXPECT_EQ(f.edit->GetMStatus(), stActive) << offer.what;
  }
  QTest::keyClicks(f.Line(f.edit), "abc");
  // Selects just the "b" of "abc". If an offer without text were pasted as an empty string, the
  // box would show "ac".
  f.Line(f.edit)->setSelection(1, 1);
  for (const NoTextOffer& offer : NoTextOffers()) {
    OfferOnClipboard(offer);
    QTest::keyClick(f.Line(f.edit), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.edit->GetText(), "abc") << offer.what;
  }
  f.Focus(f.next);
  EXPECT_EQ(f.Stored(), "abc");
}

// The window kept the first 32 767 characters of a paste (its default length) and dropped what
// was typed after them, without a word. A text item holds four thousand million characters:
// the box keeps a megabyte whole, and what is typed after it.
TEST(KXStringEditTest, AMegabytePastedIsKeptWholeWithTheKeysTypedAfterIt) {
  StringEditForm f;
  f.Show();
  f.Focus(f.edit);
  // The phrase has 21 characters, so 50000 copies make 1050000. The code page uses one byte for
  // each, which is why the byte count of the box can be compared with the length of the QString.
  const QString megabyte = QString::fromUtf8("Rodinný dům č. p. 12 ").repeated(50000);
  QApplication::clipboard()->setText(megabyte);
  QTest::keyClick(f.Line(f.edit), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(f.edit->GetText().size(), std::size_t(megabyte.size()));
  // The phrase ends in a space, and the "xy" typed behind it also keeps that space from being
  // trimmed when the entry is stored.
  QTest::keyClicks(f.Line(f.edit), "xy");
  f.Focus(f.next);
  QApplication::processEvents();
  EXPECT_EQ(f.Stored(), QStringToAnsi(megabyte) + "xy");
  EXPECT_TRUE(f.messages.Shown().empty());
  // Shown again from the item, it is shown whole.
  f.edit->GetData();
  EXPECT_EQ(f.edit->GetText().size(), std::size_t(megabyte.size()) + 2);
}

// A one-line box kept the line breaks of what it was given, and stored them: a paste of many
// lines into a title kept every break in the appraisal. Whatever brings lines into the box, it
// shows and stores them side by side, each break a space, and the entry is trimmed as typed.
TEST(KXStringEditTest, LinesBroughtIntoTheBoxBecomeOneLineInTheBoxAndInTheItem) {
  StringEditForm f;
  auto* lines = new TKXMultiLineEdit(f.form);
  lines->setGeometry(10, 50, 200, 60);
  f.Show();
  // Mixes both kinds of break and ends with one. A carriage return with its line feed counts as a
  // single break, so the last one becomes one trailing space, shown in the box but trimmed on
  // storing.
  const char* const pasted = "Rodinný dům\r\nJihlava\nč. p. 1500\r\n";
  // `bring` puts the text into the box in its own way, and `shown` is the one-line text expected
  // before trimming.
  struct Case {
    const char* what;
    std::function<void()> bring;
    const char* shown;
  } const cases[] = {
      {"a paste over the active value",
       [&] {
         f.Focus(f.edit);
         QApplication::clipboard()->setText(QString::fromUtf8(pasted));
         QTest::keyClick(f.Line(f.edit), Qt::Key_V, Qt::ControlModifier);
       },
       "Rodinný dům Jihlava č. p. 1500 "},
      {"a paste into the entry",
       [&] {
         f.Focus(f.edit);
         QTest::keyClicks(f.Line(f.edit), "Dum");
         // With the caret behind the "D" of "Dum", the pasted lines become "a b c" and land
         // between "D" and "um", giving "Da b cum".
         f.edit->SetCursorPos(1);
         QApplication::clipboard()->setText(QStringLiteral("a\rb\nc"));
         QTest::keyClick(f.Line(f.edit), Qt::Key_V, Qt::ControlModifier);
       },
       "Da b cum"},
      {"a drop of a multi-line box's lines",
       [&] {
         lines->SetText("Rodinný dům\r\nJihlava"_cp);
         lines->SetSelStartEnd(0, int(lines->GetText().size()));
         lines->InspectSelection();
         f.edit->DragDrop(lines);
       },
       "Rodinný dům Jihlava"},
      {"a text the program enters", [&] { EnterTextAsTyped(*f.edit, "Jihlava\r\n\r\nKraj Vysočina"_cp); },
       "Jihlava  Kraj Vysočina"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round writes the start value to the record and reloads the box, since the form is
    // shared and the previous round has stored its own text.
    f.record.SetString("Text", TKXString("původní"_cp));
    f.edit->GetData();
    c.bring();
    QApplication::processEvents();
    const AnsiString shown = QStringToAnsi(QString::fromUtf8(c.shown));
    // The untrimmed text can be compared only while the entry is open. If the way in has already
    // stored it, only the trimmed results below apply.
    if (f.edit->GetMStatus() == stEdited) EXPECT_EQ(f.edit->GetText(), shown);
    f.Focus(f.next);
    EXPECT_EQ(f.Stored(), TrimEntry(shown, true));
    EXPECT_EQ(f.edit->GetText(), TrimEntry(shown, true));
  }
  EXPECT_TRUE(f.messages.Shown().empty());
  // A text stored with its breaks by an older program is shown on one line and stays stored as
  // it is until the user enters another.
  f.record.SetString("Text", TKXString("Dům\r\nJihlava"_cp));
  f.edit->GetData();
  EXPECT_EQ(f.edit->GetText(), "Dům Jihlava"_cp);
  EXPECT_EQ(f.Stored(), "Dům\r\nJihlava"_cp);
}

// A box holding a megabyte kept a core busy while it had the focus: each blink of the caret laid
// out the whole text again. Its window lays the text out after a change only.
TEST(KXStringEditTest, AMegabyteIsNotLaidOutAgainWhileTheCaretBlinks) {
  StringEditForm f;
  // The blink time belongs to the whole application, so it is saved here and put back at the end;
  // 40 milliseconds makes several blinks pass quickly.
  const int flashTime = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(40);
  f.record.SetString("Text", TKXString(QStringToAnsi(QString::fromUtf8("Rodinný dům č. p. 12 ").repeated(50000))));
  f.Show();
  // A click into the text opens it for editing, which gives the box a blinking caret to repaint.
  QTest::mouseClick(f.Line(f.edit), Qt::LeftButton, {}, QPoint(20, 10));
  ASSERT_EQ(f.edit->GetMStatus(), stEdited);
  auto* line = qobject_cast<TLineBox*>(f.edit->Window());
  ASSERT_NE(line, nullptr);
  // Paints still waiting from showing and clicking are finished first, so they do not count as
  // caused by the blinks.
  QApplication::processEvents();
  const int laidOut = line->WholeTextPaints();
  const int blinks = line->ViewPaints();
  // Four more paints of the view prove that the caret did blink; only then does an unchanged count
  // of whole-text paints mean anything.
  EXPECT_TRUE(QTest::qWaitFor([&] { return line->ViewPaints() >= blinks + 4; }, 10000));
  EXPECT_EQ(line->WholeTextPaints(), laidOut);
  QApplication::setCursorFlashTime(flashTime);
}

// A box whose item holds ten characters.
class TenCharacterEdit : public TKXStringEdit {
 public:
  using TKXStringEdit::TKXStringEdit;

 protected:
  std::uint64_t ItemCapacity() const override { return 10; }
};

// What would make the text longer than the item holds is refused whole, and the box says so:
// nothing is cut and the value stays as it was.
TEST(KXStringEditTest, WhatTheItemCannotHoldIsRefusedWholeAndTheBoxSaysSo) {
  StringEditForm f;
  // A second box bound to the same "Text" field. The plain edit of the fixture stays untouched, so
  // the stored value comes from this one.
  auto* edit = new TenCharacterEdit(f.form);
  edit->Reference = "Text";
  edit->setGeometry(10, 50, 150, 22);
  f.Show();
  const AnsiString message = "Do pole se vejde nejvýše 10 znaků; delší text pole nepřijme. Text v poli zůstal beze změny."_cp;
  // The steps build on each other: the first is refused and leaves the box active, the second
  // fills it with exactly ten characters, and the last two try to go beyond that. `edited` is the
  // state expected before the step.
  struct Case {
    const char* what;
    bool edited;
    const char* clipboard;  // null: the key X is typed
    const char* after;
    bool said;
  } const cases[] = {
      {"a long paste over the active value", false, "jedenáct zn", "původní", true},
      {"a paste over the active value that fits", false, "deset znak", "deset znak", false},
      {"a key at the end of a full text", true, nullptr, "deset znak", true},
      {"a paste into the entry that would make it longer", true, "ab", "deset znak", true},
  };
  f.Focus(edit);
  for (const Case& c : cases) {
    ASSERT_EQ(edit->GetMStatus() == stEdited, c.edited) << c.what;
    // Counted anew before each step, so the check is for one message more or none, whatever
    // earlier steps have shown.
    const std::size_t said = f.messages.Shown().size();
    if (c.clipboard) {
      QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
      QTest::keyClick(f.Line(edit), Qt::Key_V, Qt::ControlModifier);
    } else {
      // Position 10 is behind the last character of "deset znak", so the X would be the eleventh.
      edit->SetCursorPos(10);
      QTest::keyClick(f.Line(edit), Qt::Key_X);
    }
    QApplication::processEvents();
    EXPECT_EQ(edit->GetText(), AnsiString(QStringToAnsi(QString::fromUtf8(c.after)))) << c.what;
    ASSERT_EQ(f.messages.Shown().size(), said + (c.said ? 1 : 0)) << c.what;
    if (c.said) {
      EXPECT_EQ(f.messages.Shown().back().text, message) << c.what;
      EXPECT_EQ(f.messages.Shown().back().caption, "Upozornění"_cp) << c.what;
    }
  }
  f.Focus(f.next);
  EXPECT_EQ(f.Stored(), QStringToAnsi(QString::fromUtf8("deset znak")));
}

TEST(KXStringEditTest, AnEditIsOneUndoStepThatRedoMakesAgain) {
  StringEditForm f;
  f.Show();
  f.Focus(f.edit);
  QTest::keyClicks(f.Line(f.edit), "Nova");
  f.Focus(f.next);
  ASSERT_EQ(f.Stored(), "Nova");
  // Four typed characters leave one item, so a single Undo returns to "původní" and not to "Nov".
  ASSERT_EQ(f.stack.UndoItems().size(), 1u);
  EXPECT_EQ(AnsiString(f.stack.UndoItems().back().description), "Změna hodnoty editačního políčka"_cp);

  // Undo and Redo have to change both the record and the box, though the box does not have the
  // focus at that moment.
  f.stack.Undo();
  EXPECT_EQ(f.Stored(), "původní"_cp);
  EXPECT_EQ(f.edit->GetText(), "původní"_cp);
  EXPECT_FALSE(f.stack.IsUndo());
  ASSERT_TRUE(f.stack.IsRedo());
  f.stack.Redo();
  EXPECT_EQ(f.Stored(), "Nova");
  EXPECT_EQ(f.edit->GetText(), "Nova");
  f.stack.Undo();
  EXPECT_EQ(f.Stored(), "původní"_cp);
}

TEST(KXStringEditTest, AnEditOfManyChangesIsStillOneUndoStep) {
  StringEditForm f;
  f.Show();
  f.Focus(f.edit);
  // Even rounds type an "a" and odd ones delete it, so the 150th key leaves the box empty and the
  // "b" after the loop is the whole text.
  for (int i = 0; i < 150; ++i) QTest::keyClick(f.Line(f.edit), i % 2 ? Qt::Key_Backspace : Qt::Key_A);
  QTest::keyClick(f.Line(f.edit), Qt::Key_B);
  ASSERT_EQ(f.edit->GetText(), "b");
  f.Focus(f.next);
  ASSERT_EQ(f.Stored(), "b");

  f.stack.Undo();
  EXPECT_EQ(f.Stored(), "původní"_cp);
  EXPECT_EQ(f.edit->GetText(), "původní"_cp);
  ASSERT_TRUE(f.stack.IsRedo());
  f.stack.Redo();
  EXPECT_EQ(f.Stored(), "b");
  f.stack.Undo();
  EXPECT_EQ(f.Stored(), "původní"_cp);
}

TEST(KXStringEditTest, APasswordIsMaskedAndKeptOutOfUndoDragAndTheContextTexts) {
  StringEditForm f;
  TMemIniFile texts("");
  texts.SetText("[Heslo]\r\n0=x\r\n");
  // The edit class holds only a pointer to this local object, shared by all string edits, so it
  // must be set back to null before the test returns.
  TKXStringEdit::Kontexty = &texts;
  f.edit->SetMaskPassword(true);
  f.edit->ContextName = "Heslo";
  f.Show();
  EXPECT_EQ(f.Line(f.edit)->echoMode(), QLineEdit::Password);
  f.Focus(f.edit);
  QTest::keyClicks(f.Line(f.edit), "tajne");
  f.Focus(f.next);
  EXPECT_EQ(f.Stored(), "tajne");
  // The password did reach the record, yet the undo stack stays empty, whereas an ordinary edit
  // leaves one item.
  EXPECT_FALSE(f.stack.IsUndo());
  EXPECT_FALSE(f.next->DragOver(f.edit->Window()));
  f.edit->SetSelStartEnd(0, 3);
  f.edit->InspectSelection();
  // The drop is called even though DragOver has refused, which shows that DragDrop turns a masked
  // source away by itself.
  f.next->DragDrop(f.edit);
  EXPECT_EQ(f.next->GetText(), "");
  const std::unique_ptr<QMenu> menu = f.edit->BuildContextMenu();
  ASSERT_TRUE(menu);
  for (QAction* action : menu->actions()) EXPECT_NE(action->data().toInt(), 0x7FFFFFF8) << "no adding item";
  TKXStringEdit::Kontexty = nullptr;
}

// Lists the top level only: a separator becomes "-" and a submenu appears under its own caption,
// without its items.
std::vector<QString> Captions(QMenu* menu) {
  std::vector<QString> captions;
  for (QAction* action : menu->actions()) captions.push_back(action->isSeparator() ? "-" : action->text());
  return captions;
}

TEST(KXStringEditTest, TheContextMenuOffersThePreparedTextsAndAddsTheEntryToTheFile) {
  TempDir dir;
  // The second text contains an equals sign itself, so the key must end at the first one and the
  // rest be kept whole.
  const AnsiString file = dir.Write("kontexty.ini", "[Ulice]\r\n0=Hlavní\r\n1=Nádražní=stará\r\n"_cp);
  TMemIniFile texts(file);
  TKXStringEdit::Kontexty = &texts;
  TKXStringEdit::FileNameForContextAdding = file;
  StringEditForm f;
  f.edit->ContextName = "Ulice";
  f.Show();

  std::unique_ptr<QMenu> menu = f.edit->BuildContextMenu();
  ASSERT_TRUE(menu);
  const char* const expected[] = {
      "Zpět", "-", "Vyjmout", "Kopírovat", "Vložit", "Odstranit", "-", "Vybrat vše", "-",
      "Přidat do \"Ulice\"", "Hlavní", "Nádražní=stará"};
  std::vector<QString> wanted;
  for (const char* caption : expected) wanted.push_back(QString::fromUtf8(caption));
  EXPECT_EQ(Captions(menu.get()), wanted);

  // The handler is called directly with the last action, so no menu has to be opened on screen.
  f.edit->PopupMenuItemOnClick(menu->actions().back());
  EXPECT_EQ(f.edit->GetText(), "Nádražní=stará"_cp);
  EXPECT_EQ(f.Stored(), "původní"_cp) << "a chosen text is not stored yet";

  f.edit->SetText("  Polní  "_cp);
  // Index 9 is the adding item in the list above. It takes the text now in the box, trims it and
  // stores it under "2", the first number after the keys 0 and 1.
  f.edit->PopupMenuItemOnClick(menu->actions()[9]);
  EXPECT_EQ(texts.ReadString("Ulice", "2", ""), "Polní"_cp);
  // Read as raw bytes, so the comparison sees the encoding exactly as it was written.
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(written.find("2=Polní"_cp), std::string::npos) << "written in code page 1250";

  // This makes the fourth text, after keys 0 to 2, and passes the limit of three that are listed
  // directly in the menu.
  texts.WriteString("Ulice", "3", "Krátká"_cp);
  // Assigning the new menu destroys the old one with its actions, so actions taken from the
  // earlier menu must not be used from here on.
  menu = f.edit->BuildContextMenu();
  ASSERT_TRUE(menu->actions().back()->menu()) << "more than three texts go into a submenu";
  EXPECT_EQ(menu->actions().back()->text(), "Ulice");
  EXPECT_EQ(menu->actions().back()->menu()->actions().size(), 4);

  f.edit->ContextName = "Neni";
  // The file has no section of this name, and the result is a null pointer and not a menu with
  // just the editing commands.
  EXPECT_FALSE(f.edit->BuildContextMenu());
  TKXStringEdit::Kontexty = nullptr;
  TKXStringEdit::FileNameForContextAdding.clear();
}

}  // namespace
