/*
 * Exercises the phrase editor window against a real "kontexty.ini" in a temporary folder. The
 * constructor names the folder, writes the file, loads the phrases and only then opens the window,
 * which shows what was loaded. Tests type into Memo1, press a button and then read the file, the
 * loaded phrases or the window itself. A closed window deletes itself, so it is held by a
 * QPointer, and the global WEditorKontextu must become null along with it.
 */
#include "report/forms/contexts/EditorKontextu.h"

#include "appraisal/sections/texts/ContextTexts.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<AnsiString>;

// The keys 4 and 9 leave gaps, so it shows in the file whether the phrases were numbered afresh or
// left alone.
const std::string kStoredFile = "[Ulice]\r\n0=Hlavní\r\n[HS Email]\r\n4=a@b.cz\r\n9=c@d.cz\r\n"_cp;

// A user folder whose "kontexty.ini" holds two phrases of the program's context "HS Email"
// under keys of an older editor, and a section of another context; the editor open on it.
class EditorKontextuTest : public testing::Test {
 protected:
  EditorKontextuTest() {
    SetContextTextsFolder([this] { return TKXString(folder.Path().c_str()); });
    SetHsAppraisalMailboxes("odhady@hs.example", "");
    folder.Write("kontexty.ini", kStoredFile);
    LoadContextTexts();
    editor = ShowEditorKontextu(nullptr);
    QApplication::processEvents();
  }
  // A test that closed the window leaves a null pointer here, and deleting null does nothing. The
  // folder callback captures the fixture, so it has to be removed before the fixture is gone.
  ~EditorKontextuTest() override {
    delete editor.data();
    FreeContextTexts();
    SetContextTextsFolder(nullptr);
    SetHsAppraisalMailboxes("", "");
  }

  // Everything is selected first, so the new text replaces the old one instead of being added to
  // it.
  void Type(const char* text) {
    editor->Memo1->setFocus();
    editor->Memo1->selectAll();
    // Typed keys carry no letters beyond ASCII; the rest comes as a paste would.
    editor->Memo1->insertPlainText(AnsiToQString(text));
  }

  // Clicks the button and lets the closed window go.
  void Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    // A window that deletes itself later only posts an event for it. Delivering that event here is
    // what makes the QPointer null before the test looks at it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Reads the file from disk each time, independently of the loaded phrases, and returns
  // "key=value" lines.
  Lines Stored(const char* section) const {
    return TMemIniFile::Load(folder.File("kontexty.ini")).ReadSectionValues(section);
  }

  TempDir folder;
  MessageSink messages;
  QPointer<TFEditorKontextu> editor;
};

TEST_F(EditorKontextuTest, OpensOnTheFirstContextWithItsPhrases) {
  EXPECT_EQ(WEditorKontextu, editor.data());
  EXPECT_EQ(editor->windowTitle(), AnsiToQString("Editor kontextových nabídek"_cp));
  ASSERT_EQ(editor->KXListBox1->count(), 1);
  EXPECT_EQ(editor->KXListBox1->item(0)->text(), "HS Email");
  EXPECT_TRUE(editor->KXListBox1->item(0)->isSelected());
  EXPECT_TRUE(editor->Memo1->isEnabled());
  EXPECT_EQ(editor->Memo1->toPlainText(), "a@b.cz\nc@d.cz");
  // A second call returns the open window and does not create another.
  EXPECT_EQ(ShowEditorKontextu(nullptr), editor.data());
  // A picture is saved only when the environment names a folder for it.
  if (const char* shots = std::getenv("TAXARO_SHOTS")) editor->grab().save(QString(shots) + "/editor-kontextu.png");
}

TEST_F(EditorKontextuTest, UnselectingTheContextDisablesTheEdit) {
  editor->KXListBox1->clearSelection();
  EXPECT_FALSE(editor->Memo1->isEnabled());
  editor->KXListBox1->setCurrentRow(0);
  EXPECT_TRUE(editor->Memo1->isEnabled());
  EXPECT_EQ(editor->Memo1->toPlainText(), "a@b.cz\nc@d.cz");
}

// "OK" writes the lines under the keys from "0", keeps the other contexts, makes the program
// read the file again and closes the window.
TEST_F(EditorKontextuTest, OkStoresTheLinesInOrderAndReloadsThePhrases) {
  Type("nova@b.cz\nc@d.cz\ntřetí@e.cz"_cp);
  Click(editor->KXButton1);
  EXPECT_TRUE(editor.isNull());
  EXPECT_EQ(WEditorKontextu, nullptr);
  EXPECT_EQ(Stored("HS Email"), (Lines{"0=nova@b.cz", "1=c@d.cz", "2=třetí@e.cz"_cp}));
  EXPECT_EQ(Stored("Ulice"), Lines{"0=Hlavní"_cp});
  ASSERT_NE(ContextTextsIni, nullptr);
  // Key "2" did not exist in the file read at the start, so finding it here proves that the
  // phrases were loaded again.
  EXPECT_EQ(ContextTextsIni->ReadString("HS Email", "2", ""), "třetí@e.cz"_cp);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(EditorKontextuTest, AClearedEditLeavesAnEmptySection) {
  editor->Memo1->setFocus();
  editor->Memo1->clear();
  Click(editor->KXButton1);
  EXPECT_TRUE(editor.isNull());
  const TMemIniFile stored = TMemIniFile::Load(folder.File("kontexty.ini"));
  // The section heading stays in the file although it has no keys left.
  EXPECT_TRUE(stored.SectionExists("HS Email"));
  EXPECT_EQ(stored.ReadSectionValues("HS Email"), Lines{});
}

TEST_F(EditorKontextuTest, CancelAfterEditsLeavesTheFileAsItWas) {
  Type("jiná@adresa.cz"_cp);
  // Moving the focus first makes the edit lose it before the cancel, so whatever the window does
  // at that moment must not reach the file either.
  editor->KXListBox1->setFocus();
  Click(editor->KXButton2);
  EXPECT_TRUE(editor.isNull());
  EXPECT_EQ(WEditorKontextu, nullptr);
  // The raw bytes are compared, so a file rewritten with the same phrases under other keys or line
  // ends would fail too.
  EXPECT_EQ(ReadFileBytes(folder.File("kontexty.ini")), kStoredFile);
}

TEST_F(EditorKontextuTest, AFileThatCannotBeWrittenIsReportedAndTheWindowStays) {
  // The phrases are already loaded, so the file can be replaced. A folder of the same name makes
  // writing fail even for a user whom file permissions would not stop.
  std::filesystem::remove(folder.File("kontexty.ini"));
  std::filesystem::create_directory(folder.File("kontexty.ini"));
  Type("nova@b.cz");
  Click(editor->KXButton1);
  ASSERT_FALSE(editor.isNull());
  EXPECT_EQ(WEditorKontextu, editor.data());
  ASSERT_EQ(messages.Shown().size(), 1u);
  // The typed text must survive the failure, so that the user can try again.
  EXPECT_EQ(editor->Memo1->toPlainText(), "nova@b.cz");
}

TEST_F(EditorKontextuTest, DestroyingTheWindowClearsItsPointer) {
  // The window is destroyed without being closed, so clearing the global pointer cannot depend on
  // the close path.
  delete editor.data();
  EXPECT_EQ(WEditorKontextu, nullptr);
}

}  // namespace
