/*
 * Checks what TKXDocument itself provides: its class registration, its default texts and its
 * copying. TTestDocument serves as the object, and calls qualified with TKXDocument:: go past any
 * override in it. A copy takes over name, flags and window but starts without a stream, so one
 * document alone holds the open file.
 */
#include "DocumentTesting.h"

#include "TempDir.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

TEST(KXDocument, IsRegisteredUnderTheRootWithoutBeingCreatableByName) {
  const TKXClass document("TKXDocument");
  ASSERT_FALSE(document.IsNull());
  EXPECT_TRUE(document.IsParent(TKXClass("TKXBasic")));
  // A registered class that cannot be created by name answers with null instead of throwing, so
  // callers have to check the result.
  EXPECT_EQ(document.CreateInstance(), nullptr);
}

TEST(KXDocument, TheBaseAnswersItsOwnTexts) {
  TTestDocument document;
  document.SetFileName("/data/odhad.pos");
  EXPECT_EQ(document.TKXDocument::GetFilter(), TKXString("Všechny soubory (*.*)|*.*"_cp));
  EXPECT_EQ(document.TKXDocument::GetTitle(), TKXString("soubor"));
  EXPECT_TRUE(document.TKXDocument::GetExtension().IsEmpty());
  EXPECT_EQ(document.TKXDocument::GetWindowCaption(), TKXString("/data/odhad.pos"));
  EXPECT_EQ(document.GetFileName(), TKXString("/data/odhad.pos"));
  EXPECT_TRUE(document.TKXDocument::CheckCRC());
}

TEST(KXDocument, ACopyTakesTheNameAndFlagsButLeavesTheOpenFileToTheOriginal) {
  TTestDocument::RegisterClass();
  TempDir dir;
  TTestDocument original;
  original.SetKeepBackup(true);
  original.WriteToFile(dir.File("odhad.pos"));
  original.SetWindow(FakeWindow(3));
  {
    // The copy has a block of its own so that its destructor has run before the original's stream
    // and lock are checked.
    TTestDocument copy(original);
    EXPECT_EQ(copy.GetFileName(), original.GetFileName());
    EXPECT_TRUE(copy.GetKeepBackup());
    EXPECT_TRUE(copy.IsWritten());
    EXPECT_EQ(copy.GetWindow(), FakeWindow(3));
    EXPECT_EQ(copy.GetFileStream(), nullptr);
  }
  ASSERT_NE(original.GetFileStream(), nullptr) << "the copy's end does not close the original's file";
  EXPECT_FALSE(IsFree(dir.File("odhad.pos")));
}

}  // namespace
