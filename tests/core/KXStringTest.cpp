/*
 * Checks TKXString's buffer handling, editing, formatting and stream form. The string keeps a
 * length beside a zero-terminated buffer, so most tests look at both the text and Length or
 * Capacity. Edits change the object in place and have to cope with empty texts, null pointers and
 * sources that lie inside the string itself. The stream tests write a text, rewind the stream with
 * SetPosition and read it back.
 */
#include "core/text/KXString.h"

#include "platform/rtl/files/Stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(KXString, NewStringHoldsTheEmptyTextInOneStep) {
  TKXString s;
  EXPECT_EQ(s.Length(), 0u);
  EXPECT_STREQ(s.c_str(), "");
  EXPECT_EQ(s.Capacity(), 16u);
}

// Texts that never held a character hold no buffer of their own; every edit of such a text
// gives the text it gives any other, and leaves every other empty text empty.
TEST(KXString, ATextThatNeverHeldACharacterTakesEveryEdit) {
  struct Case {
    const char* label;
    void (*edit)(TKXString& text);
    const char* expected;
  };
  const Case cases[] = {
      {"appended to", [](TKXString& t) { t += "ab"; }, "ab"},
      {"a character inserted", [](TKXString& t) { t.Insert(0, 'x'); }, "x"},
      {"replaced past its end", [](TKXString& t) { t.Replace(0, "abc", 3); }, "abc"},
      {"nothing removed", [](TKXString& t) { t.Remove(0, 0); }, ""},
      {"nothing inserted", [](TKXString& t) { t.Insert(0, "", 0); }, ""},
      {"cleared, cut and trimmed",
       [](TKXString& t) {
         t.Clear();
         t.Cut(0);
         t.Trim();
         t.RemoveSpaces();
         t.RemoveSlashes();
         t.ToUpper();
       },
       ""},
      {"split", [](TKXString& t) { EXPECT_EQ(t.RemoveSubStringSep(':'), ""); }, ""},
      {"given another empty text", [](TKXString& t) { t = TKXString(); }, ""},
      {"given itself", [](TKXString& t) { t = t.c_str(); }, ""},
      {"formatted empty", [](TKXString& t) { t.PrintF("%s", ""); }, ""},
      {"formatted", [](TKXString& t) { t.PrintF("%d", 7); }, "7"},
      {"read empty from memory",
       [](TKXString& t) {
         TMemoryStream stream;
         TKXString().Write(&stream);
         stream.SetPosition(0);
         t.Read(&stream);
       },
       ""},
      {"read from memory",
       [](TKXString& t) {
         TMemoryStream stream;
         TKXString("abc").Write(&stream);
         stream.SetPosition(0);
         t.Read(&stream);
       },
       "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const TKXString witness;
    // Four ways to arrive at an empty text. The loop variable is a copy, so the edit works on a
    // string of its own.
    for (TKXString text : {TKXString(), TKXString(static_cast<const char*>(nullptr)), TKXString(""),
                           TKXString(std::uint32_t(0), 16)}) {
      c.edit(text);
      EXPECT_STREQ(text.c_str(), c.expected);
      EXPECT_EQ(text.Length(), std::strlen(c.expected));
      // The edited text must also survive a move, which hands over whatever buffer the edit left
      // behind.
      TKXString moved(std::move(text));
      EXPECT_STREQ(moved.c_str(), c.expected);
    }
    // An edit that wrote into storage common to empty texts would show here, in a string it was
    // never given.
    EXPECT_STREQ(witness.c_str(), "");
    EXPECT_EQ(witness.Length(), 0u);
  }
}

TEST(KXString, BufferGrowsOnlyWhenTheLengthCrossesAStep) {
  TKXString s;
  s = std::string(15, 'x');
  EXPECT_EQ(s.Capacity(), 16u);
  // 15 characters and the zero byte fill the 16 bytes exactly; the 16th character needs 17, so the
  // capacity goes to 32.
  s += 'y';
  EXPECT_EQ(s.Length(), 16u);
  EXPECT_EQ(s.Capacity(), 32u);
  EXPECT_EQ(s[16], '\0');
  // The second argument sets the capacity, although "abc" would fit in 16.
  TKXString wide("abc", 100);
  EXPECT_EQ(wide.Capacity(), 100u);
}

TEST(KXString, NullTextPointersAreEmptyAndNeverEqual) {
  TKXString s(static_cast<const char*>(nullptr));
  EXPECT_TRUE(s.IsEmpty());
  s = "ab";
  s += static_cast<const char*>(nullptr);
  EXPECT_EQ(s, "ab");
  EXPECT_FALSE(s == static_cast<const char*>(nullptr));
  EXPECT_TRUE(s != static_cast<const char*>(nullptr));
  EXPECT_EQ(TKXString() , AnsiString());
}

TEST(KXString, ComparisonStopsAtTheFirstZeroByte) {
  TKXString s(std::uint32_t(3), 16);
  // Replace copies by count, so the zero byte gets in and Length stays 3. Comparison and
  // conversion to AnsiString read up to that zero and see just "a".
  s.Replace(0, "a\0b", 3);
  EXPECT_EQ(s.Length(), 3u);
  EXPECT_EQ(s, "a");
  EXPECT_EQ(AnsiString(s), "a");
}

TEST(KXString, InsertReplaceAndRemoveKeepTheTerminator) {
  TKXString s("held");
  s.Insert(0, 's');
  // "sheld" has 5 characters, so inserting at 5 appends; kAll takes the whole source text.
  s.Insert(5, "ing", TKXString::kAll);
  s.Insert(1, TKXString("hh"));
  EXPECT_EQ(s, "shhhelding");
  s.Remove(1, 2);
  EXPECT_EQ(s, "shelding");
  // Positions 6 and 7 are overwritten and the r lands behind the old end, so the length goes from
  // 8 to 9.
  s.Replace(6, "ter", 3);  // extends past the end
  EXPECT_EQ(s, "shelditer");
  EXPECT_EQ(s.Length(), 9u);
  s.Insert(2, "xyz", 2);
  EXPECT_EQ(s, "shxyelditer");
  s.Insert(0, static_cast<const char*>(nullptr), 5);
  EXPECT_EQ(s, "shxyelditer");
}

TEST(KXString, InsertingItselfIsSafe) {
  TKXString s("abcdefghijklmno");  // 15 characters: the insert reallocates
  // The source lies in the buffer that has to grow from 15 to 30 characters, so its text must
  // outlive the reallocation and the shifting of the tail.
  s.Insert(3, s);
  EXPECT_EQ(s, "abcabcdefghijklmnodefghijklmno");
  s += s;
  EXPECT_EQ(s.Length(), 60u);
}

TEST(KXString, TrimRemovesOnlyOuterSpaces) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"   ", ""}, {" a b ", "a b"}, {"\tx ", "\tx"}, {"", ""}, {"ab", "ab"}};
  for (const auto& c : cases) {
    TKXString s(c.in);
    s.Trim();
    EXPECT_EQ(s, c.out) << '"' << c.in << '"';
    EXPECT_EQ(s.Length(), std::strlen(c.out));
  }
}

TEST(KXString, RemoveSpacesAndSlashes) {
  TKXString s(" a / b\\c ");
  s.RemoveSpaces();
  EXPECT_EQ(s, "a/b\\c");
  s.RemoveSlashes();
  EXPECT_EQ(s, "abc");
}

TEST(KXString, RemoveSubStringSepSplitsOffTheHead) {
  TKXString s("12:30:45");
  EXPECT_EQ(s.RemoveSubStringSep(':'), "12");
  EXPECT_EQ(s, "30:45");
  TKXString t("45");
  EXPECT_EQ(t.RemoveSubStringSep(':'), "45");
  // Without a separator the whole text is the head and nothing remains. An empty head, as from
  // ":x" below, does not mean that the text is used up.
  EXPECT_EQ(t, "");
  TKXString u(":x");
  EXPECT_EQ(u.RemoveSubStringSep(':'), "");
  EXPECT_EQ(u, "x");
}

TEST(KXString, CutOnlyShortens) {
  TKXString s("abcdef");
  s.Cut(TKXString::kAll);
  s.Cut(10);
  EXPECT_EQ(s, "abcdef");
  s.Cut(2);
  EXPECT_EQ(s, "ab");
}

TEST(KXString, PrintFFormatsAndKeepsAPrefix) {
  TKXString s;
  s.PrintF("%d-%s", 42, "x");
  EXPECT_EQ(s, "42-x");
  // The first 2 characters stay and the output follows them: "42" and "003.2". 3.25 is exact in
  // binary, so rounding to one place goes to the even digit, 3.2.
  s.PrintF(2, "%05.1f", 3.25);
  EXPECT_EQ(s, "42003.2");
}

TEST(KXString, PrintFTruncatesLongOutputInsteadOfOverrunning) {
  TKXString s;
  const std::string longText(5000, 'a');
  s.PrintF("%s", longText.c_str());
  // 1023 characters and the zero byte make 1024; the rest of the 5000 is dropped.
  EXPECT_EQ(s.Length(), 1023u);
  s.PrintF("%s", "%d");  // data is never a format
  EXPECT_EQ(s, "%d");
}

TEST(KXString, StreamFormIsALengthAndTheCharacters) {
  TMemoryStream stream;
  TKXString("abc").Write(&stream);
  // Four length bytes, lowest first, then the characters without a terminator: 7 bytes.
  EXPECT_EQ(stream.Bytes(), std::string("\x03\0\0\0abc", 7));
  stream.SetPosition(0);
  TKXString read("old content");
  read.Read(&stream);
  EXPECT_EQ(read, "abc");
}

// A plain memory stream's texts are copied into the string's own buffer, any other stream's
// into a new text: one string reading texts that grow and shrink past its allocation steps
// holds each of them whole, with its 0 byte, and the stream ends up after the last.
class TextsThroughStreamCalls : public TMemoryStream {};

TEST(KXString, TextsReadOneAfterAnotherIntoOneStringAreWhole) {
  const std::string texts[] = {"abc", std::string(15, 'x'), std::string(16, 'y'), "", std::string(100, 'z'),
                               std::string("a\0b", 3), "d"};
  TMemoryStream memory;
  TextsThroughStreamCalls other;
  // The cast gives both pointers one type, without which the braced list has no deducible element
  // type.
  for (TMemoryStream* stream : {&memory, static_cast<TMemoryStream*>(&other)}) {
    for (const std::string& text : texts) TKXString(AnsiString(text)).Write(stream);
    stream->SetPosition(0);
    TKXString read("old content");
    for (const std::string& text : texts) {
      read.Read(stream);
      // Built from pointer and length because "a\0b" would otherwise be compared only up to its
      // zero.
      EXPECT_EQ(std::string(read.c_str(), read.Length()), text);
      EXPECT_EQ(read.c_str()[read.Length()], '\0');
    }
    EXPECT_EQ(stream->Remaining(), 0);
  }
}

TEST(KXString, ReadOldTakesAShortOrAnEscapedLongLength) {
  TMemoryStream shortForm;
  shortForm.WriteBuffer("\x02\0hi", 4);
  shortForm.SetPosition(0);
  TKXString s;
  s.ReadOld(&shortForm);
  EXPECT_EQ(s, "hi");

  TMemoryStream longForm;
  // 0xFFFF in the 16-bit length announces a 32-bit length after it: 2 + 4 + 3 = 9 bytes.
  longForm.WriteBuffer("\xFF\xFF\x03\0\0\0abc", 9);
  longForm.SetPosition(0);
  s.ReadOld(&longForm);
  EXPECT_EQ(s, "abc");
}

TEST(KXString, ADamagedLengthRaisesWithoutTouchingTheString) {
  TMemoryStream stream;
  // The length reads 0x7FFFFFFF with two characters behind it. The literal is split because "ab"
  // would otherwise be taken as further hex digits of \x7F.
  stream.WriteBuffer("\xFF\xFF\xFF\x7F" "ab", 6);
  stream.SetPosition(0);
  TKXString s("kept");
  EXPECT_THROW(s.Read(&stream), EReadError);
  EXPECT_EQ(s, "kept");
}
