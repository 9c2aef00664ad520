/*
 * Runs the import and export dialog for its kinds without real file choosers or a real text stack.
 * The fixture replaces the path chooser and the text-stack importer with functions that answer
 * from its fields and record what they were asked. Tests build a TFExpImp for a kind and a path,
 * click its buttons, and check the recorded imports, the messages, the modal result and whether
 * the dialog closed. Kind 4, the text-stack import, is the one that hands a file to the importer
 * here.
 */
#include "program/userdata/forms/ExpImpForm.h"

#include "program/userdata/UserDataKinds.h"
#include "program/userdata/TextStackImport.h"

#include "MessageSink.h"
#include "TempDir.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "Shots.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

AnsiString Ansi(const QString& text) { return QStringToAnsi(text); }

class ExpImpFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both setters return the function that was in place, and TearDown puts it back. The
    // replacements capture this fixture, so leaving them installed would let a later dialog call
    // into a destroyed object.
    previousChooser_ = SetExpImpPathChooser([this](QWidget*, bool file, const QString&) {
      chooserAskedForFile_ = file;
      return chosen_;
    });
    previousImporter_ = SetTextStackImporter([this](const AnsiString& path) {
      imported_.push_back(path);
      // Read during the call, so the test sees the content the importer would have seen at that
      // moment.
      importedBytes_.push_back(ReadFileBytes(path));
      return importAnswer_;
    });
  }
  void TearDown() override {
    SetExpImpPathChooser(previousChooser_);
    SetTextStackImporter(previousImporter_);
  }

  MessageSink messages_;
  TempDir data_;
  TempDir carried_;
  // The path the chooser returns; empty means that the user cancelled.
  QString chosen_;
  bool chooserAskedForFile_ = false;
  std::vector<AnsiString> imported_;
  std::vector<std::string> importedBytes_;
  // What the importer reports back: true for imported, false for refused.
  bool importAnswer_ = true;

 private:
  ExpImpPathChooser previousChooser_;
  TextStackImporter previousImporter_;
};

TEST_F(ExpImpFormTest, ShowsTheTextsOfEachKind) {
  struct Case {
    std::uint8_t kind;
    const char* title;
    const char* label;
    const char* action;
    bool olderVersion;
  };
  const Case cases[] = {
      {0, "Import dat Editoru vybavení:"_cp, "Adresář pro import dat:"_cp, "Importovat data", true},
      {2, "Import dat Znaleckého deníku:"_cp, "Adresář pro import dat:"_cp, "Importovat data", true},
      {4, "Import dat Zásobníku textů:"_cp, "Importovaný soubor:"_cp, "Importovat data", false},
      {7, "Export dat Databáze porovnatelných nemovitostí:"_cp, "Adresář pro export dat:"_cp, "Exportovat data", false},
      {8, "FExpImp", "Importovaný soubor:"_cp, "Import data", true},
  };
  // The form is shown first, since isVisible() on a button is false while its window is hidden.
  for (const Case& c : cases) {
    TFExpImp form(c.kind, nullptr, data_.Path());
    form.show();
    EXPECT_EQ(Ansi(form.windowTitle()), c.title);
    EXPECT_EQ(Ansi(form.EILabel->text()), c.label);
    EXPECT_EQ(Ansi(form.ExpImpButton1->text()), c.action);
    EXPECT_EQ(form.ExpImpButton2->isVisible(), c.olderVersion) << int(c.kind);
    EXPECT_EQ(Ansi(form.AddrButton->text()), "Výběr souboru"_cp);
    if (c.kind == 7) SaveShot(form.grab(), QStringLiteral("taxaro-expimp-7.png"));
  }
}

TEST_F(ExpImpFormTest, TheActionOfEveryKindClosesTheDialogAndCopiesNothing) {
  // Put in the folder the dialogs are given, so that a kind that copied, changed or removed files
  // would be noticed below.
  const std::string stackFile = carried_.Write("zasobnik.dat", "stack");
  for (std::uint8_t kind = 0; kind < kExpImpKindCount; ++kind) {
    if (kind == 4) continue;  // the text-stack import imports the file named; below
    TFExpImp form(kind, nullptr, carried_.Path());
    form.show();
    form.ExpImpButton1->click();
    EXPECT_FALSE(form.isVisible()) << int(kind);
    // The action closes with 1, while the cancel button closes with 2.
    EXPECT_EQ(form.GetModalResult(), 1) << int(kind);
  }
  EXPECT_EQ(ReadFileBytes(stackFile), "stack");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carried_.Path()), {}), 1)
      << "only the file put there";
  EXPECT_TRUE(std::filesystem::is_empty(data_.Path()));
  EXPECT_TRUE(imported_.empty());
  EXPECT_TRUE(messages_.Shown().empty());
}

// The text-stack import's action button with no file named (the box empty or naming a
// folder) says that nothing was imported and leaves the dialog open; with a file named it
// imports it.
TEST_F(ExpImpFormTest, TheTextStackImportWithoutAFileSaysSo) {
  // Covers an empty box and one that names an existing folder; neither counts as a file.
  for (const std::string& named : {std::string(), carried_.Path()}) {
    TFExpImp form(4, nullptr, named);
    form.show();
    // The second pass finds the first pass's message still collected, so each pass compares with
    // its own starting count.
    const std::size_t before = messages_.Shown().size();
    form.ExpImpButton1->click();
    EXPECT_TRUE(form.isVisible()) << named;
    ASSERT_EQ(messages_.Shown().size(), before + 1) << named;
    EXPECT_NE(messages_.Shown().back().text.find("Nebyl vybrán žádný soubor"_cp), std::string::npos);
    EXPECT_EQ(messages_.Shown().back().caption, "Informace");
  }
  EXPECT_TRUE(imported_.empty());

  const std::string file = carried_.Write("zasobnik.dat", "stack");
  TFExpImp form(4, nullptr, file);
  form.show();
  form.ExpImpButton1->click();
  // The file came with the constructor's path, so the action button imports it without the chooser
  // being asked.
  EXPECT_EQ(imported_, (std::vector<AnsiString>{file}));
  EXPECT_FALSE(form.isVisible());
}

TEST_F(ExpImpFormTest, AChosenTextStackFileIsImportedAtOnce) {
  const std::string file = carried_.Write("zasobnik.dat", "stack");
  TFExpImp form(4, nullptr, "");
  form.show();
  // Set before the click, because the chooser is called and answers while the click is handled.
  chosen_ = QString::fromStdString(file);
  form.AddrButton->click();
  // Kind 4 asks the chooser for a file and not for a folder.
  EXPECT_TRUE(chooserAskedForFile_);
  // The choice alone starts the import; the action button is not clicked.
  EXPECT_EQ(imported_, (std::vector<AnsiString>{file}));
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, "Zasobník programu Taxaro byl naimportován."_cp);
  EXPECT_EQ(messages_.Shown()[0].caption, "Informace");
}

// An import the stack refused is not followed by the word that it was imported, and the
// dialog stays open for another file.
TEST_F(ExpImpFormTest, ARefusedImportIsNotCalledImported) {
  chosen_ = QString::fromStdString(carried_.Write("poskozeny.dat", "damaged"));
  importAnswer_ = false;
  TFExpImp refused(4, nullptr, "");
  refused.show();
  refused.AddrButton->click();
  // The importer did run and got the damaged content, so the missing success message comes from
  // its answer of false.
  EXPECT_EQ(importedBytes_, std::vector<std::string>{"damaged"});
  EXPECT_TRUE(messages_.Shown().empty()) << "the stack told its own failure";
  EXPECT_TRUE(refused.isVisible());
}

TEST_F(ExpImpFormTest, CancelAndTheOlderVersionButtonTransferNothing) {
  TFExpImp form(1, nullptr, carried_.Path());
  form.show();
  // An empty path is what the chooser returns when the user backs out, and the box must then keep
  // the folder it had.
  chosen_.clear();
  form.AddrButton->click();
  EXPECT_EQ(Ansi(form.KXStringEdit1->text()), carried_.Path()) << "a cancelled choice changes nothing";
  form.StornoButton->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.GetModalResult(), 2);
  EXPECT_TRUE(std::filesystem::is_empty(carried_.Path()));

  TFExpImp journal(2, nullptr, "");
  // click() works on a button of a form that was never shown, so no show() is needed here.
  journal.ExpImpButton2->click();
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, "Na načítání znaleckého deníku ze starších verzí zřady programů TXR se pracuje."_cp);
  TFExpImp equipment(0, nullptr, "");
  equipment.ExpImpButton2->click();
  // Still one message, the journal's: the same button of kind 0 adds none.
  EXPECT_EQ(messages_.Shown().size(), 1u);
  EXPECT_TRUE(imported_.empty());
}

}  // namespace
