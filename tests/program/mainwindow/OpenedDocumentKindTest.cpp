#include "program/mainwindow/files/OpenedDocumentKind.h"

#include "framework/document/KXAppStatus.h"

#include <gtest/gtest.h>

namespace {

// The open dialog's entry decides what a file becomes, but an appraisal's entry does not make
// an appraisal of a file that the text or the picture entry lists.
TEST(OpenedDocumentKindTest, TheEntryDecidesUnlessAnAppraisalsEntryWouldRefuseATextOrAPicture) {
  const TKXAppStatus status;
  const AnsiString filter = status.GetDocFilter();
  const struct {
    const char* path;
    int entry;
    std::uint32_t kind;
    bool backup;
  } cases[] = {
      {"/odhady/dum.pos", 1, dkReview, false},     {"/odhady/zprava.rtf", 1, dkText, false},
      {"/odhady/ZPRAVA.RTF", 4, dkText, false},    {"/odhady/foto.jpg", 1, dkPhoto, false},
      {"/odhady/dum.bak", 1, dkReview, false},     {"/odhady/dum.bak", 4, dkReview, true},
      {"/odhady/dum.pos", 4, dkReview, true},      {"/odhady/dum", 1, dkReview, false},
      {"/odhady/dum.pos", 3, dkPhoto, false},      {"/odhady/dum.pos", 2, dkText, false},
      {"/odhady/zprava.rtf", 3, dkPhoto, false},   {"/odhady/zprava.rtf", 0, dkText, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " under " + std::to_string(c.entry));
    const std::uint32_t kind = OpenedDocumentKind(filter, c.entry, c.path);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(OpensBackupCopy(c.entry, kind), c.backup);
  }
}

}  // namespace
