/*
 * Checks that a stream writes beside its target and replaces it on Commit, so that a save given up
 * halfway leaves the old file whole.
 */
#include "platform/rtl/files/DurableFileStream.h"

#include "KillDuringSave.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

TEST(DurableFileStream, ReplacesTheTargetOnlyOnCommit) {
  TempDir dir;
  const std::string target = dir.Write("obnova.rec", "old");
  TDurableFileStream stream(target);
  stream.WriteBuffer("new body", 8);
  // Offset 4 is just past "new ", so the next four bytes read back are "body", although the target
  // still holds the old text.
  stream.SetPosition(4);
  char back[4];
  stream.ReadBuffer(back, 4);
  EXPECT_EQ(std::string(back, 4), "body");
  EXPECT_EQ(ReadFileBytes(target), "old");
  stream.Commit();
  EXPECT_EQ(ReadFileBytes(target), "new body");
  EXPECT_TRUE(SaveTemporariesIn(dir.Path()).empty());
}

TEST(DurableFileStream, AStreamDroppedWithoutCommitLeavesTheTargetAndNoTemporary) {
  TempDir dir;
  const std::string target = dir.Write("obnova.rec", "old");
  {
    TDurableFileStream stream(target);
    stream.WriteBuffer("half", 4);
  }
  EXPECT_EQ(ReadFileBytes(target), "old");
  EXPECT_TRUE(SaveTemporariesIn(dir.Path()).empty());
}

TEST(DurableFileStream, AMissingFolderIsRefusedWithTheFileName) {
  TempDir dir;
  const std::string target = dir.File("chybi/obnova.rec");
  try {
    TDurableFileStream stream(target);
    FAIL() << "a file in a missing folder was created";
  } catch (const EFCreateError& error) {
    EXPECT_NE(error.Message().find(target), std::string::npos) << error.Message();
  }
  EXPECT_FALSE(fs::exists(target));
}
