/*
 * Drives the main window's editing and tool commands through a real TFMainWindow, with a separate
 * form that holds a rich-text editor and two plain edits. A command that opens a modal window
 * blocks until the window closes, so the action on that window is queued through WhenModal before
 * the command runs. What the program shows or asks for ends up in the fixture: messages in
 * `messages`, file dialogs in `requests`, stored snippets in `stack`. The editor is not attached
 * by the setup; the commands reach it only after AttachEditor or OnControlEdited. The tests at the
 * end check the scaling of inserted pictures as a plain function, without a window.
 */
#include "program/mainwindow/commands/PictureFit.h"
#include "program/mainwindow/dialogs/CalendarForm.h"
#include "program/mainwindow/dialogs/FindReplaceDialog.h"
#include "program/mainwindow/dialogs/SymbolDialog.h"
#include "program/mainwindow/window/FileDialogs.h"
#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "program/mainwindow/window/ProgramTextStack.h"
#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "core/system/ProgramFolders.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/editor/dialogs/MBulletDlg.h"
#include "framework/document/KXConfig.h"
#include "services/maps/forms/LexikonForm.h"
#include "services/market/forms/DBPorovTrhSearch.h"
#include "services/market/forms/DpnSearchPanel.h"
#include "services/market/store/DataModuleDPN.h"
#include "appraisal/methods/cost/forms/EditorVybaveniWindow.h"
#include "appraisal/methods/cost/forms/RTS.h"
#include "services/protocols/forms/ZnaleckyDenikForm.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/speller/Speller.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/model/WPObject.h"
#include "platform/wp/model/WPTextHeader.h"
#include "platform/wp/text/WPRichText.h"
#include "report/forms/texts/Zasobnik.h"
#include "report/forms/texts/ZasobnikEdit.h"
#include "report/texts/MemoryTextStack.h"
#include "tests/support/MessageSink.h"
#include "tests/support/PriceCatalogueWriter.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedHook.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QAbstractButton>
#include <QTabWidget>
#include <QTextList>
#include <QPushButton>
#include <QTest>
#include <QTextLength>
#include <QTextTableFormat>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Command = void (TEditingCommands::*)();

// Runs the action on the modal window that the next command opens.
void WhenModal(std::function<void(QWidget&)> action) {
  // Must be called before the command: the command does not return while its modal window is open,
  // and the zero timer fires in the event loop that runs meanwhile. The action has to close the
  // window, or the command never comes back.
  QTimer::singleShot(0, [action] {
    QWidget* modal = QApplication::activeModalWidget();
    // A failed ASSERT leaves only this lambda; the test itself goes on after the command.
    ASSERT_NE(modal, nullptr);
    action(*modal);
  });
}

// Ends a modal window without accepting it. A dialog is rejected, so the command sees the same
// result as from a cancel; another kind of window is simply closed. It can be passed straight to
// WhenModal or called at the end of a longer action.
void CloseModal(QWidget& modal) {
  if (auto* dialog = qobject_cast<QDialog*>(&modal))
    dialog->reject();
  else
    modal.close();
}

// Builds the stream by letting a temporary editor save itself, so the bytes have the form that the
// editor writes. Saving leaves the position at the end, hence the return to 0: a reader would
// otherwise find nothing.
std::unique_ptr<TMemoryStream> RichTextStream(const char* text) {
  TKXRichText editor;
  editor.InsertTextAtCP(text);
  auto stream = std::make_unique<TMemoryStream>();
  editor.SaveToStream(*stream);
  stream->SetPosition(0);
  return stream;
}

// The main window with a form that holds a rich-text editor of context 700 with "Dobrý den"
// and a string and a number edit; the program's text stack is one in memory.
class MainWindowEditingCommandsTest : public testing::Test {
 protected:
  // Options and the file dialog runner are set before the window is made, and the program is
  // initialised once the window exists. The form comes last. Nothing here attaches the editor, so
  // a test that needs it attached has to say so.
  void SetUp() override {
    // TMPDIR already points to this folder through the member `tmp`, but the variable alone does
    // not create it.
    std::filesystem::create_directories(dir.File("tmp"));
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    // Stands in for the file dialog. The request is recorded before Chosen is filled in, so
    // `requests` holds what the command asked for and not the reply. An empty `answer` acts as a
    // cancelled dialog.
    previousRunner = SetFileDialogRunner([this](FileDialogRequest& request) {
      requests.push_back(request);
      if (answer.empty()) return false;
      request.Chosen = QString::fromStdString(answer);
      return true;
    });
    InitGlobalStyles();
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
    window->show();
    ZasobnikTextu = &stack;

    form = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(form.get());
    editor = new TKXRichText(form.get());
    // The context under which the editor's snippets are stored and offered: copying to the stack
    // yields an item with context 700, and an item with 701 does not switch the insert command on.
    editor->OnGetContext = [](TKXRichText*, std::uint16_t& context) { context = 700; };
    stringEdit = new TKXStringEdit(form.get());
    numberEdit = new TKXDoubleEdit(form.get());
    for (QWidget* control : std::initializer_list<QWidget*>{editor, stringEdit, numberEdit}) layout->addWidget(control);
    form->show();
    // The tests count on these nine characters: "Dobrý" is at 0 to 4, the space at 5 and "den" at
    // 6 to 8, so SetSelection(6, 3) selects "den".
    editor->InsertTextAtCP("Dobrý den"_cp);
  }

  // The form goes first, and with it the three edits it owns, then the window. The runner must be
  // put back here because the installed one captures `this`. The members, among them the text
  // stack and the temporary folder, are destroyed only after this method and so outlast the
  // window.
  void TearDown() override {
    FreeTextStack();
    form.reset();
    window.reset();
    SetFileDialogRunner(previousRunner);
    FreeOptions();
  }

  // The editor enters edit: the main window attaches it.
  void AttachEditor() { window->OnControlEdited(editor); }

  // Stores a snippet directly, without the picker. Size is read while the item still owns the
  // stream, since the item is then moved into the stack.
  void AddToStack(const char* name, std::uint16_t context, const char* text) {
    TPolozkaZasobniku item;
    item.Name = name;
    item.Context = context;
    item.Text = RichTextStream(text);
    item.Size = std::uint32_t(item.Text->GetSize());
    stack.AddItem(std::move(item));
  }

  // Finds a menu or toolbar action by its exact text, ampersand and double spaces included:
  // "Kalkulačka" and "&Kalkulačka" are different searches. The first match wins; without one the
  // result is null.
  QAction* Item(const char* caption) const {
    for (QAction* action : window->findChildren<QAction*>())
      if (action->text() == AnsiToQString(caption)) return action;
    return nullptr;
  }

  // Has to stay ahead of the four variables below, whose paths are built from it. Members are
  // initialised in the order of declaration and destroyed in reverse, so the folder also outlasts
  // them.
  TempDir dir;
  ScopedEnv tmp{"TMPDIR", dir.File("tmp")};
  ScopedEnv state{"XDG_STATE_HOME", dir.File("state")};
  ScopedEnv data{"XDG_DATA_HOME", dir.File("data")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("config")};
  MessageSink messages;
  TMemoryTextStack stack;
  // Copies of the file dialog requests in the order in which they came, taken before an answer was
  // filled in.
  std::vector<FileDialogRequest> requests;
  // The path that the next file dialog returns; empty means that the user cancels.
  std::string answer;
  FileDialogRunner previousRunner;
  std::unique_ptr<TFMainWindow> window;
  std::unique_ptr<QWidget> form;
  // The three edits belong to `form` as its Qt children. These pointers do not own them and are no
  // longer valid once the form is reset.
  TKXRichText* editor = nullptr;
  TKXStringEdit* stringEdit = nullptr;
  TKXDoubleEdit* numberEdit = nullptr;
};

// Runs on the state that SetUp leaves, where the editor exists and has text but was never
// announced to the window.
TEST_F(MainWindowEditingCommandsTest, WithoutAnAttachedEditorTheEditorCommandsDoNothing) {
  const Command commands[] = {
      &TEditingCommands::BCutzClick,          &TEditingCommands::BCopyzClick,           &TEditingCommands::BPastezClick,
      &TEditingCommands::UndoClick,           &TEditingCommands::RedoClick,             &TEditingCommands::MFindClick,
      &TEditingCommands::MFindNextClick,      &TEditingCommands::MReplaceClick,         &TEditingCommands::InsertPicClick,
      &TEditingCommands::Insert,              &TEditingCommands::FontClick,             &TEditingCommands::StrankaClick,
      &TEditingCommands::ParagraphClick,      &TEditingCommands::NumberingClick,        &TEditingCommands::BordersClick,
      &TEditingCommands::TabelatorsClick,     &TEditingCommands::TablesClick,           &TEditingCommands::TableSplitCellsClick,
      &TEditingCommands::TableCombineCellsClick, &TEditingCommands::TableInsertRowClick, &TEditingCommands::TableSelectRowClick,
      &TEditingCommands::TableDeleteRowClick, &TEditingCommands::TableInsertColumnClick, &TEditingCommands::TableSelectColumnClick,
      &TEditingCommands::TableDeleteColumnClick, &TEditingCommands::BCutClick,          &TEditingCommands::BCopyClick,
      &TEditingCommands::BPasteClick,
  };
  // No action is queued for a modal window, so a command that opened one would block here instead
  // of failing an expectation.
  for (Command command : commands) (window->Editing().*command)();
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_TRUE(requests.empty());
  // The find dialog is not even created, which is more than it being hidden.
  EXPECT_EQ(window->Editing().FindDialog(), nullptr);
  EXPECT_TRUE(window->findChildren<TFZasobnik*>().empty());
  EXPECT_EQ(editor->GetPlainText(), "Dobrý den"_cp);
}

TEST_F(MainWindowEditingCommandsTest, ClipboardCommandsWorkOnWhicheverControlHasTheFocus) {
  stringEdit->SetText("Praha");
  // SetActive makes the edit the active one and OnControlActivated tells the window about it. The
  // test selects nothing itself, yet the copy brings the whole text.
  stringEdit->SetActive();
  window->OnControlActivated(stringEdit);
  window->Editing().BCopyClick();
  EXPECT_EQ(QApplication::clipboard()->text(), "Praha");

  // From here the same commands have to act on the rich text, though the plain edit was the target
  // a moment ago.
  window->OnControlEdited(editor);
  editor->SetCPPosition(0);
  window->Editing().BPasteClick();
  EXPECT_EQ(editor->GetPlainText(), "PrahaDobrý den"_cp);

  // The five characters just pasted, "Praha", so cutting them leaves the text as it was at the
  // start.
  editor->SetSelection(0, 5);
  window->Editing().BCutClick();
  EXPECT_EQ(editor->GetPlainText(), "Dobrý den"_cp);
  EXPECT_EQ(QApplication::clipboard()->text(), "Praha");
}

// Goes through copy, paste and cut in one run, each step building on the stack and the text that
// the step before left.
TEST_F(MainWindowEditingCommandsTest, TextStackCommandsStoreAndInsertThroughThePicker) {
  AttachEditor();
  editor->SetSelection(6, 3);
  // For storing, the picker shows Panel3 and takes a name for the snippet; for inserting, below,
  // the panel is hidden and an item is chosen from the list.
  WhenModal([](QWidget& modal) {
    auto& picker = dynamic_cast<TFZasobnik&>(modal);
    EXPECT_TRUE(picker.Panel3->isVisible());
    picker.KXStringEdit1->setText("Den");
    QTest::mouseClick(picker.KXButton2, Qt::LeftButton);
  });
  window->Editing().BCopyzClick();
  ASSERT_EQ(stack.Count(), 1);
  // The context comes from the editor's OnGetContext and not from the picker.
  EXPECT_EQ(stack.GetItem(0).Context, 700);
  EXPECT_EQ(editor->GetPlainText(), "Dobrý den"_cp);

  editor->SetCPPosition(0);
  WhenModal([](QWidget& modal) {
    auto& picker = dynamic_cast<TFZasobnik&>(modal);
    EXPECT_FALSE(picker.Panel3->isVisible());
    ASSERT_EQ(picker.KXListBox2->count(), 1);
    // Calls the list's handler directly with its only item. That inserts the text and also ends
    // the modal picker, otherwise BPastezClick would not return.
    picker.KXListBoxSelected(picker.KXListBox2->item(0));
  });
  window->Editing().BPastezClick();
  EXPECT_EQ(editor->GetPlainText(), "denDobrý den"_cp);

  // Cutting shows the picker without waiting and takes the stored text out.
  editor->SetSelection(0, 3);
  // No WhenModal here: this picker is not modal, so the command returns while it is still open and
  // the test works on it afterwards.
  window->Editing().BCutzClick();
  const QList<TFZasobnik*> pickers = window->findChildren<TFZasobnik*>();
  // Exactly one, so the two pickers used before are no longer children of the window.
  ASSERT_EQ(pickers.size(), 1);
  EXPECT_FALSE(pickers[0]->isModal());
  pickers[0]->KXStringEdit1->setText("Den2");
  // The stored snippet is the selected "den" at the start. The stack grows from one item to two,
  // and "denDobrý den" becomes "Dobrý den" again.
  QTest::mouseClick(pickers[0]->KXButton1, Qt::LeftButton);
  EXPECT_EQ(stack.Count(), 2);
  EXPECT_EQ(editor->GetPlainText(), "Dobrý den"_cp);
}

// "Vložit ze zásobníku" is offered as soon as the picker stored the first snippet, not only
// when the editor is entered again.
TEST_F(MainWindowEditingCommandsTest, InsertFromTheStackIsOfferedOnceThePickerStoredAnItem) {
  AttachEditor();
  // The stack is empty when the editor is attached, so the insert command starts switched off.
  // Without this check the test could pass with a command that was on all the time.
  ASSERT_FALSE(window->MStackPaste->isEnabled());
  editor->SetSelection(6, 3);
  WhenModal([](QWidget& modal) {
    auto& picker = dynamic_cast<TFZasobnik&>(modal);
    picker.KXStringEdit1->setText("Den");
    QTest::mouseClick(picker.KXButton2, Qt::LeftButton);
  });
  window->Editing().BCopyzClick();
  ASSERT_EQ(stack.Count(), 1);
  // Checked with no second AttachEditor in between, so storing itself has to refresh both the menu
  // item and the button.
  EXPECT_TRUE(window->MStackPaste->isEnabled());
  EXPECT_TRUE(window->BStackPaste->isEnabled());
}

// The text-stack commands work on the rich text being edited: leaving it for a plain edit
// switches them off, entering it again on.
TEST_F(MainWindowEditingCommandsTest, TextStackCommandsAreOfferedOnlyWhileARichTextIsEdited) {
  // The item has to be there before the editor is attached, otherwise the two insert commands in
  // the list would be off for lack of a text.
  AddToStack("Den", 700, "den");
  AttachEditor();
  for (QAction* command : {window->MStackCut, window->MStackCopy, window->BStackCut, window->BStackCopy,
                           window->MStackPaste, window->BStackPaste})
    EXPECT_TRUE(command->isEnabled()) << command->text().toStdString();
  // Activating a plain edit is enough to switch all six off, even though the stack still has an
  // item for context 700.
  stringEdit->SetActive();
  window->OnControlActivated(stringEdit);
  for (QAction* command : {window->MStackCut, window->MStackCopy, window->BStackCut, window->BStackCopy,
                           window->MStackPaste, window->BStackPaste})
    EXPECT_FALSE(command->isEnabled()) << command->text().toStdString();
  AttachEditor();
  EXPECT_TRUE(window->MStackCopy->isEnabled());
  EXPECT_TRUE(window->MStackPaste->isEnabled());
}

// Cut and copy follow a selection in the rich text however it was made: by the mouse, a double
// click, Ctrl+A, or standing there when the editor is entered.
TEST_F(MainWindowEditingCommandsTest, CutAndCopyAreOfferedWhileRichTextIsSelected) {
  form->activateWindow();
  // The keys and the double click below are sent to the inner text widget, which has the focus
  // only while its window is active. The wait comes first for that reason.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  editor->Internal()->setFocus();
  QApplication::processEvents();
  AttachEditor();
  // Attached with the caret only, so there is nothing to cut yet. The expectations after Ctrl+A
  // then show a change.
  EXPECT_FALSE(window->MCut->isEnabled());
  QTest::keyClick(editor->Internal(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_GT(editor->SelLength(), 0);
  EXPECT_TRUE(window->MCut->isEnabled());
  EXPECT_TRUE(window->MCopy->isEnabled());
  EXPECT_TRUE(window->BCopy->isEnabled());
  // Placing the caret drops the selection, which has to switch the command off again before the
  // double click is tried.
  editor->SetCPPosition(0);
  EXPECT_FALSE(window->MCopy->isEnabled());
  const QRect word = editor->Internal()->cursorRect();
  // The caret is at position 0, so its rectangle lies at the left edge of "Dobrý". Four pixels to
  // the right the click falls inside the word.
  QTest::mouseDClick(editor->Internal()->viewport(), Qt::LeftButton, {}, word.center() + QPoint(4, 0));
  EXPECT_GT(editor->SelLength(), 0);
  EXPECT_TRUE(window->MCopy->isEnabled()) << "a word selected by a double click";
  // Attached again with the word still selected: no selection change follows, so the state has to
  // be read on entry.
  AttachEditor();
  EXPECT_TRUE(window->MCut->isEnabled()) << "entered with its text selected";
}

// "Kontrola pravopisu" (F7) goes from word to word the speller does not know, round to the
// start, and says when there is none or when no text is being edited.
TEST_F(MainWindowEditingCommandsTest, SpellCheckSelectsEachMisspelledWordInTurn) {
  // A small speller that rejects two words only, so the stops do not depend on a dictionary.
  editor->OnSpellCheckWord = [](TKXRichText*, const AnsiString& word, TSpellCheckResult& result) {
    if (word == "chiba" || word == "chibka") result.Include(TSpellCheckFlag::spMisSpelled);
  };
  editor->SetRtfText("{\\rtf1 Dobrý den chiba a chibka}"_cp);
  // The editor has text with errors but is not attached, so the command must answer with a message
  // and select nothing.
  window->Editing().SpellCheck();
  ASSERT_EQ(messages.Shown().size(), 1u) << "no editor attached";
  EXPECT_NE(messages.Shown()[0].text.find("textovém editoru"_cp), std::string::npos);

  AttachEditor();
  editor->SetCPPosition(0);
  // A disabled QAction ignores trigger(), so the item is enabled by hand.
  window->Kontrolapravopisu1->setEnabled(true);
  EXPECT_EQ(window->Kontrolapravopisu1->shortcut(), QKeySequence(Qt::Key_F7));
  window->Kontrolapravopisu1->trigger();
  // In "Dobrý den chiba a chibka" the first unknown word starts at 10 and has 5 letters. The
  // second starts at 18 and has 6.
  EXPECT_EQ(editor->SelStart(), 10);
  EXPECT_EQ(editor->SelLength(), 5);
  window->Editing().SpellCheck();
  EXPECT_EQ(editor->SelStart(), 18);
  EXPECT_EQ(editor->SelLength(), 6);
  // The search continues behind "chibka", reaches the end and comes round to 10. No message
  // appears on the way: the count stays at the one from the call without an editor.
  window->Editing().SpellCheck();
  EXPECT_EQ(editor->SelStart(), 10) << "round to the start";
  EXPECT_EQ(messages.Shown().size(), 1u);

  editor->SetRtfText("{\\rtf1 Dobrý den}"_cp);
  window->Editing().SpellCheck();
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text, "Kontrola pravopisu je dokončena. V textu nejsou žádná chybně napsaná slova."_cp);
}

TEST_F(MainWindowEditingCommandsTest, InsertFromTheStackIsOfferedWhenTheEditorsContextOrTheGlobalStackHasText) {
  struct Case {
    std::vector<std::uint16_t> contexts;
    bool offered;
  };
  // An empty stack and an item of another context offer nothing. Context 700 is the editor's own,
  // and 0 counts for every editor.
  const Case cases[] = {{{}, false}, {{701}, false}, {{700}, true}, {{0}, true}};
  for (const Case& c : cases) {
    TMemoryTextStack local;
    for (std::uint16_t context : c.contexts) {
      TPolozkaZasobniku item;
      // The items get a context and no text, which is enough for the offer.
      item.Context = context;
      local.AddItem(std::move(item));
    }
    // The local stack ends with each round, so the pointer is set anew before every AttachEditor
    // and to null after the loop.
    ZasobnikTextu = &local;
    // Attaching is what makes the window look at the new stack; changing the pointer alone tells
    // it nothing.
    AttachEditor();
    EXPECT_EQ(window->MStackPaste->isEnabled(), c.offered) << c.contexts.size();
    EXPECT_EQ(window->BStackPaste->isEnabled(), c.offered);
    EXPECT_TRUE(window->MStackCopy->isEnabled());
  }
  // Without any stack, attaching still works and the insert command is off.
  ZasobnikTextu = nullptr;
  AttachEditor();
  EXPECT_FALSE(window->MStackPaste->isEnabled());
}

TEST_F(MainWindowEditingCommandsTest, UndoRedoAndTheMenuItemsReachTheAttachedEditor) {
  AttachEditor();
  editor->SetCPPosition(0);
  // Types through the cursor of the inner widget, which makes an undo step of its own. The undo
  // below takes back "Ahoj. " alone and not the text that SetUp inserted.
  editor->Internal()->textCursor().insertText("Ahoj. ");
  window->MUndo->trigger();
  EXPECT_EQ(editor->GetPlainText(), "Dobrý den"_cp);
  window->BRedo->trigger();
  EXPECT_EQ(editor->GetPlainText(), "Ahoj. Dobrý den"_cp);
}

TEST_F(MainWindowEditingCommandsTest, FindAndReplaceWorkOnTheEditorsText) {
  // "den" stands at 0 and at 13. "dnem" and "dni" do not contain it, so there are exactly two
  // matches.
  editor->SetRtfText("{\\rtf1 den za dnem, den po dni}");
  AttachEditor();
  editor->SetCPPosition(0);
  window->MFind->trigger();
  TFFindReplace* dialog = window->Editing().FindDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->ReplaceEdit->isVisible());
  dialog->FindEdit->setText("den");
  // With the caret at 0 the first match is the one at the caret, not the next one.
  EXPECT_TRUE(dialog->FindNext());
  EXPECT_EQ(editor->SelStart(), 0);
  // Searching on uses the text left in the dialog: from the match at 0 it goes to 13, then round
  // to 0.
  window->Editing().MFindNextClick();
  EXPECT_EQ(editor->SelStart(), 13);
  // The search goes round to the start.
  window->Editing().MFindNextClick();
  EXPECT_EQ(editor->SelStart(), 0);

  dialog->FindEdit->setText("noc");
  // A text that occurs nowhere ends with false and a single message, even though the search goes
  // round.
  EXPECT_FALSE(dialog->FindNext());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Hledaný text nebyl nalezen."_cp);

  window->Editing().MReplaceClick();
  // The replace command reuses the dialog that the find command made and now shows the field for
  // the new text.
  EXPECT_TRUE(dialog->ReplaceEdit->isVisible());
  dialog->FindEdit->setText("den");
  dialog->ReplaceEdit->setText("noc");
  // The result is the number of replacements.
  EXPECT_EQ(dialog->ReplaceAll(), 2);
  EXPECT_EQ(editor->GetPlainText(), "noc za dnem, noc po dni");
}

// A replacement takes the format of the text it replaces, not of the character before it, and
// "Nahradit vše" is taken back by one "Zpět".
TEST_F(MainWindowEditingCommandsTest, ReplaceAllKeepsTheReplacedTextsFormatAndIsOneUndoStep) {
  // The plain text is "m2den a den a den" with matches at 2, 8 and 14. The first follows a raised
  // 2 and the second is bold, so a format taken from the wrong neighbour would show.
  editor->SetRtfText("{\\rtf1 m{\\super 2}den a {\\b den} a den}");
  AttachEditor();
  window->Editing().MReplaceClick();
  TFFindReplace* dialog = window->Editing().FindDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->FindEdit->setText("den");
  dialog->ReplaceEdit->setText("noc");
  dialog->ReplaceAllButton->click();
  ASSERT_EQ(editor->GetPlainText(), "m2noc a noc a noc");
  struct Replaced {
    int at;
    bool raised;
    bool bold;
  };
  for (const Replaced& c : {Replaced{2, false, false}, Replaced{8, false, true}, Replaced{14, false, false}}) {
    SCOPED_TRACE(c.at);
    // charFormat() describes the character before the cursor, so the positions at + 1 to at + 3
    // cover the three letters of the replacement. For the match at 2 these are 3, 4 and 5;
    // position 2 would read the raised 2.
    for (int inside = 1; inside <= 3; ++inside) {
      QTextCursor probe(editor->Internal()->document());
      probe.setPosition(c.at + inside);
      const QTextCharFormat format = probe.charFormat();
      EXPECT_EQ(format.verticalAlignment() == QTextCharFormat::AlignSuperScript, c.raised);
      EXPECT_EQ(format.fontWeight() >= QFont::Bold, c.bold);
    }
  }
  // One undo has to bring back all three matches.
  window->MUndo->trigger();
  EXPECT_EQ(editor->GetPlainText(), "m2den a den a den");

  // One replacement keeps the format the same way.
  editor->SetCPPosition(0);
  dialog->FindEdit->setText("den");
  ASSERT_TRUE(dialog->FindNext());
  dialog->ReplaceButton->click();
  EXPECT_EQ(editor->GetPlainText(), "m2noc a den a den");
  QTextCursor probe(editor->Internal()->document());
  // Position 3 reads the first replaced letter, the one directly behind the raised 2.
  probe.setPosition(3);
  EXPECT_NE(probe.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

// Right after "Nahradit vše" the keys are the text's: Ctrl+Z takes the replacements back at
// once, and what is typed after them is a step of its own.
TEST_F(MainWindowEditingCommandsTest, ReplaceAllIsItsOwnUndoStepBeforeAndAfterTyping) {
  editor->SetRtfText("{\\rtf1 den a den}");
  AttachEditor();
  window->Editing().MReplaceClick();
  TFFindReplace* dialog = window->Editing().FindDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->FindEdit->setText("den");
  dialog->ReplaceEdit->setText("noc");

  dialog->ReplaceAllButton->click();
  ASSERT_EQ(editor->GetPlainText(), "noc a noc");
  // The click went to the dialog's button, so the focus has to come back to the text by itself.
  // The Ctrl+Z below is meant for the text and not for the dialog.
  ASSERT_EQ(editor->window()->focusWidget(), editor->Internal()) << "the text has the keys again";
  QTest::keyClick(editor->Internal(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor->GetPlainText(), "den a den");

  // The dialog still holds both texts, so the same replacement can be repeated after the undo.
  dialog->ReplaceAllButton->click();
  ASSERT_EQ(editor->GetPlainText(), "noc a noc");
  // The caret goes to the very end, directly behind replaced text, where typing could most easily
  // be merged into the replacement's undo step.
  QTextCursor end = editor->Internal()->textCursor();
  end.movePosition(QTextCursor::End);
  editor->Internal()->setTextCursor(end);
  QTest::keyClicks(editor->Internal(), "ni");
  ASSERT_EQ(editor->GetPlainText(), "noc a nocni");
  window->Editing().UndoClick();
  EXPECT_EQ(editor->GetPlainText(), "noc a noc") << "the typing alone is taken back";
  // The second undo then takes back both replacements together.
  window->Editing().UndoClick();
  EXPECT_EQ(editor->GetPlainText(), "den a den");
}

TEST_F(MainWindowEditingCommandsTest, PicturesOfTheKitsFormatsAreInsertedAtTheCaret) {
  struct Case {
    const char* file;
    const char* format;  // the picture written; null: nothing is inserted
  };
  // The extension is matched without regard to case, as "obr.JPG" shows. PNG and TIF names are
  // refused.
  const Case cases[] = {
      {"obr.bmp", "bmp"}, {"obr.JPG", "jpeg"}, {"obr.jpeg", "jpeg"}, {"obr.png", nullptr}, {"obr.tif", nullptr},
  };
  AttachEditor();
  int pictures = 0;
  for (const Case& c : cases) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    const std::string path = dir.File(c.file);
    // The refused names also get a readable picture, written as PNG, so a refusal cannot come from
    // an absent or broken file.
    ASSERT_TRUE(image.save(QString::fromStdString(path), c.format ? c.format : "png"));
    answer = path;
    editor->SetCPPosition(0);
    window->Editing().InsertPicClick();
    if (c.format) ++pictures;
    // The count runs on over the rounds: it reaches 3 after the first three files and has to stay
    // there for the last two.
    EXPECT_EQ(int(editor->Model().Document().Objects().size()), pictures) << c.file;
  }
  ASSERT_FALSE(requests.empty());
  // The first request is enough for the title, the suffix and the folder in which the dialog
  // starts.
  EXPECT_EQ(requests[0].Title, AnsiToQString("Vložit obrázek"_cp));
  EXPECT_EQ(requests[0].DefaultSuffix, "BMP");
  EXPECT_EQ(requests[0].Folder, AnsiToQString(AnsiString(DocumentsDir().c_str())));
}

// A photo wider than the page comes within the margins, its ratio kept.
TEST_F(MainWindowEditingCommandsTest, AWidePictureIsInsertedAtTheTextWidth) {
  AttachEditor();
  // Four times as wide as high, which gives the expected ratio of 0.25.
  QImage image(4000, 1000, QImage::Format_RGB32);
  image.fill(Qt::blue);
  answer = dir.File("sirokaFotka.jpg");
  ASSERT_TRUE(image.save(QString::fromStdString(answer), "jpeg"));
  window->Editing().InsertPicClick();
  const TWPDocument& document = editor->Model().Document();
  ASSERT_EQ(document.Objects().size(), 1u);
  const TWPObject& picture = *document.Objects().begin()->second;
  const TWPPageSetup& page = document.Header.Page;
  // LaidWidth is the width of the page as it lies, so the margins are taken from the side that the
  // text really runs along.
  EXPECT_EQ(picture.Width, page.LaidWidth() - page.LeftMargin - page.RightMargin);
  // The sizes are whole numbers, so the ratio can be off by a rounding.
  EXPECT_NEAR(double(picture.Height) / picture.Width, 0.25, 0.001);
  // The picture's own width is kept next to the shown one. The insertion scales it and does not
  // overwrite the original size.
  EXPECT_LT(picture.Width, picture.ContentWidth);
}

TEST_F(MainWindowEditingCommandsTest, SymbolDialogInsertsTheChosenCharacterAtTheCaret) {
  AttachEditor();
  // Between "Dobrý" and the space, so the sign must end up inside the text and not at either end.
  editor->SetCPPosition(5);
  WhenModal([](QWidget& modal) {
    auto& symbols = dynamic_cast<TFSymbol&>(modal);
    // There is nothing to insert until a character is chosen; Choose also fills the preview.
    EXPECT_FALSE(symbols.VlozitButton->isEnabled());
    symbols.Choose("§"_cp[0]);
    EXPECT_EQ(symbols.Preview->text(), QString::fromUtf8("§"));
    QTest::mouseClick(symbols.VlozitButton, Qt::LeftButton);
  });
  window->Symbol1->trigger();
  EXPECT_EQ(editor->GetPlainText(), "Dobrý§ den"_cp);

  // Leaving the dialog without a choice must not change the text from the first round.
  WhenModal(CloseModal);
  window->Symbol1->trigger();
  EXPECT_EQ(editor->GetPlainText(), "Dobrý§ den"_cp);
}

TEST_F(MainWindowEditingCommandsTest, FormatCommandsOpenTheirDialogsOnTheEditor) {
  struct Case {
    QAction* TFMainWindow::*item;
    const char* dialog;
  };
  // Pairs each menu item with the object name of its dialog. The items are pointers to members, so
  // the table can be built without a window.
  const Case cases[] = {
      {&TFMainWindow::Page, "FPagePropDlg"},     {&TFMainWindow::Paragraph, "FParPropDlg"},
      {&TFMainWindow::Borders, "FBorderDlg"},    {&TFMainWindow::Tabelators, "FTabsDlg"},
      {&TFMainWindow::EditStyle, "FStylesDlg"},  {&TFMainWindow::Numbering, "FBulletDlg"},
  };
  AttachEditor();
  for (const Case& c : cases) {
    // May be captured by reference, because trigger() returns only after the dialog has closed. If
    // no dialog opens, the name stays empty and the comparison fails.
    QString opened;
    WhenModal([&opened](QWidget& modal) {
      opened = modal.objectName();
      CloseModal(modal);
    });
    (window.get()->*c.item)->trigger();
    EXPECT_EQ(opened.toStdString(), c.dialog);
  }
  QString opened;
  WhenModal([&opened](QWidget& modal) {
    opened = modal.objectName();
    CloseModal(modal);
  });
  // The first entry of the table menu opens a dialog; the others act on the table and are tried in
  // a test of their own.
  window->Tables->actions().front()->trigger();
  EXPECT_EQ(opened, "FTableDlg");
  // All the dialogs were cancelled, so none of them may have touched the text.
  EXPECT_EQ(editor->GetPlainText(), "Dobrý den"_cp);
}

TEST_F(MainWindowEditingCommandsTest, NumberingNumbersTheEditorsParagraphsAndShowsTheNumbers) {
  AttachEditor();
  editor->SetCPPosition(0);
  WhenModal([](QWidget& modal) {
    auto& bullets = dynamic_cast<TFBulletDlg&>(modal);
    // The second page of the dialog holds the numbering tiles. The second tile gives the form
    // "1.", and the button accepts it.
    bullets.PageControl1->setCurrentIndex(1);
    QTest::mouseClick(bullets.NumberingTiles[1], Qt::LeftButton);
    QTest::mouseClick(bullets.KXButton1, Qt::LeftButton);
  });
  window->Numbering->trigger();
  const QTextList* list = editor->Internal()->document()->firstBlock().textList();
  ASSERT_NE(list, nullptr) << editor->GetRtfText();
  EXPECT_EQ(list->itemText(editor->Internal()->document()->firstBlock()), "1.");
  // The change comes from a dialog and not from typing, yet the editor has to count as edited.
  EXPECT_EQ(editor->GetMStatus(), stEdited) << "stored when the editor is left";
  // The number is written out in the RTF but, as the next line shows, is not part of the plain
  // text.
  EXPECT_NE(editor->GetRtfText().find("{\\listtext\\pard\\plain"), AnsiString::npos);
  EXPECT_EQ(editor->GetPlainText(), "Dobrý den"_cp);
}

TEST_F(MainWindowEditingCommandsTest, NumberingNumbersEverySelectedParagraph) {
  AttachEditor();
  QTextCursor cursor = editor->Internal()->textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertBlock();
  cursor.insertText("Nashledanou");
  cursor.select(QTextCursor::Document);
  // textCursor() returns a copy, so a selection made on it reaches the editor only when it is set
  // back.
  editor->Internal()->setTextCursor(cursor);
  WhenModal([](QWidget& modal) {
    auto& bullets = dynamic_cast<TFBulletDlg&>(modal);
    bullets.PageControl1->setCurrentIndex(1);
    QTest::mouseClick(bullets.NumberingTiles[1], Qt::LeftButton);
    QTest::mouseClick(bullets.KXButton1, Qt::LeftButton);
  });
  window->Numbering->trigger();
  const QTextBlock first = editor->Internal()->document()->firstBlock();
  ASSERT_NE(first.textList(), nullptr) << editor->GetRtfText();
  EXPECT_EQ(first.textList()->itemText(first), "1.");
  ASSERT_NE(first.next().textList(), nullptr) << editor->GetRtfText();
  // "2." shows that both paragraphs count in one run. Two separate lists would each start at "1.".
  EXPECT_EQ(first.next().textList()->itemText(first.next()), "2.");
}

TEST_F(MainWindowEditingCommandsTest, TableCommandsChangeTheTableAtTheCaret) {
  AttachEditor();
  QTextCursor cursor = editor->Internal()->textCursor();
  cursor.movePosition(QTextCursor::End);
  QTextTable* table = cursor.insertTable(2, 2);
  // Inserting the table moved only the local cursor. The commands go by the editor's own caret,
  // which therefore has to be put into a cell.
  editor->Internal()->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
  const QList<QAction*> items = window->Tables->actions();
  struct Case {
    int item;  // in the menu "Tabulka"
    int rows;
    int columns;
  };
  // The rounds build on each other and must keep their order. The table starts at 2 x 2; a row
  // makes it 3 x 2, a column 3 x 3, then deleting a row gives 2 x 3 and deleting a column 2 x 2.
  const Case cases[] = {{3, 3, 2}, {6, 3, 3}, {5, 2, 3}, {8, 2, 2}};
  for (const Case& c : cases) {
    items[c.item]->trigger();
    EXPECT_EQ(table->rows(), c.rows) << items[c.item]->text().toStdString();
    EXPECT_EQ(table->columns(), c.columns) << items[c.item]->text().toStdString();
  }
  // Selects the row at the caret, from the start of its first cell to the end of its second. The
  // merge below needs this selection.
  items[4]->trigger();
  EXPECT_EQ(editor->Internal()->textCursor().selectionStart(), table->cellAt(0, 0).firstPosition());
  EXPECT_EQ(editor->Internal()->textCursor().selectionEnd(), table->cellAt(0, 1).lastPosition());
  items[2]->trigger();
  EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
  // Puts the caret into the merged cell and drops the selection, so the split works from the caret
  // alone.
  editor->Internal()->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
  items[1]->trigger();
  EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 1);
}

// A column put into a table of set widths takes its share of the table's width instead of
// widening it past the text; columns the layout sizes by itself stay so.
TEST_F(MainWindowEditingCommandsTest, AnInsertedColumnSharesTheTablesWidth) {
  AttachEditor();
  struct Case {
    QList<QTextLength> widths;
    QList<QTextLength> after;
  };
  const QTextLength fixed(QTextLength::FixedLength, 200);
  const QTextLength half(QTextLength::PercentageLength, 50);
  // Two fixed columns of 200 make 400, so three get 400 / 3 = 133.33 each. Two of 50 percent make
  // 100, so three get 33.33 percent. A table without set widths must not receive any.
  const Case cases[] = {
      {{fixed, fixed}, QList<QTextLength>(3, QTextLength(QTextLength::FixedLength, 400.0 / 3))},
      {{half, half}, QList<QTextLength>(3, QTextLength(QTextLength::PercentageLength, 100.0 / 3))},
      {{}, {}},
  };
  for (const Case& c : cases) {
    // Each round adds its table at the end of the document, behind those of the earlier rounds,
    // and moves the caret into it.
    QTextCursor cursor = editor->Internal()->textCursor();
    cursor.movePosition(QTextCursor::End);
    QTextTableFormat format;
    format.setColumnWidthConstraints(c.widths);
    QTextTable* table = cursor.insertTable(1, 2, format);
    editor->Internal()->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    window->Editing().TableInsertColumnClick();
    ASSERT_EQ(table->columns(), 3);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    // Has to stop the test, since the loop below indexes both lists by the same number.
    ASSERT_EQ(widths.size(), c.after.size());
    for (qsizetype i = 0; i < widths.size(); ++i) {
      EXPECT_EQ(widths[i].type(), c.after[i].type());
      EXPECT_NEAR(widths[i].rawValue(), c.after[i].rawValue(), 1e-9);
    }
  }
  EXPECT_TRUE(messages.Shown().empty());
}

// "Rozdělit buňky" on a cell made of one cell says why nothing happens; on a merged one it
// splits it silently.
TEST_F(MainWindowEditingCommandsTest, SplittingACellThatIsNotMergedSaysWhy) {
  AttachEditor();
  QTextCursor cursor = editor->Internal()->textCursor();
  cursor.movePosition(QTextCursor::End);
  QTextTable* table = cursor.insertTable(2, 2);
  // A cell of the second row, which the merge further down leaves alone.
  editor->Internal()->setTextCursor(table->cellAt(1, 0).firstCursorPosition());
  window->Editing().TableSplitCellsClick();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_NE(messages.Shown()[0].text.find("nevznikla spojením"_cp), std::string::npos);
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_ICONINFORMATION));
  EXPECT_EQ(table->columns(), 2);

  // Joins the two cells of the first row, so the same command now has something to split.
  table->mergeCells(0, 0, 1, 2);
  editor->Internal()->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
  window->Editing().TableSplitCellsClick();
  EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 1);
  // Still the one message from the first attempt.
  EXPECT_EQ(messages.Shown().size(), 1u);
}

TEST_F(MainWindowEditingCommandsTest, ToolsThatThisInstallationLacksSaySo) {
  struct Case {
    const char* item;
    const char* message;
  };
  // The caption has two spaces and an ampersand because Item compares the whole text; the message
  // uses the plain name.
  const Case cases[] = {
      {"&Databáze  porovnatelných nemovitostí (DPN)"_cp,
       "Databáze porovnatelných nemovitostí (DPN) není v této instalaci programu k dispozici."_cp},
  };
  for (const Case& c : cases) {
    QAction* item = Item(c.item);
    ASSERT_NE(item, nullptr) << c.item;
    // Enabled by hand, since a disabled item would ignore trigger() and show no message.
    item->setEnabled(true);
    item->trigger();
    ASSERT_FALSE(messages.Shown().empty()) << c.item;
    EXPECT_EQ(messages.Shown().back().text, c.message);
    EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
  }
  EXPECT_EQ(messages.Shown().size(), std::size(cases));
}

// With the comparables database's data module the tools menu opens its browser on new criteria,
// whose results the browser leaves to the module.
TEST_F(MainWindowEditingCommandsTest, TheComparablesDatabaseOpensItsBrowser) {
  TempDir folder;
  TDataModuleDPN module(folder.Path());
  // Puts the module in place for this test. Declared after the module, it ends before it, so the
  // module is still alive when the hook is undone.
  const ScopedHook<TDataModuleDPN*> installedModule(ExchangingSetter(DataModuleDPN, SetDataModuleDPN), &module);
  QAction* item = Item("&Databáze  porovnatelných nemovitostí (DPN)"_cp);
  ASSERT_NE(item, nullptr);
  item->setEnabled(true);
  bool shown = false;
  // Looks through all top-level windows for a visible browser instead of taking the active modal
  // one. The locals may be captured by reference because the timer is expected to run inside
  // trigger(), which the check of `shown` confirms.
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* browser = qobject_cast<TFDBPorovEdit*>(widget); browser && browser->isVisible()) {
        shown = true;
        EXPECT_EQ(browser->windowTitle(), QString::fromUtf8("Databáze porovnatelných nemovitostí"));
        // Searches without any criteria having been entered; a message would fail the test below.
        browser->Panel()->Search();
        browser->close();
      }
  });
  item->trigger();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_TRUE(std::filesystem::exists(folder.File("PorovDB.dat"))) << "the store opened on first use";
}

TEST_F(MainWindowEditingCommandsTest, TheExpertsJournalOpensOnceInTheWorkSpace) {
  TempDir folder;
  // Sends the user data to the temporary folder. Both options are needed: the first says that the
  // folder is set by hand, the second names it.
  OptionGroup(ogAdresar)->SetBool("Is userdata manual", true);
  OptionGroup(ogAdresar)->SetString("Adresar userdata", folder.Path().c_str());
  QAction* command = Item("Znalecký deník"_cp);
  ASSERT_NE(command, nullptr);
  command->setEnabled(true);
  command->trigger();
  ASSERT_EQ(window->WorkSpace()->subWindowList().size(), 1);
  auto* journal = qobject_cast<TFZnaleckyDenik*>(window->WorkSpace()->subWindowList().front()->widget());
  ASSERT_NE(journal, nullptr);
  EXPECT_EQ(journal->Mode(), 2);
  // The second call must find the open journal instead of adding another window.
  command->trigger();
  EXPECT_EQ(window->WorkSpace()->subWindowList().size(), 1);
  EXPECT_TRUE(messages.Shown().empty());
  window->WorkSpace()->subWindowList().front()->close();
  // Qt puts off deleting a closed window until an event loop runs, and here none does. Sending the
  // events by hand removes the journal now, while `folder` still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(OpenJournalWindows().empty());
}

TEST_F(MainWindowEditingCommandsTest, ACatalogueWindowOpensOnceInTheWorkSpaceWhenTheCatalogueIsThereElseSaysWhy) {
  TempDir folder;
  OptionGroup(ogAdresar)->SetString("Adresar RTS", folder.Path().c_str());
  QAction* command = Item("Databáze dat THU RTS &Brno"_cp);
  ASSERT_NE(command, nullptr);
  command->setEnabled(true);
  // The folder is still empty, so the first call can only report the file.
  command->trigger();
  EXPECT_TRUE(window->WorkSpace()->subWindowList().isEmpty()) << "no catalogue, no window";
  ASSERT_EQ(messages.Shown().size(), 1u) << "the missing catalogue is named";
  // rfind with position 0 checks that the message starts with this text. The path between the two
  // checked parts depends on the temporary folder and is not compared.
  EXPECT_EQ(messages.Shown()[0].text.rfind("Databázi dat THU RTS Brno nelze otevřít: soubor „"_cp, 0), 0u);
  EXPECT_NE(messages.Shown()[0].text.find("RTSBrno.dat“ v tomto počítači chybí."_cp), std::string::npos);

  SyntheticRtsFile file;
  file.title = "RTS 2026";
  SyntheticRtsObject object;
  object.name = "Dům"_cp;
  object.prices[9] = 1000;
  file.objects.push_back(object);
  file.columnNames.assign(9, "");
  // Written under the very name that the message asked for. The same command then opens the
  // window, so the file is looked for at each call and an earlier failure is not remembered.
  folder.Write("RTSBrno.dat", WriteRtsFile(file));
  command->trigger();
  ASSERT_EQ(window->WorkSpace()->subWindowList().size(), 1);
  auto* catalogue = qobject_cast<TFRTS*>(window->WorkSpace()->subWindowList().front()->widget());
  ASSERT_NE(catalogue, nullptr);
  // The window already shows the single object of the file, without anything being chosen.
  EXPECT_EQ(AnsiString(catalogue->GetDataObject()->GetString("NAZEV").c_str()), "Dům"_cp);
  command->trigger();
  EXPECT_EQ(window->WorkSpace()->subWindowList().size(), 1);
  EXPECT_EQ(messages.Shown().size(), 1u) << "nothing more once the catalogue is there";
  window->WorkSpace()->subWindowList().front()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MainWindowEditingCommandsTest, TheEquipmentEditorOpensOnceInTheWorkSpace) {
  QAction* command = Item("Editor vybavení"_cp);
  ASSERT_NE(command, nullptr);
  command->setEnabled(true);
  command->trigger();
  ASSERT_EQ(window->WorkSpace()->subWindowList().size(), 1);
  // Hides the fixture's `editor` within this test.
  auto* editor = qobject_cast<TFEditorVybaveni*>(window->WorkSpace()->subWindowList().front()->widget());
  ASSERT_NE(editor, nullptr);
  // Node 0 is there as soon as the command returns, with no events processed in between.
  EXPECT_NE(editor->ElementNode(0), nullptr) << "the tree is filled before the window shows";
  EXPECT_GE(editor->width(), 900) << "the frame keeps the size the window was made with";
  EXPECT_GE(editor->height(), 600);
  auto* construction = editor->findChild<TKXLabel*>("KonstrukceLabel");
  ASSERT_NE(construction, nullptr);
  EXPECT_TRUE(construction->GetText().empty()) << "no construction chosen yet";
  command->trigger();
  EXPECT_EQ(window->WorkSpace()->subWindowList().size(), 1);
  EXPECT_TRUE(messages.Shown().empty());
  window->WorkSpace()->subWindowList().front()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MainWindowEditingCommandsTest, TextStackEditorOpensOnceInTheWorkSpace) {
  // Gives the editor window something to show, so that the node of item 0 can be checked.
  AddToStack("Obec", 700, "Obec leží v kraji"_cp);
  Item("Zásobník textů"_cp)->trigger();
  ASSERT_NE(WZasobnikEdit, nullptr);
  TFZasobnikEdit* first = WZasobnikEdit;
  EXPECT_EQ(window->WorkSpace()->subWindowList().size(), 1);
  EXPECT_EQ(window->WorkSpace()->subWindowList().front()->widget(), first);
  EXPECT_GE(first->width(), 800) << "the frame keeps the size the editor was made with";
  EXPECT_GE(first->height(), 500);
  EXPECT_NE(first->NodeOf(0), nullptr);
  EXPECT_TRUE(stack.FullRewrite);
  // A second menu item with another caption must lead to the same window.
  Item("&Editor zásobníku textů"_cp)->trigger();
  EXPECT_EQ(WZasobnikEdit, first);
  EXPECT_EQ(window->WorkSpace()->subWindowList().size(), 1);

  window->WorkSpace()->subWindowList().front()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Deleting the window also clears the global pointer, otherwise the next command would take a
  // deleted window for an open one. The stack is saved exactly once on the way.
  EXPECT_EQ(WZasobnikEdit, nullptr);
  EXPECT_EQ(stack.Saves, 1);

  // Without a stack the command answers with a message and opens nothing.
  ZasobnikTextu = nullptr;
  window->Tools().Editorzsobnkutext1Click();
  EXPECT_EQ(WZasobnikEdit, nullptr);
  EXPECT_EQ(messages.Shown().back().text, "Zásobník textů není v této instalaci programu k dispozici."_cp);
}

TEST_F(MainWindowEditingCommandsTest, TheLexikonToolShowsOneWindowOverTheProgramsDataAtToday) {
  // Holds the window seen in the first round. It is only compared with the second one and never
  // used to reach into it.
  TFLexikon* shown = nullptr;
  for (const char* item : {"&Lexikon měst a obcí ČR"_cp, "Lexikon měst a obcí"_cp}) {
    WhenModal([&shown](QWidget& modal) {
      auto& lexikon = dynamic_cast<TFLexikon&>(modal);
      EXPECT_EQ(lexikon.windowTitle(), QStringLiteral("Lexikon měst a obcí ČR"));
      // LexikonToday counts days from 30 December 1899: day 2 is 1 January 1900, and day 45000 is
      // 15 March 2023.
      EXPECT_EQ(lexikon.EditDatum->date(), QDate(1899, 12, 30).addDays(LexikonToday()));
      EXPECT_GT(lexikon.ListKraje->count(), 10);
      EXPECT_TRUE(shown == nullptr || shown == &lexikon);
      shown = &lexikon;
      lexikon.ButtonZavrit->click();
    });
    QAction* command = Item(item);
    ASSERT_NE(command, nullptr) << item;
    command->setEnabled(true);
    command->trigger();
  }
  EXPECT_NE(shown, nullptr);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(MainWindowEditingCommandsTest, TheAddressFramesLexikonShowsTheAppraisalsLexikonAndKeepsItsDate) {
  TCOMILexikonT lexikon(OpenLexikon());
  const LONG june2023 = *LexikonDayCount(2023, 6, 15);
  // A date other than today, so the dialog can show it only if it takes it from this lexicon.
  lexikon.SelectDate(june2023);
  WhenModal([&lexikon](QWidget& modal) {
    auto& window = dynamic_cast<TFLexikon&>(modal);
    // Both sides have to share one lexicon, not two opened from the same data.
    EXPECT_EQ(window.Lexikon(), lexikon.Shared());
    EXPECT_EQ(window.EditDatum->date(), QDate(2023, 6, 15));
    window.ShowKU(721981);
    EXPECT_THAT(window.LabelUdaje->text().toStdString(), testing::HasSubstr("184 832"));
    // Changed inside the dialog only. After the choice the caller's lexicon must still be at 15
    // June 2023.
    window.EditDatum->setDate(QDate(2022, 6, 1));
    window.ButtonVybrat->click();
  });
  EXPECT_EQ(AppraisalWindowServices().ChooseCadastralArea(lexikon), 721981u);
  EXPECT_EQ(lexikon.get_Datum(), june2023);

  // Closing without a choice returns 0, which stands for no area.
  WhenModal([](QWidget& modal) { dynamic_cast<TFLexikon&>(modal).ButtonZavrit->click(); });
  EXPECT_EQ(AppraisalWindowServices().ChooseCadastralArea(lexikon), 0u);
}

TEST_F(MainWindowEditingCommandsTest, CalendarTransfersTheDateOnlyIntoAStringEdit) {
  // A number edit cannot take a date, so the calendar opens for viewing only, without the transfer
  // button.
  window->OnControlActivated(numberEdit);
  WhenModal([](QWidget& modal) {
    auto& calendar = dynamic_cast<TFKalendar&>(modal);
    EXPECT_FALSE(calendar.PrenestButton->isVisible());
    TKXDateTime today;
    today.CurrentDate();
    const TKXDate day = today.DecodeDate();
    EXPECT_EQ(calendar.Calendar->selectedDate(), QDate(day.year, day.month, day.day));
    CloseModal(modal);
  });
  Item("K&alendář"_cp)->trigger();

  window->OnControlActivated(stringEdit);
  WhenModal([](QWidget& modal) {
    auto& calendar = dynamic_cast<TFKalendar&>(modal);
    // Stops the action if the button is hidden, since the click below would then have no effect.
    ASSERT_TRUE(calendar.PrenestButton->isVisible());
    calendar.Calendar->setSelectedDate(QDate(2026, 3, 7));
    QTest::mouseClick(calendar.PrenestButton, Qt::LeftButton);
  });
  Item("Kalendář"_cp)->trigger();
  // Day and month are written without leading zeros.
  EXPECT_EQ(stringEdit->GetText(), "7.3.2026");
}

TEST_F(MainWindowEditingCommandsTest, CalculatorAndOptionsOpenModally) {
  struct Case {
    const char* item;
    const char* window;
  };
  // Three menu items but two windows: the calculator is reached under a caption with and without
  // the ampersand.
  const Case cases[] = {{"Kalkulačka"_cp, "Kalkulačka"_cp}, {"&Kalkulačka"_cp, "Kalkulačka"_cp}, {"Nastavení"_cp, "Nastavení"_cp}};
  window->OnControlActivated(numberEdit);
  for (const Case& c : cases) {
    QString shown;
    WhenModal([&shown](QWidget& modal) {
      shown = modal.windowTitle();
      modal.close();
    });
    Item(c.item)->trigger();
    EXPECT_EQ(shown, AnsiToQString(c.window)) << c.item;
  }
}

// A4 with margins of 2.5 cm: a text width of 11906 - 2 * 1417 = 9072 twips, or 14004 on its side.
TWPPageSetup PictureFitA4(bool landscape) {
  TWPPageSetup page;
  // Only the margins and the orientation are set; the paper size comes from the defaults of
  // TWPPageSetup.
  page.LeftMargin = page.RightMargin = 1417;
  page.Landscape = landscape;
  return page;
}

TEST(PictureFitTest, APictureWiderThanTheTextIsShrunkToItWithItsRatio) {
  struct Case {
    const char* name;
    int width, height;
    bool landscape;
    TPictureExtent expected;
  };
  // The photo's 4000 px at 96 dpi are 4000 * 1440 / 96 = 60000 twips. Shrunk to 9072 its height
  // becomes 45000 * 9072 / 60000 = 6804. The tall scan is halved to a height of 18144, more than
  // an A4 page, so only the width is limited. A width equal to the text stays, and a size of 0
  // comes back as 0.
  const Case cases[] = {
      {"a photo of 4000 x 3000 px at 96 dpi", 60000, 45000, false, {9072, 6804}},
      {"the same photo on a landscape page", 60000, 45000, true, {14004, 10503}},
      {"a tall scan", 18144, 36288, false, {9072, 18144}},
      {"a picture that fits keeps its size", 4000, 3000, false, {4000, 3000}},
      {"exactly the text width", 9072, 100, false, {9072, 100}},
      {"a picture without a size", 0, 0, false, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitPictureToTextWidth(c.width, c.height, PictureFitA4(c.landscape)), c.expected) << c.name;
}

TEST(PictureFitTest, AThinStripKeepsAtLeastOneTwipOfHeight) {
  // The exact height would be 10 * 9072 / 1000000, about 0.09, which rounds to 0 and would make
  // the picture vanish. It is raised to 1, at the cost of the ratio.
  EXPECT_EQ(FitPictureToTextWidth(1000000, 10, PictureFitA4(false)), (TPictureExtent{9072, 1}));
}

}  // namespace
