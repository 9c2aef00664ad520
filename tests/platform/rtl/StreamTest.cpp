#include "platform/rtl/files/Stream.h"

#include "TempDir.h"

#include <gtest/gtest.h>

TEST(MemoryStream, WritesSeeksAndReadsBack) {
  TMemoryStream stream;
  const std::uint32_t value = 0x01020304;
  stream.WriteBuffer(&value, sizeof value);
  stream.WriteBuffer("abc", 3);
  EXPECT_EQ(stream.GetSize(), 7);
  EXPECT_EQ(stream.Bytes(), std::string("\x04\x03\x02\x01" "abc", 7));

  stream.SetPosition(4);
  char text[3];
  stream.ReadBuffer(text, 3);
  EXPECT_EQ(std::string(text, 3), "abc");
  EXPECT_EQ(stream.Remaining(), 0);
}

TEST(MemoryStream, ShortReadRaisesAndPlainReadSaysHowFar) {
  TMemoryStream stream;
  stream.WriteBuffer("ab", 2);
  stream.SetPosition(0);
  char buffer[4];
  EXPECT_THROW(stream.ReadBuffer(buffer, 4), EReadError);
  stream.SetPosition(1);
  EXPECT_EQ(stream.Read(buffer, 4), 1u);
}

TEST(MemoryStream, SetSizeTruncatesAndKeepsThePositionInside) {
  TMemoryStream stream;
  stream.WriteBuffer("abcdef", 6);
  stream.SetSize(2);
  EXPECT_EQ(stream.GetPosition(), 2);
  EXPECT_EQ(stream.Bytes(), "ab");
}

// Room that a stream's own bytes once held and gave up reads as zeros when the stream grows
// over it again, by a larger size or by a write past the end.
TEST(MemoryStream, GrowingOverGivenUpBytesGivesZeros) {
  TMemoryStream stream;
  stream.WriteBuffer("abcdef", 6);
  stream.SetSize(2);
  stream.SetSize(5);
  EXPECT_EQ(stream.Bytes(), std::string("ab\0\0\0", 5));
  stream.SetSize(1);
  stream.SetPosition(4);
  stream.WriteBuffer("z", 1);
  EXPECT_EQ(stream.Bytes(), std::string("a\0\0\0z", 5));
}

// The rest of a source from its position replaces the content and is read from its start; a
// source at its end leaves none.
TEST(MemoryStream, LoadsTheRestOfASource) {
  TempDir dir;
  TMemoryStream out;
  out.WriteBuffer("headbody", 8);
  out.SaveToFile(dir.File("r.bin"));
  TFileStream file(dir.File("r.bin"), fmOpenRead);
  file.SetPosition(4);
  TMemoryStream in;
  in.WriteBuffer("old", 3);
  in.LoadRestOf(file);
  EXPECT_EQ(in.Bytes(), "body");
  EXPECT_EQ(in.GetPosition(), 0);
  EXPECT_EQ(file.GetPosition(), 8);

  out.SetPosition(8);
  in.LoadRestOf(out);
  EXPECT_EQ(in.GetSize(), 0);
}

// A write lands where the position stands: over the content, across its end, or past it
// after a gap of zeros; reserved room changes neither the size nor the position.
TEST(MemoryStream, WritesOverAcrossAndPastTheEnd) {
  TMemoryStream stream;
  stream.Reserve(64);
  EXPECT_EQ(stream.GetSize(), 0);
  EXPECT_EQ(stream.GetPosition(), 0);
  stream.WriteBuffer("abcdef", 6);
  stream.SetPosition(1);
  stream.WriteBuffer("XY", 2);
  EXPECT_EQ(stream.Bytes(), "aXYdef");
  stream.SetPosition(4);
  stream.WriteBuffer("1234", 4);
  EXPECT_EQ(stream.Bytes(), "aXYd1234");
  stream.SetPosition(10);
  stream.WriteBuffer("z", 1);
  EXPECT_EQ(stream.Bytes(), std::string("aXYd1234\0\0z", 11));
  EXPECT_EQ(stream.GetPosition(), 11);
  stream.Reserve(2);
  EXPECT_EQ(stream.GetSize(), 11);
  EXPECT_EQ(stream.GetPosition(), 11);
}

TEST(FileStream, CreatesWritesAndReopensForReading) {
  TempDir dir;
  const std::string path = dir.File("a.bin");
  {
    TFileStream out(path, fmCreate);
    out.WriteBuffer("hello", 5);
  }
  TFileStream in(path, fmOpenRead | fmShareDenyWrite);
  EXPECT_EQ(in.GetSize(), 5);
  char buffer[5];
  in.ReadBuffer(buffer, 5);
  EXPECT_EQ(std::string(buffer, 5), "hello");
  EXPECT_THROW(in.ReadBuffer(buffer, 1), EReadError);
}

TEST(FileStream, OpeningAMissingFileOrAFolderRaisesWithTheReason) {
  TempDir dir;
  try {
    TFileStream in(dir.File("missing.bin"), fmOpenRead);
    FAIL() << "no exception";
  } catch (const EFOpenError& e) {
    EXPECT_NE(e.Message().find("missing.bin"), std::string::npos);
  }
  EXPECT_THROW(TFileStream(dir.Path(), fmOpenRead), EFOpenError);
  EXPECT_THROW(TFileStream(dir.File("no/such/folder.bin"), fmCreate), EFCreateError);
}

TEST(FileStream, AWriterThatDeniesWritingLocksOutOtherSuchWritersUntilItCloses) {
  TempDir dir;
  const std::string path = dir.Write("held.bin", "data");
  {
    TFileStream holder(path, fmOpenReadWrite | fmShareDenyWrite);
    try {
      TFileStream second(path, fmOpenReadWrite | fmShareDenyWrite);
      FAIL() << "no exception";
    } catch (const EFOpenError& e) {
      EXPECT_NE(e.Message().find("held.bin"), std::string::npos);
    }
    EXPECT_THROW(TFileStream(path, fmOpenWrite | fmShareExclusive), EFOpenError);
    EXPECT_THROW(TFileStream(path, fmOpenRead | fmShareExclusive), EFOpenError);
    // Readers still get in, as under the platform's sharing rules.
    TFileStream reader(path, fmOpenRead | fmShareDenyNone);
    TFileStream checker(path, fmOpenRead | fmShareDenyWrite);
    EXPECT_EQ(reader.GetSize(), 4);
  }
  TFileStream again(path, fmOpenReadWrite | fmShareDenyWrite);
  EXPECT_EQ(again.GetSize(), 4);
}

TEST(FileStream, MemoryStreamSavesAndLoadsFiles) {
  TempDir dir;
  TMemoryStream out;
  out.WriteBuffer("xyz", 3);
  out.SaveToFile(dir.File("m.bin"));
  TMemoryStream in;
  in.LoadFromFile(dir.File("m.bin"));
  EXPECT_EQ(in.Bytes(), "xyz");
  EXPECT_EQ(in.GetPosition(), 0);
}
