/*
 * Follows zoom and colour commands from the main window's toolbar to the attached editor. The
 * plain tests check the number conversions alone: list position or typed text to zoom, picker
 * result to button image, image to editor call. The fixture tests run the same path through the
 * real window, first with an editor that records the calls as text, then with the rich text
 * control, whose document shows the effect. A colour button keeps its current choice as an image
 * number in its action's data, and a click applies that number.
 */
#include "WindowCommandsFixture.h"

#include "program/mainwindow/commands/ColourButtons.h"
#include "program/mainwindow/commands/ZoomScale.h"
#include "program/mainwindow/dialogs/ColourPicker.h"
#include "program/mainwindow/window/MainWindowEditor.h"
#include "program/mainwindow/window/RichTextEditor.h"
#include "framework/controls/menus/KXToolBar.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QToolButton>

#include <sstream>

namespace {

// Records what the main window asks of the attached editor.
class RecordingFormatting : public TEditorFormatting {
 public:
  void SetZoom(int percent) override { Record("zoom", percent); }
  void SetTextColour(int number) override { Record("text", number); }
  void SetHighlightColour(int number) override { Record("highlight", number); }
  void SetParagraphColour(int number) override { Record("paragraph", number); }
  void SetCellBorders(const CellBorderArguments& arguments) override {
    // The arguments are written as digits without separators, so "10000" means that the first is 1
    // and the other four are 0.
    std::ostringstream text;
    for (std::uint8_t argument : arguments) text << int(argument);
    calls.push_back("borders " + text.str());
  }
  void Record(const char* what, int value) { calls.push_back(std::string(what) + " " + std::to_string(value)); }

  std::vector<std::string> calls;
};

// Being a widget as well as an editor, it can be attached to the window and given the focus. The
// editor queries return neutral values, since the tests here look only at the recorded calls.
class FormattingEditor : public QLineEdit, public TMainWindowEditor, public RecordingFormatting {
 public:
  QWidget* EditorWidget() override { return this; }
  std::uint32_t GetContext() override { return 0; }
  AnsiString CurrentStyleName() override { return {}; }
  bool HasActiveParagraph() override { return false; }
  bool HasSelection() override { return false; }
  void ApplyStyleToCurPar(const AnsiString&) override {}
  void ApplyStyleAttrToCurSel(const AnsiString&) override {}
};

TEST(ZoomScaleTest, ListPositionsAndTypedValuesGiveTheZoom) {
  // The list falls by 10 per position: 150 - 10 * 5 = 100. Positions outside 0 to 10 give no zoom.
  EXPECT_EQ(ZoomOfPosition(0), 150);
  EXPECT_EQ(ZoomOfPosition(5), 100);
  EXPECT_EQ(ZoomOfPosition(10), 50);
  EXPECT_EQ(ZoomOfPosition(-1), std::nullopt);
  EXPECT_EQ(ZoomOfPosition(11), std::nullopt);
  EXPECT_EQ(ZoomEntryText(0), "150 %");
  EXPECT_EQ(ZoomEntryText(10), "50 %");
  // Typed text has to be a number from 20 to 500, both included. A leading space is accepted but a
  // percent sign is not, so the text of a list entry does not count as a typed value.
  const std::pair<const char*, std::optional<int>> typed[] = {
      {"20", 20}, {"500", 500}, {" 75", 75}, {"19", std::nullopt}, {"501", std::nullopt},
      {"abc", std::nullopt}, {"100 %", std::nullopt}, {"", std::nullopt}, {"-100", std::nullopt},
  };
  for (const auto& [text, zoom] : typed) EXPECT_EQ(TypedZoom(text), zoom) << text;
}

TEST(ColourButtonsTest, PickerResultsBecomeImagesAndImagesBecomeEditorCalls) {
  struct Case {
    ColourButton button;
    int mode;
    int result;
    std::optional<int> image;
    const char* call;  // what the click then asks of the editor
  };
  // A picker result is the clicked swatch's number plus 7, so results below 7 choose nothing. Each
  // button has its own range of images: font colours start at 0, paragraph colours at 15,
  // highlights at 30. Result 12 on the paragraph button is swatch 5, image 20, and the editor is
  // asked for colour 5 again. Border swatches already carry their image number: 52 - 7 = 45.
  const Case cases[] = {
      {ColourButton::FontColour, 0, 7, 0, "text 0"},
      {ColourButton::FontColour, 0, 21, 14, "text 14"},
      {ColourButton::ParagraphColour, 1, 12, 20, "paragraph 5"},
      {ColourButton::Highlight, 2, 13, 36, "highlight 6"},
      {ColourButton::Borders, 3, 52, 45, "borders 00010"},
      {ColourButton::Borders, 3, 53, 46, "borders 01000"},
      {ColourButton::Borders, 3, 54, 47, "borders 10000"},
      {ColourButton::Borders, 3, 55, 48, "borders 00100"},
      {ColourButton::Borders, 3, 56, 49, "borders 11111"},
      {ColourButton::Borders, 3, 57, 50, "borders 22222"},
      {ColourButton::Highlight, 2, 6, std::nullopt, nullptr},
      {ColourButton::FontColour, 0, 0, std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "result " << c.result);
    EXPECT_EQ(PickerModeOf(c.button), c.mode);
    EXPECT_EQ(ImageIndexOfPick(c.button, c.result), c.image);
    // Cases without an image have no expected call either, so there is nothing to apply or
    // compare.
    if (!c.image) continue;
    RecordingFormatting editor;
    ApplyColourButton(c.button, *c.image, editor);
    EXPECT_EQ(editor.calls, std::vector<std::string>{c.call});
  }
  RecordingFormatting editor;
  // 44 and 51 lie just outside the border images 45 to 50.
  for (int image : {44, 51, 0}) ApplyColourButton(ColourButton::Borders, image, editor);
  EXPECT_TRUE(editor.calls.empty()) << "other images set no borders";
}

class EditorZoomColoursTest : public WindowCommandsFixture {
 protected:
  // The enumerator's value is the index into the window's array, so the two orders have to agree.
  QAction* Button(ColourButton kind) const { return window->ColorButtons[std::size_t(kind)]; }
  FormattingEditor editor;
};

TEST_F(EditorZoomColoursTest, TheZoomBoxZoomsTheAttachedEditor) {
  ASSERT_EQ(window->ComboBox1->count(), 11);
  EXPECT_EQ(Utf8Of(window->ComboBox1->currentText()), "100 %");
  window->Editing().ComboBox1Change(0);
  EXPECT_TRUE(editor.calls.empty()) << "without an editor nothing happens";

  window->EnableEditorCommands(&editor);
  window->Editing().ComboBox1Change(0);
  window->Editing().ComboBox1Change(10);
  // Position -1 has no zoom, so it adds no third call.
  window->Editing().ComboBox1Change(-1);
  EXPECT_EQ(editor.calls, (std::vector<std::string>{"zoom 150", "zoom 50"}));

  editor.calls.clear();
  window->ComboBox1->showPopup();
  QAbstractItemView* list = window->ComboBox1->view();
  // Row 3 is 150 - 30 = 120 percent.
  list->setCurrentIndex(list->model()->index(3, 0));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(editor.calls, std::vector<std::string>{"zoom 120"}) << "a choice from the open list";
  window->ComboBox1->lineEdit()->setFocus();
  // 130 % is the text of a list entry. The count below stays at the one call made from the open
  // list.
  window->ComboBox1->setEditText("130 %");
  editor.setFocus();
  EXPECT_EQ(editor.calls.size(), 1u) << "leaving the box with an entry's text chooses nothing";

  editor.calls.clear();
  // Only 20 and 500 get through: 19 and 501 are just out of range, and the last two are not plain
  // numbers.
  for (const char* typed : {"20", "19", "500", "501", "sto", "100 %"}) {
    window->ComboBox1->lineEdit()->clear();
    window->ComboBox1->lineEdit()->setFocus();
    QTest::keyClicks(window->ComboBox1->lineEdit(), typed);
    QTest::keyClick(window->ComboBox1->lineEdit(), Qt::Key_Return);
  }
  EXPECT_EQ(editor.calls, (std::vector<std::string>{"zoom 20", "zoom 500"}));
  EXPECT_EQ(window->ComboBox1->count(), 11) << "typed values are not added to the list";
  // After Return the whole text is selected, so the next typing replaces it.
  EXPECT_EQ(window->ComboBox1->lineEdit()->selectedText(), window->ComboBox1->currentText());
}

TEST_F(EditorZoomColoursTest, APickedSwatchBecomesTheButtonsChoiceAndIsApplied) {
  window->EnableEditorCommands(&editor);
  struct Case {
    ColourButton kind;
    int tag;  // the swatch clicked; -1 closes the picker without a choice
    int image;
    const char* call;
    const char* caption;
  };
  const Case cases[] = {
      {ColourButton::FontColour, 1, 1, "text 1", "Barva písma"},
      {ColourButton::ParagraphColour, 4, 19, "paragraph 4", "Barva odstavce"},
      {ColourButton::Highlight, 6, 36, "highlight 6", "Barva zvýraznění"},
      {ColourButton::Borders, 50, 50, "borders 22222", "Obrysy"},
      {ColourButton::Highlight, -1, 36, nullptr, "Barva zvýraznění"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    editor.calls.clear();
    QAction* button = Button(c.kind);
    // -100 is no case's expected image, so a match below proves that the pick was stored. The case
    // that closes the picker starts from its expected image instead, which has to survive.
    button->setData(c.tag < 0 ? c.image : -100);
    std::string caption;
    // Has to be set up before the drop-down is called, because that call returns only once the
    // picker is closed. For the same reason the lambda may refer to the loop's locals.
    WhenModalOpens([&caption, &c](QWidget* shown) {
      auto* picker = qobject_cast<TToolWin*>(shown);
      ASSERT_NE(picker, nullptr);
      caption = Utf8Of(picker->windowTitle());
      if (c.tag < 0)
        picker->reject();
      else
        picker->Button(c.tag)->click();
    });
    window->Editing().ColourButtonDropDown(button);
    EXPECT_EQ(caption, c.caption);
    // Swatch 4 on the paragraph button is stored as image 19, that is 4 + 15. The border swatch 50
    // is stored unchanged.
    EXPECT_EQ(button->data().toInt(), c.image);
    EXPECT_EQ(editor.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
  }
  Keep(*window->KXToolBar2, "colour-buttons");

  editor.calls.clear();
  Button(ColourButton::FontColour)->trigger();
  EXPECT_EQ(editor.calls, std::vector<std::string>{"text 1"}) << "the button's click applies its current choice";
  window->DisableEditorCommands(&editor);
  // Detaching may leave the action disabled, and a disabled action ignores trigger. Enabling it
  // makes sure that the click reaches the handler, which then has to cope with no editor.
  Button(ColourButton::FontColour)->setEnabled(true);
  Button(ColourButton::FontColour)->trigger();
  EXPECT_EQ(editor.calls.size(), 1u) << "without an editor the click does nothing";
}

TEST_F(EditorZoomColoursTest, TheRichTextControlTakesTheZoomColoursAndCellBorders) {
  TKXRichText richText(window.get());
  richText.show();
  TKXRichText_Internal& inner = *richText.Internal();
  inner.setPlainText("první odstavec");
  TMainWindowEditor* attached = MainWindowEditorOf(&richText);
  ASSERT_NE(attached, nullptr);
  window->EnableEditorCommands(attached);

  window->Editing().ComboBox1Change(1);
  EXPECT_EQ(richText.Zooming(), 140);

  QTextCursor cursor = inner.textCursor();
  cursor.setPosition(0);
  // Selects the first six characters, "první ", so that text beyond the selection is left for
  // comparison.
  cursor.setPosition(6, QTextCursor::KeepAnchor);
  inner.setTextCursor(cursor);
  Button(ColourButton::FontColour)->setData(5);
  Button(ColourButton::FontColour)->trigger();
  Button(ColourButton::Highlight)->setData(36);
  Button(ColourButton::Highlight)->trigger();
  // Image 29 is paragraph colour 14, as 29 - 15, and the 36 above is highlight colour 6, as 36 -
  // 30.
  Button(ColourButton::ParagraphColour)->setData(29);
  Button(ColourButton::ParagraphColour)->trigger();
  QTextCursor probe(inner.document());
  // A cursor reports the format of the character before it, here the third one, inside the
  // selection. Position 10 falls in the second word.
  probe.setPosition(3);
  EXPECT_EQ(probe.charFormat().foreground().color(), TToolWin::SwatchColour(5));
  EXPECT_EQ(probe.charFormat().background().color(), TToolWin::SwatchColour(6));
  probe.setPosition(10);
  EXPECT_NE(probe.charFormat().foreground().color(), TToolWin::SwatchColour(5)) << "only the selection";
  EXPECT_EQ(probe.block().blockFormat().background().color(), TToolWin::SwatchColour(14));

  QTextCursor end = inner.textCursor();
  end.movePosition(QTextCursor::End);
  QTextTable* table = end.insertTable(2, 2);
  // The table was inserted through a copy of the cursor, so the control's own cursor has to be
  // moved into the cell whose borders are to change.
  inner.setTextCursor(table->cellAt(0, 0).firstCursorPosition());
  // Image 47 sends "10000": the first argument is the left line, 1 draws it and 0 leaves a line
  // alone. That is why the top line has no style property at all afterwards, rather than an empty
  // one.
  Button(ColourButton::Borders)->setData(47);
  Button(ColourButton::Borders)->trigger();
  QTextTableCellFormat cell = table->cellAt(0, 0).format().toTableCellFormat();
  EXPECT_EQ(cell.leftBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
  EXPECT_FALSE(cell.hasProperty(QTextFormat::TableCellTopBorderStyle)) << "the other lines stay as they were";
  Button(ColourButton::Borders)->setData(50);
  Button(ColourButton::Borders)->trigger();
  // The format is a copy, so it has to be read again after each change.
  cell = table->cellAt(0, 0).format().toTableCellFormat();
  // Image 50 sends 2 for each argument, which sets the style to none even on lines that were never
  // drawn.
  for (QTextFrameFormat::BorderStyle style :
       {cell.leftBorderStyle(), cell.topBorderStyle(), cell.rightBorderStyle(), cell.bottomBorderStyle()})
    EXPECT_EQ(style, QTextFrameFormat::BorderStyle_None);
  EXPECT_FALSE(table->cellAt(1, 1).format().toTableCellFormat().hasProperty(QTextFormat::TableCellLeftBorderStyle));
  // The control is local to this test while the window belongs to the fixture, so the editor is
  // detached before the control is destroyed.
  window->DisableEditorCommands(attached);
}

}  // namespace
