/*
 * Checks the import of a text-stack file through the program's own dialog: a good file adds its
 * items to the stack, and an unreadable one gives a single message and leaves the stack empty. The
 * fixture swaps the dialog's path chooser for one that returns the member chosen, so ImportChosen
 * sets that path first and RunDialog then clicks the button that asks for it. Results are read
 * from the global ZasobnikTextu and from ShownTexts, which keeps growing during a test.
 */
#include "WindowCommandsFixture.h"

#include "program/userdata/TextStackImport.h"
#include "program/userdata/forms/ExpImpForm.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/texts/TextStack.h"
#include "program/startup/DataFolders.h"

#include <QPointer>
#include <QPushButton>

#include <filesystem>
#include <fstream>

namespace {

// The program's own text stack, and a stack file chosen in the import dialog.
class TextStackTransferTest : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    // As the program's start-up leaves it.
    std::filesystem::create_directories(UserDataDir().c_str());
    // The chooser captures this, so it must not outlive the fixture; the one it replaces is kept
    // for TearDown.
    previousChooser = SetExpImpPathChooser([this](QWidget*, bool, const QString&) { return chosen; });
  }
  void TearDown() override {
    SetExpImpPathChooser(previousChooser);
    WindowCommandsFixture::TearDown();
  }

  static void AddSnippet(const char* name, const char* text) {
    TPolozkaZasobniku item;
    item.Name = name;
    item.Context = 700;
    item.Text = std::make_unique<TMemoryStream>();
    // The length comes from string_view, so the terminating zero stays out of the stream, and Size
    // below is read back from the stream to agree with it.
    item.Text->Write(text, std::uint32_t(std::string_view(text).size()));
    item.Size = std::uint32_t(item.Text->GetSize());
    item.Modified = true;
    ZasobnikTextu->AddItem(std::move(item));
  }

  // Runs the dialog of the kind on the folder, the action done by the button; the dialog frees
  // itself when it closes, as in the program.
  static void RunDialog(std::uint8_t kind, const std::string& folder, QPushButton* TFExpImp::*button) {
    // QPointer turns null once the dialog has freed itself, so the delete below does nothing then
    // and frees a dialog that stayed open.
    QPointer<TFExpImp> dialog = new TFExpImp(kind, nullptr, folder.c_str());
    dialog->show();
    (dialog->*button)->click();
    QApplication::processEvents();
    delete dialog.data();
  }

  // Runs the import dialog on the chosen file, as "Výběr souboru" does.
  void ImportChosen(const std::string& path) {
    chosen = QString::fromStdString(path);
    RunDialog(4, "", &TFExpImp::AddrButton);
  }

  QString chosen;
  ExpImpPathChooser previousChooser;
};

TEST_F(TextStackTransferTest, TheStackImportsAStackFileCarriedFromElsewhere) {
  ASSERT_NE(ZasobnikTextu, nullptr);
  AddSnippet("Úvod"_cp, "{\\rtf1 Úvodní text}"_cp);
  AddSnippet("Závěr"_cp, "{\\rtf1 Závěrečný text}"_cp);
  const int before = ZasobnikTextu->Count();
  ASSERT_EQ(before, 2);

  // The stack must be saved first, since the file copied below is the one Save writes to the user
  // data folder.
  ZasobnikTextu->Save();
  std::filesystem::create_directories(dir.File("odhady"));
  const std::string carried = dir.File("odhady") + "/zasobnik.dat";
  std::filesystem::copy_file(std::string(UserDataDir().c_str()) + "/zasobnik.dat", carried);

  ImportChosen(carried);
  // Import appends without clearing: 2 items and the file's 2 make 4, so the first imported one
  // stands at index 2, which is before.
  EXPECT_EQ(ZasobnikTextu->Count(), 2 * before) << "the file's items are added to the stack";
  ZasobnikTextu->LoadItemText(before);
  EXPECT_EQ(ZasobnikTextu->GetItem(before).Name, "Úvod"_cp);
  ASSERT_FALSE(ShownTexts().empty());
  EXPECT_EQ(ShownTexts().back(), "Zasobník programu Taxaro byl naimportován."_cp);
  for (const std::string& text : ShownTexts()) EXPECT_EQ(text.find("chybná data"_cp), std::string::npos) << text;
}

TEST_F(TextStackTransferTest, AFailedImportReportsOnlyItsFailure) {
  const std::string damaged = dir.File("poskozeny.dat");
  std::ofstream(damaged, std::ios::binary) << "\x07 no stack at all";
  const std::string foreignArchive = dir.File("cizi.zip");
  // These four bytes open a ZIP entry, so the file looks like an archive by its start but holds
  // nothing that can be unpacked.
  std::ofstream(foreignArchive, std::ios::binary) << "PK\x03\x04 not a whole archive";
  for (const std::string& file : {damaged, foreignArchive}) {
    SCOPED_TRACE(file);
    // Messages of the first file are still listed when the second runs, so the count is taken anew
    // for each.
    const std::size_t shownBefore = ShownTexts().size();
    ImportChosen(file);
    ASSERT_EQ(ShownTexts().size(), shownBefore + 1) << testing::PrintToString(ShownTexts());
    EXPECT_EQ(ShownTexts().back().find("byl naimportován"_cp), std::string::npos);
  }
  EXPECT_EQ(ZasobnikTextu->Count(), 0);
}

}  // namespace
