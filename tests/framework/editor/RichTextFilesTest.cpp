/*
 * Runs the editor's text through buffers, files and another editor, comparing plain text after
 * each step. A temporary directory holds the files, and the failure cases use a path in it that
 * was never written.
 */
#include "RichTextTesting.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

class RichTextFilesTest : public ::testing::Test {
 protected:
  RichTextFixture f;
  TempDir dir;
};

TEST_F(RichTextFilesTest, FilesAndBuffersLoadSaveAndInsertTheirText) {
  const AnsiString rtf = RtfOf("Obývací pokoj\r\nKuchyň"_cp);
  const std::string file = dir.Write("pokoje.rtf", rtf);
  TKXRichText* editor = f.Make("");

  editor->LoadFromBuffer(rtf.data(), rtf.size());
  EXPECT_EQ(editor->GetPlainText(), "Obývací pokoj\r\nKuchyň"_cp);

  // A different text goes in first, so that the loaded one can only come from the file.
  editor->SetRtfText(RtfOf("Sklep"));
  ASSERT_TRUE(editor->LoadFromFileWithClear(file.c_str()));
  EXPECT_EQ(editor->GetPlainText(), "Obývací pokoj\r\nKuchyň"_cp);

  editor->SetRtfText(RtfOf("Sklep"));
  // Position 5 is the end of "Sklep", so the file's first paragraph continues that line instead of
  // starting a new one.
  editor->SetCPPosition(5);
  ASSERT_TRUE(editor->InsertFile(file.c_str()));
  EXPECT_EQ(editor->GetPlainText(), "SklepObývací pokoj\r\nKuchyň"_cp);

  const std::string saved = dir.File("ulozeno.rtf");
  editor->SaveToFile(saved.c_str());
  EXPECT_EQ(PlainOf(ReadFileBytes(saved)), "SklepObývací pokoj\r\nKuchyň"_cp);

  TKXRichText* copy = f.Make("");
  copy->Assign(*editor);
  EXPECT_EQ(copy->GetPlainText(), "SklepObývací pokoj\r\nKuchyň"_cp);
}

TEST_F(RichTextFilesTest, AFileThatCannotBeReadChangesNothingOrLeavesTheClearedTextEmpty) {
  TKXRichText* editor = f.Make("");
  const std::string missing = dir.File("chybi.rtf");
  editor->SetRtfText(RtfOf("Půda"_cp));
  EXPECT_FALSE(editor->InsertFile(missing.c_str()));
  EXPECT_FALSE(editor->LoadFromFile(missing.c_str()));
  EXPECT_EQ(editor->GetPlainText(), "Půda"_cp);
  // This call comes last because it empties the editor even though the read fails, and the checks
  // above need "Půda" intact.
  EXPECT_FALSE(editor->LoadFromFileWithClear(missing.c_str()));
  EXPECT_EQ(editor->GetPlainText(), "");
}

}  // namespace
