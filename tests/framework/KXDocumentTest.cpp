/*
 * Checks that BackupFileName swaps .pos for .bak and keeps the directory.
 */
#include "framework/KXDocument.h"

#include <gtest/gtest.h>

TEST(KXDocumentTest, BackupNameReplacesTheFileNamesExtension) {
  EXPECT_EQ(BackupFileName("/data/odhad.pos"), TKXString("/data/odhad.bak"));
}
