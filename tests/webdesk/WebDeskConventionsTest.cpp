/*
 * Tests the conventions at the library's border: a version text written into the caller's buffer,
 * heap blocks that know their size and can be released once, and exceptions turned into return
 * codes.
 */
#include "platform/rtl/text/Cp1250Literal.h"
#include "webdesk/ExportGuard.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/WebDeskState.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

TEST(WebDeskVerzeTest, WritesExactlyTheVersionAndItsNul) {
  char buffer[16];
  // The version fills bytes 0 to 3 and its NUL byte 4, so byte 5 must still hold the filling.
  std::memset(buffer, 'x', sizeof buffer);
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(WebDeskVerze(buffer), 0);
    EXPECT_STREQ(buffer, "1.97");
    EXPECT_EQ(buffer[5], 'x') << "a byte past the version's NUL was written";
  }
  EXPECT_EQ(WebDeskVerze(nullptr), -1);
}

TEST(WebDeskHeapTest, TextCopiesAreCodePage1250OfExactlyLengthPlusOne) {
  struct Case {
    QString text;
    std::string expected;
  };
  // A null text gives a block of one byte, not a null pointer. The last character takes two UTF-16
  // units in the QString but becomes a single question mark, so that block has 7 + 1 bytes.
  const Case cases[] = {
      {QString(), ""},
      {QStringLiteral("abc"), "abc"},
      {QString::fromUtf8("Výměra: 1 234 m²"), "Výměra: 1 234 m?"_cp},
      // Neither "²" nor Cyrillic nor a character beyond the basic plane is in the code page.
      {QString::fromUtf8("Ж dům 😀"), "? dům ?"_cp},
  };
  for (const Case& c : cases) {
    char* copy = WebDeskCopyText(c.text);
    EXPECT_EQ(std::string(copy), c.expected);
    EXPECT_EQ(WebDeskBlockSize(copy), c.expected.size() + 1);
    EXPECT_TRUE(WebDeskRelease(copy));
  }
}

TEST(WebDeskHeapTest, ReleasesOnlyItsOwnLiveBlocks) {
  char callersText[] = "/home/znalec/foto.heic";
  // A pointer that the heap did not hand out is refused with false, and so is null.
  EXPECT_FALSE(WebDeskRelease(callersText));
  EXPECT_FALSE(WebDeskRelease(nullptr));
  char* copy = WebDeskCopyText(AnsiString("abc"));
  EXPECT_TRUE(WebDeskOwns(copy));
  EXPECT_TRUE(WebDeskRelease(copy));
  EXPECT_FALSE(WebDeskOwns(copy));
  EXPECT_FALSE(WebDeskRelease(copy)) << "a block was released twice";
}

TEST(WebDeskHeapTest, ListsHaveOneNullSlotMoreThanTheirRows) {
  for (std::size_t rows : {0u, 1u, 5u}) {
    TVlastnikItem** list = WebDeskNewList<TVlastnikItem>(rows);
    // Five rows give six pointers, the last of them the null that ends the list.
    EXPECT_EQ(WebDeskBlockSize(list), (rows + 1) * sizeof(TVlastnikItem*));
    for (std::size_t slot = 0; slot <= rows; ++slot) EXPECT_EQ(list[slot], nullptr);
    WebDeskRelease(list);
  }
  EXPECT_EQ(WebDeskCopyBytes(nullptr, 4), nullptr);
  // The bytes hold a NUL in the middle, so the copy has to go by the given size.
  const char bytes[] = {'\xFF', '\xD8', '\0', '\xFF'};
  void* copy = WebDeskCopyBytes(bytes, sizeof bytes);
  EXPECT_EQ(std::memcmp(copy, bytes, sizeof bytes), 0);
  EXPECT_EQ(WebDeskBlockSize(copy), sizeof bytes);
  WebDeskRelease(copy);
}

TEST(ExportGuardTest, NothingThrownLeavesAnExport) {
  EXPECT_EQ(GuardExport(-100, [] { return 7; }), 7);
  EXPECT_EQ(GuardExport(-100, []() -> int { throw std::runtime_error("read"); }), -100);
  // An int is no std::exception, so the guard has to catch every type.
  EXPECT_EQ(GuardExport(1, []() -> int { throw 3; }), 1);
}

}  // namespace
