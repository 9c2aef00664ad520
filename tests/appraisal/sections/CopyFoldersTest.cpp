/*
 * Makes two copy folders and checks that they differ, exist and lie directly in the system's
 * temporary folder; NativePath converts each returned path before Qt looks it up.
 */
#include "appraisal/sections/attachments/CopyFolders.h"

#include "platform/rtl/files/NativePath.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(CopyFoldersTest, EachPageGetsAFolderOfItsOwnInTheTemporaryFolder) {
  const AnsiString first = MakeCopyFolder();
  const AnsiString second = MakeCopyFolder();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  for (const AnsiString& folder : {first, second}) {
    const QFileInfo info(QString::fromStdString(NativePath(folder)));
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(QDir(info.absolutePath()), QDir(QDir::tempPath()));
  }
}

}  // namespace
