/*
 * Drives a rich-text editor with simulated keys, clipboard contents, drops and focus changes, then
 * compares the editor's text with what its record holds. An edit lives in the editor while the
 * focus is there; leaving stores it in the record, and from then on the form's undo stack can take
 * it back. Tests that type therefore show the form and focus the editor first, and call Leave
 * before they look at the stored text. Positions are document positions, in which a paragraph
 * break counts as one although it reads back as two characters.
 */
#include "RichTextTesting.h"

#include "framework/editor/keys/TypingAids.h"
#include "platform/wp/view/WPQtDocument.h"
#include "tests/support/NoTextOffers.h"
#include "tests/support/UnresolvedRecordPaths.h"
#include "Shots.h"

#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

class KXRichTextTest : public ::testing::Test {
 protected:
  RichTextFixture f;
};

// OnChangeData is set before Show and the global hook after it, so the count of one change at the
// end also proves that loading the item does not raise OnChangeData.
TEST_F(KXRichTextTest, ShowsTheItemAndStoresTypedTextWhenTheFocusLeaves) {
  TKXRichText* editor = f.Make("Text");
  int changes = 0;
  int hooks = 0;
  editor->OnChangeData = [&](TKXRichText* sender, TWPRtfStorage* value, bool fromLoaded) {
    EXPECT_EQ(sender, editor);
    EXPECT_EQ(value, f.record.GetRichText("Text"));
    EXPECT_FALSE(fromLoaded);
    ++changes;
  };
  f.Show();
  Globals->OnDataChanged = [&](QObject* sender) {
    EXPECT_EQ(sender, editor);
    ++hooks;
  };
  EXPECT_EQ(editor->GetPlainText(), "Původní text"_cp);
  // The default flag goes with the stored item, not with an empty text: the item has text here and
  // still counts as default until something is stored.
  EXPECT_TRUE(f.record.IsDefault("Text"));

  RichTextFixture::Focus(editor);
  // Taking the focus is enough to enter the edited state; no key has been typed yet.
  EXPECT_EQ(editor->GetMStatus(), stEdited);
  editor->SetCPPosition(0);
  QTest::keyClicks(editor->Internal(), "Novy ");
  EXPECT_EQ(f.StoredPlain(), "Původní text"_cp) << "nothing is stored while typing";

  f.Leave();
  EXPECT_EQ(editor->GetMStatus(), stInactive);
  EXPECT_EQ(f.StoredPlain(), "Novy Původní text"_cp);
  EXPECT_FALSE(f.record.IsDefault("Text"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(hooks, 1);
}

// A path that names no rich-text item must not reach the data object's shared fallback.
TEST_F(KXRichTextTest, AnEditorOnAWrongPathIsEmptyReadOnlyAndStoresNothing) {
  TKXRichText* missing = f.Make("Nic");
  TKXRichText* wrongType = f.Make("Jmeno");
  wrongType->move(10, 140);
  f.record.SetString("Jmeno", TKXString("Novák"_cp));
  {
    // The guard is confined to the block around Show, so the unresolved paths are expected while
    // the editors load and not during the typing that follows.
    const ExpectUnresolvedRecordPaths unresolved;
    f.Show();
  }
  for (TKXRichText* editor : {missing, wrongType}) {
    EXPECT_FALSE(editor->IsBoundToItem());
    EXPECT_TRUE(editor->GetReadOnly());
    RichTextFixture::Focus(editor);
    QTest::keyClicks(editor->Internal(), "abc");
    EXPECT_EQ(editor->GetPlainText(), "");
    // A refused store is reported by the return value, so a caller can tell it from a successful
    // one.
    EXPECT_FALSE(editor->SetData(nullptr, setStore));
    f.Leave();
  }
  EXPECT_EQ(f.StoredPlain(), "Původní text"_cp);
  EXPECT_EQ(AnsiString(f.record.GetString("Jmeno")), "Novák"_cp);
}

// An empty reference differs from a wrong one: the editor stays writable and keeps its own text,
// but leaving it has no item to store into.
TEST_F(KXRichTextTest, AnEditorWithoutReferenceKeepsItsTextAndStoresNothing) {
  TKXRichText* editor = f.Make("");
  f.Show();
  editor->SetRtfText(RtfOf("vlastní"_cp));
  RichTextFixture::Focus(editor);
  QTest::keyClicks(editor->Internal(), "x");
  f.Leave();
  EXPECT_EQ(f.StoredPlain(), "Původní text"_cp);
  EXPECT_EQ(editor->GetPlainText(), "xvlastní"_cp);
}

// OnSetDefaultText is counted over two loads. The first finds the default flag set and raises it;
// SetData clears the flag, so the second load must leave the count at 1.
TEST_F(KXRichTextTest, SetDataStoresAGivenTextAndClearsTheDefaultFlag) {
  TKXRichText* editor = f.Make("Text");
  int defaults = 0;
  editor->OnSetDefaultText = [&](TKXRichText*) { ++defaults; };
  f.Show();
  EXPECT_EQ(defaults, 1);
  TWPRtfStorage given;
  given.GetRtfText()->SetRtf(RtfOf("Dodaný"_cp));
  EXPECT_TRUE(editor->SetData(&given, setStore));
  EXPECT_EQ(f.StoredPlain(), "Dodaný"_cp);
  EXPECT_FALSE(f.record.IsDefault("Text"));
  editor->Loaded();
  EXPECT_EQ(defaults, 1) << "a stored item is no longer the default text";
}

TEST_F(KXRichTextTest, UndoAndRedoBringBackTheTextOfAnEdit) {
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  editor->SetCPPosition(0);
  QTest::keyClicks(editor->Internal(), "A ");
  // Leaving stores the edit and makes it one step on the form's stack, so the two typed characters
  // "A " come back together with a single Undo.
  f.Leave();
  ASSERT_EQ(f.StoredPlain(), "A Původní text"_cp);

  f.stack.Undo();
  // The focus returns to the editor after an undo, and pending events have to run before the
  // checks can see its effect on the editor and on the stack.
  QApplication::processEvents();
  EXPECT_EQ(editor->GetPlainText(), "Původní text"_cp);
  EXPECT_EQ(f.StoredPlain(), "Původní text"_cp);
  EXPECT_FALSE(f.stack.IsGroupOpen()) << "the focus that comes back starts no edit";
  // A focus brought back by undo leaves the editor active but not edited, unlike a focus given by
  // the user. If it opened an edit here, the Redo below would meet an open group.
  EXPECT_EQ(editor->GetMStatus(), stActive);
  f.stack.Redo();
  QApplication::processEvents();
  EXPECT_EQ(editor->GetPlainText(), "A Původní text"_cp);
  EXPECT_EQ(f.StoredPlain(), "A Původní text"_cp);

  // A new edit after the redo is undone on its own.
  RichTextFixture::Focus(editor);
  editor->SetCPPosition(0);
  QTest::keyClicks(editor->Internal(), "B");
  f.Leave();
  f.stack.Undo();
  QApplication::processEvents();
  // Only the "B" is gone. Had the new edit been joined to the redone one, the text would have
  // fallen back to the original without "A ".
  EXPECT_EQ(f.StoredPlain(), "A Původní text"_cp);
}

// The editor's own undo is separate from the form's stack and works inside the edit in progress.
// Loading the text must not count as a step, or Ctrl+Z straight after the focus would empty the
// editor.
TEST_F(KXRichTextTest, TheEditorsOwnUndoStopsAtTheTextItWasShown) {
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  EXPECT_FALSE(editor->CanUndoEdit());
  QTest::keyClick(editor->Internal(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor->GetPlainText(), "Původní text"_cp);
  editor->SetCPPosition(0);
  QTest::keyClicks(editor->Internal(), "Novy ");
  // The number of steps that typing produces is left open, so the loop undoes until nothing
  // remains and only the end point is checked.
  ASSERT_TRUE(editor->CanUndoEdit());
  while (editor->CanUndoEdit()) editor->UndoEdit();
  EXPECT_EQ(editor->GetPlainText(), "Původní text"_cp);
  EXPECT_TRUE(editor->CanRedoEdit());
}

// An edited control on a frame without a form discards the edit on Esc; on a form Esc closes
// the form.
TEST_F(KXRichTextTest, EscapeReloadsTheStoredTextOutsideAForm) {
  // The frame has no parent, so the test has to destroy it; the guarded pointer turns to null
  // should the frame go earlier, which makes the delete at the end harmless.
  auto* frame = new TKXFrame(nullptr);
  QPointer<TKXFrame> guard(frame);
  frame->TakeData(&f.record, nullptr);
  frame->resize(320, 140);
  TKXRichText* editor = f.Make("Text", frame);
  // No form is shown here to load its controls, so the editor is loaded by hand once the frame has
  // its record.
  editor->Loaded();
  frame->show();
  frame->activateWindow();
  (void)QTest::qWaitForWindowActive(frame);
  RichTextFixture::Focus(editor);
  QTest::keyClicks(editor->Internal(), "zahodit ");
  ASSERT_EQ(editor->GetMStatus(), stEdited);
  QTest::keyClick(editor->Internal(), Qt::Key_Escape);
  EXPECT_EQ(editor->GetPlainText(), "Původní text"_cp);
  delete guard.data();
}

TEST_F(KXRichTextTest, CtrlShortcutsToggleTheStyleOfTheSelection) {
  struct Case {
    Qt::Key key;
    TOneWrtStyle bit;
  };
  const Case cases[] = {{Qt::Key_B, afsBold},  {Qt::Key_I, afsItalic},     {Qt::Key_U, afsUnderline},
                        {Qt::Key_D, afsSub},   {Qt::Key_H, afsSuper},      {Qt::Key_S, afsSuper},
                        {Qt::Key_Q, afsHidden}};
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  for (const Case& c : cases) {
    // The selection covers the seven letters of "Původní". Position 3 lies inside it and position
    // 8 is the first letter of "text", so the second check catches a style that spreads past the
    // selection.
    editor->SetSelection(0, 7);
    QTest::keyClick(editor->Internal(), c.key, Qt::ControlModifier);
    EXPECT_TRUE(AttrAt(*editor, 3).Has(c.bit)) << c.key;
    EXPECT_FALSE(AttrAt(*editor, 8).Has(c.bit)) << c.key;
    // The second press has to clear the bit again for the next case too: Ctrl+H and Ctrl+S share
    // the superscript bit, and a bit left over from the first would be switched off by the second.
    editor->SetSelection(0, 7);
    QTest::keyClick(editor->Internal(), c.key, Qt::ControlModifier);
    EXPECT_FALSE(AttrAt(*editor, 3).Has(c.bit)) << c.key;
  }
  EXPECT_EQ(editor->GetPlainText(), "Původní text"_cp);
}

TEST_F(KXRichTextTest, CtrlShortcutsSelectInsertTabsShowMarksAndNormalise) {
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  QTest::keyClick(editor->Internal(), Qt::Key_A, Qt::ControlModifier);
  // "Původní text" has 7 + 1 + 4 = 12 characters, and the selection does not count a closing
  // paragraph mark.
  EXPECT_EQ(editor->SelLength(), 12);

  editor->SetCPPosition(7);
  QTest::keyClick(editor->Internal(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(editor->GetPlainText(), "Původní\t text"_cp);

  // Ctrl+W switches both marks together, and the second press must leave no view option set at
  // all.
  QTest::keyClick(editor->Internal(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(editor->ViewOptions() & ViewBit(wpShowCR));
  EXPECT_TRUE(editor->ViewOptions() & ViewBit(wpShowTAB));
  QTest::keyClick(editor->Internal(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(editor->ViewOptions(), 0u);

  editor->SetSelection(0, 7);
  QTextCharFormat courier;
  courier.setFontFamilies({QStringLiteral("Courier New")});
  courier.setFontPointSize(20);
  // With a selection present, Qt applies the format to the selected characters, so the first word
  // really becomes 20 point Courier New before it is normalised.
  editor->Internal()->mergeCurrentCharFormat(courier);
  // The caret stands in the changed word with nothing selected, so Ctrl+M has to act on the text
  // by itself and leave the caret at 2.
  editor->SetCPPosition(2);
  QTest::keyClick(editor->Internal(), Qt::Key_M, Qt::ControlModifier);
  TWPRichText& model = editor->Model();
  const TAttr attr = AttrAt(*editor, 1);
  EXPECT_EQ(model.GetFontName(attr.Font), "Arial");
  // Sizes are in half points: 18 means 9 point, just as the 20 point text of the paste tests reads
  // back as 40.
  EXPECT_EQ(attr.Size, 18);
  EXPECT_EQ(editor->GetCPPosition(), 2);
  // The font table is walked to its first unnamed entry, with 255 as the upper limit, because
  // normalising has to set the character set of every font in the header and not just of the one
  // in use.
  for (int font = 0; font < 255 && !model.Header().Font(font).Name.empty(); ++font)
    EXPECT_EQ(model.Header().Font(font).Charset, kCentralEuropeanCharset) << font;
}

TEST_F(KXRichTextTest, TypedQuotesAndSquareMetresFollowTheTypingAids) {
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  editor->Clear();
  SharedTypingAids().Type('x');
  // The shared quotation switch may stand either way: the two marks differ and alternate.
  QTest::keyClicks(editor->Internal(), "\"a\" 5 m2 a m23 ");
  const AnsiString text = editor->GetPlainText();
  // The 15 characters lie so: quotes at 0 and 2, "m2" at 6 and 7, a blank at 8, "m23" at 11 to 13
  // and the last blank at 14. The digit of "m2" is raised once a blank follows; in "m23" another
  // digit follows, so both digits stay on the line.
  ASSERT_EQ(text.size(), 15u);
  EXPECT_TRUE((text[0] == '\x84' && text[2] == '\x94') || (text[0] == '\x94' && text[2] == '\x84')) << text;
  EXPECT_EQ(text.substr(3), " 5 m2 a m23 ");
  EXPECT_TRUE(AttrAt(*editor, 7).Has(afsSuper)) << "the 2 of m2";
  EXPECT_FALSE(AttrAt(*editor, 8).Has(afsSuper)) << "the blank after it";
  EXPECT_FALSE(AttrAt(*editor, 12).Has(afsSuper));
  EXPECT_FALSE(AttrAt(*editor, 13).Has(afsSuper));
}

class PasteTest : public KXRichTextTest {
 protected:
  // Pastes a centred "Courier New" text at the start of the second paragraph.
  void PasteCourier(TKXRichText* editor, bool fromThisProgram) {
    // The first paragraph is centred so that a paste which wrongly resets its neighbour can be
    // seen. "První" takes positions 0 to 4 and the break 5, so the second paragraph starts at 6.
    editor->SetRtfText(RtfOf("První\r\nDruhý"_cp));
    QTextCursor first(editor->Internal()->document());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    first.mergeBlockFormat(centred);
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<p align=center><span style=\"font-family:'Courier New'; font-size:20pt\">Vlo\u017Een\u00FD</span></p>"));
    // The process id under this format marks the text as copied from the running program; without
    // it the paste is treated as coming from elsewhere.
    if (fromThisProgram) data->setData(QStringLiteral("application/x-taxaro-richtext-owner"),
                                       QByteArray::number(QCoreApplication::applicationPid()));
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(data);
    editor->SetCPPosition(6);
    QTest::keyClick(editor->Internal(), Qt::Key_V, Qt::ControlModifier);
  }
  // Any position inside a paragraph will do, since the alignment belongs to the whole block.
  static bool Justified(TKXRichText* editor, int position) {
    return editor->Internal()->document()->findBlock(position).blockFormat().alignment() & Qt::AlignJustify;
  }
};

TEST_F(PasteTest, TextFromAnotherProgramTakesTheDefaultFontAndTheRestStays) {
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  PasteCourier(editor, false);
  EXPECT_EQ(editor->GetPlainText(), "První\r\nVloženýDruhý"_cp);
  TWPRichText& model = editor->Model();
  // The seven pasted letters occupy 6 to 12, so position 7 is inside them.
  EXPECT_EQ(model.GetFontName(AttrAt(*editor, 7).Font), "Arial");
  EXPECT_EQ(AttrAt(*editor, 7).Size, 18);
  // The paste came in centred; the reset makes its paragraph justified as well as changing the
  // font.
  EXPECT_TRUE(Justified(editor, 7));
  EXPECT_FALSE(Justified(editor, 1)) << "the paragraph before the paste keeps its alignment";
  EXPECT_TRUE(editor->Internal()->document()->firstBlock().blockFormat().alignment() & Qt::AlignHCenter);
}

TEST_F(PasteTest, FontsStayForTextOfThisProgramAndWhenTheResetIsOff) {
  struct Case {
    bool fromThisProgram;
    TKXResetFontInRTFMode mode;
    bool configured;
  };
  // Each case takes away one condition for the reset: the text is from this program, the editor's
  // mode forbids it, or the configuration is off while the mode is automatic. Any one of them is
  // enough to keep Courier New at 20 point.
  const Case cases[] = {{true, rfAutomatic, true}, {false, rfNever, true}, {false, rfAutomatic, false}};
  for (const Case& c : cases) {
    // Each case builds its own editor and form, so no text or format from the case before can
    // reach the checks.
    RichTextFixture fixture;
    TKXRichText* editor = fixture.Make("Text");
    editor->ResetFontInRTFMode = c.mode;
    Globals->ResetRichTextFont = c.configured;
    fixture.Show();
    RichTextFixture::Focus(editor);
    PasteCourier(editor, c.fromThisProgram);
    TWPRichText& model = editor->Model();
    EXPECT_EQ(model.GetFontName(AttrAt(*editor, 7).Font), "Courier New") << c.mode;
    EXPECT_EQ(AttrAt(*editor, 7).Size, 40) << c.mode;
  }
  Globals->ResetRichTextFont = true;
  // rfAllways resets even while the configuration says no.
  RichTextFixture fixture;
  TKXRichText* editor = fixture.Make("Text");
  editor->ResetFontInRTFMode = rfAllways;
  Globals->ResetRichTextFont = false;
  fixture.Show();
  RichTextFixture::Focus(editor);
  PasteCourier(editor, false);
  EXPECT_EQ(editor->Model().GetFontName(AttrAt(*editor, 7).Font), "Arial");
}

// Whatever the clipboard or a drop offers without text, the typed text stays as it is, the paste
// hooks hear of nothing, and the typing goes on.
TEST_F(PasteTest, AnOfferWithoutTextPastesNothingAndTheTypingGoesOn) {
  TKXRichText* editor = f.Make("Text");
  int pasted = 0;
  // The counter proves more than unchanged text would: a paste that raised the event and then
  // inserted nothing would also leave the text alone.
  editor->OnBeforePasteEvent = [&](TKXRichText*, bool&, TParagraph*) { ++pasted; };
  f.Show();
  RichTextFixture::Focus(editor);
  editor->SetCPPosition(0);
  QTest::keyClicks(editor->Internal(), "Popis ");
  const AnsiString typed = "Popis Původní text"_cp;
  struct Paste {
    const char* how;
    std::function<void()> run;
  } const pastes[] = {
      {"Ctrl+V", [&] { QTest::keyClick(editor->Internal(), Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", [&] { QTest::keyClick(editor->Internal(), Qt::Key_Insert, Qt::ShiftModifier); }},
      {"the menu", [&] { editor->PasteFromClipboard(); }},
  };
  for (const NoTextOffer& offer : NoTextOffers()) {
    for (const Paste& paste : pastes) {
      // The offer is put on the clipboard anew before each way of pasting, so no way depends on
      // what the one before left there.
      OfferOnClipboard(offer);
      paste.run();
      EXPECT_EQ(editor->GetPlainText(), typed) << offer.what << " by " << paste.how;
    }
    // An offer may yield no data object at all, which a clipboard test can use but a drop cannot,
    // so the drop is skipped for it.
    if (const std::unique_ptr<QMimeData> dropped{offer.make()}) {
      DropOn(editor->Internal()->viewport(), *dropped);
      EXPECT_EQ(editor->GetPlainText(), typed) << offer.what << " dropped";
    }
  }
  EXPECT_EQ(pasted, 0);
  EXPECT_EQ(editor->GetMStatus(), stEdited);
  // The caret must still stand behind "Popis " at position 6, so the new letters land between it
  // and the old text. A refused paste or drop that moved the caret would show up here.
  QTest::keyClicks(editor->Internal(), "dal");
  f.Leave();
  EXPECT_EQ(f.StoredPlain(), "Popis dalPůvodní text"_cp);
}

TEST_F(KXRichTextTest, SelectionHooksFireWhenASelectionStartsAndEnds) {
  TKXRichText* editor = f.Make("Text");
  std::vector<std::string> calls;
  editor->OnSelect = [&](TKXWinControl*) { calls.push_back("select"); };
  editor->OnUnselect = [&](TKXWinControl*) { calls.push_back("unselect"); };
  Globals->OnControlSelect = [&](QObject*) { calls.push_back("hook select"); };
  Globals->OnControlUnselect = [&](QObject*) { calls.push_back("hook unselect"); };
  f.Show();
  RichTextFixture::Focus(editor);
  editor->SetCPPosition(0);
  QTest::keyClick(editor->Internal(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(editor->Internal(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(editor->Internal(), Qt::Key_Right);
  Globals->OnControlSelect = nullptr;
  Globals->OnControlUnselect = nullptr;
  // Four calls for three keys: the first Shift+Right starts the selection, the second only extends
  // it and is silent, and the plain Right ends it. The global hook runs before the editor's own
  // event each time.
  EXPECT_EQ(calls, (std::vector<std::string>{"hook select", "select", "hook unselect", "unselect"}));
}

TEST_F(KXRichTextTest, TheSelectionAndTheWordAtTheCaretReadAsText) {
  TKXRichText* editor = f.Make("");
  editor->SetRtfText(RtfOf("Střecha domu\r\nKrov"_cp));
  // "domu" starts at 8, and 4 letters, one break and the 4 letters of "Krov" make the length 9,
  // although the text read back has 10 characters.
  editor->SetSelection(8, 9);
  EXPECT_EQ(editor->GetSelAsStr(), "domu\r\nKrov"_cp);
  // Position 2 is in the middle of the word, so the word is found by looking both ways from the
  // caret.
  editor->SetCPPosition(2);
  EXPECT_EQ(editor->GetCPWord(), "Střecha"_cp);
  editor->SetSelection(0, 7);
  editor->SetSelText("Stav");
  EXPECT_EQ(editor->GetPlainText(), "Stav domu\r\nKrov"_cp);
}

TEST_F(KXRichTextTest, LayoutModeAndSizeFollowTheirRules) {
  TKXRichText* editor = f.Make("Text");
  int layouts = 0;
  editor->OnSetLayoutMode = [&](TKXRichText*) { ++layouts; };
  editor->SetLayoutMode(wplayNormal);
  editor->SetLayoutMode(wplayPageGap);
  // Two calls raise one event: asking for the normal layout the editor already has is no change.
  EXPECT_EQ(layouts, 1);
  editor->Align = alTop;
  editor->SetWidth(50);
  editor->SetHeight(70);
  // An editor aligned to the top takes its width from the alignment, so SetWidth(50) has no effect
  // while the height stays free. The inner edit control has to follow that height.
  EXPECT_EQ(editor->width(), 300);
  EXPECT_EQ(editor->height(), 70);
  EXPECT_EQ(editor->Internal()->height(), 70);
}

// The page layouts show the text column of the page as it lies: turned to landscape, the
// column is as wide as the long side less the margins, and the page ends sooner.
TEST_F(KXRichTextTest, ALandscapePageIsShownTheWiderWayRound) {
  TKXRichText* editor = f.Make("Text");
  editor->SetLayoutMode(wplayPageGap);
  TWPPageSetup& page = editor->PageSetup();
  // There are 1440 twips to an inch, so at 96 dots per inch 1440 twips give 96 pixels. The
  // rounding must match the editor's for the exact comparisons below.
  const auto pixels = [&](int twips) { return int(std::lround(twips * editor->Internal()->logicalDpiX() / 1440.0)); };
  EXPECT_EQ(editor->Internal()->lineWrapColumnOrWidth(), pixels(page.PageWidth));
  const int portraitBreak = editor->PageBreakSpacing();
  // Landscape leaves PageWidth and PageHeight as they are; the editor swaps their roles when
  // Refresh lays the page out again. The wrap width then comes from PageHeight and the page break
  // from PageWidth less the top and bottom margins.
  page.Landscape = true;
  editor->Refresh();
  EXPECT_EQ(editor->Internal()->lineWrapColumnOrWidth(), pixels(page.PageHeight));
  EXPECT_LT(editor->PageBreakSpacing(), portraitBreak);
  EXPECT_EQ(editor->PageBreakSpacing(), pixels(page.PageWidth - page.TopMargin - page.BottomMargin));
}

TEST_F(KXRichTextTest, TheEditorIsDrawnWithItsText) {
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  editor->SetSelection(0, 7);
  // Bold, a raised digit and typographic quotes are put into one text so that a single picture
  // shows them together.
  QTest::keyClick(editor->Internal(), Qt::Key_B, Qt::ControlModifier);
  editor->SetCPPosition(12);
  QTest::keyClicks(editor->Internal(), " m2 \"x\"");
  SaveShot(f.form->grab(), "taxaro_editor_richtext.png");
  EXPECT_FALSE(f.form->grab().isNull());
}

}  // namespace
