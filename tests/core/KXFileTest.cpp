/*
 * Tests for a value that pairs a file name with its bytes, which can be written to a stream as a
 * length-prefixed record or saved as a file of its own. Most tests begin with a filled value, run
 * one operation and compare the raw bytes, so that a leftover of the old name or content shows.
 * Names with accents are CP1250 text in memory and are converted for the disk by the fixture. The
 * disk tests also count the entries in their folder, because a save works through a temporary file
 * that must not stay behind.
 */
#include "core/data/KXFile.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveTemporary.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include "KillDuringSave.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

namespace {

using namespace std::string_literals;

// The result of GetFile() is dereferenced unchecked, so tests that expect no content ask IsEmpty()
// instead.
std::string Content(TKXFile& file) { return file.GetFile()->Bytes(); }

std::string WrittenFile(const TKXFile& file) {
  TMemoryStream stream;
  file.Write(&stream);
  return stream.Bytes();
}

// Writing leaves the position at the end, so it is set back to 0 for the reader. Returning the
// address lets the call stand as an argument; the caller keeps ownership of the stream.
TMemoryStream* Refill(TMemoryStream& stream, const std::string& bytes) {
  stream.Clear();
  stream.WriteBuffer(bytes.data(), bytes.size());
  stream.SetPosition(0);
  return &stream;
}

// A value with both a name and content, to see that operations replace them.
TKXFile Filled(const std::string& name = "staré.txt"_cp, const std::string& bytes = "old") {
  TKXFile file;
  TMemoryStream source;
  // The source is a local that ends with this function, which works because SetStream copies the
  // bytes.
  file.SetStream(Refill(source, bytes));
  file.ChangeName(name);
  return file;
}

TEST(KXFile, NameWithoutContentStoresAZeroSize) {
  TKXFile file;
  file.ChangeName("foto.jpg");
  // A four-byte little-endian name length of 8, the eight name bytes, then a four-byte content
  // size of 0. The s suffix keeps the zero bytes in the literal.
  EXPECT_EQ(WrittenFile(file), "\x08\0\0\0foto.jpg\0\0\0\0"s);

  TMemoryStream stream;
  TKXFile read = Filled();
  read.Read(Refill(stream, WrittenFile(file)));
  EXPECT_EQ(read.FileName(), "foto.jpg");
  EXPECT_TRUE(read.IsEmpty());
  // The zero size must be consumed too, or a record that follows in the same stream would be read
  // four bytes early.
  EXPECT_EQ(stream.Remaining(), 0);
}

TEST(KXFile, ContentWithoutNameIsNotStored) {
  TKXFile file = Filled("", "data");
  EXPECT_FALSE(file.IsEmpty());
  // With an empty name the record is a zero name length and nothing more, so the content is lost
  // and a reader has to stop after these four bytes.
  EXPECT_EQ(WrittenFile(file), "\0\0\0\0"s);

  TMemoryStream stream;
  TKXFile read = Filled();
  read.Read(Refill(stream, WrittenFile(file)));
  EXPECT_EQ(read.FileName(), "");
  EXPECT_TRUE(read.IsEmpty());
}

TEST(KXFile, StreamFormRoundTrip) {
  const std::string bytes = "\x89PNG\r\n\x1a\n\0\0\xff"s;
  TKXFile first = Filled("plánek.png"_cp, bytes);
  TKXFile second = Filled("b", "x");
  TMemoryStream stream;
  first.Write(&stream);
  second.Write(&stream);
  // The prefix is 4 + 10 + 4 = 18 bytes: in CP1250 the accented name takes ten bytes, and the
  // content size is 0x0b for the eleven bytes above.
  EXPECT_EQ(stream.Bytes().substr(0, 18), "\x0a\0\0\0"s + "plánek.png"_cp + "\x0b\0\0\0"s);

  stream.SetPosition(0);
  TKXFile a, b;
  a.Read(&stream);
  b.Read(&stream);
  EXPECT_EQ(a.FileName(), "plánek.png"_cp);
  EXPECT_EQ(Content(a), bytes);
  // The content is ready to be read from its start, although loading has just written it.
  EXPECT_EQ(a.GetFile()->GetPosition(), 0);
  EXPECT_EQ(b.FileName(), "b");
  EXPECT_EQ(Content(b), "x");
}

TEST(KXFile, StoredNameLosesAnyFolder) {
  TKXFile file = Filled("../../.profile", "x");
  TMemoryStream stream;
  file.Write(&stream);
  stream.SetPosition(0);
  TKXFile read;
  read.Read(&stream);
  EXPECT_EQ(read.FileName(), ".profile");
  EXPECT_EQ(Content(read), "x");
}

TEST(KXFile, DamagedLengthsAreRefusedBeforeReading) {
  const std::string cases[] = {
      "\xff\xff\xff\xff"s,                           // name length far beyond the stream
      "\x0a\0\0\0abc"s,                              // name cut short
      "\x03\0\0\0abc\xff\xff\xff\x7f"s,              // content size far beyond the stream
      "\x03\0\0\0abc\x05\0\0\0abcd"s,                // content cut short
      "\x03\0\0\0abc\x05\0"s,                        // content size cut short
      "\x03\0"s,                                     // name length cut short
  };
  for (const std::string& bytes : cases) {
    TMemoryStream stream;
    TKXFile file = Filled();
    // The value is emptied even where the name abc was complete and just the content was damaged,
    // so no half-read record remains.
    EXPECT_THROW(file.Read(Refill(stream, bytes)), EReadError) << testing::PrintToString(bytes);
    EXPECT_TRUE(file.IsEmpty());
    EXPECT_EQ(file.FileName(), "");
  }
}

TEST(KXFile, SetStreamCopiesTheWholeSourceAndRewinds) {
  TKXFile file = Filled("jméno.txt"_cp, "old");
  TMemoryStream source;
  Refill(source, "new content");
  // A copy that began at the current position would hold just "content".
  source.SetPosition(4);
  file.SetStream(&source);
  EXPECT_EQ(file.FileName(), "jméno.txt"_cp);
  EXPECT_EQ(file.GetFile()->GetPosition(), 0);
  EXPECT_EQ(Content(file), "new content");

  char skipped[3];
  file.GetFile()->ReadBuffer(skipped, sizeof skipped);
  // Another GetFile() call gives position 0 although three bytes were just read, so a caller that
  // reads in steps must keep the pointer.
  EXPECT_EQ(file.GetFile()->GetPosition(), 0);

  file.SetStream(nullptr);
  EXPECT_TRUE(file.IsEmpty());
  EXPECT_EQ(file.FileName(), "jméno.txt"_cp);
}

TEST(KXFile, DigestOfTheContent) {
  // No content hashes like zero bytes of input; both digests are the standard SHA-1 results in
  // upper-case hex.
  EXPECT_EQ(TKXFile().GetSHA1Hash(), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
  EXPECT_EQ(Filled("a", "abc").GetSHA1Hash(), "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

TEST(KXFile, CopiesAreIndependent) {
  TKXFile original = Filled("a.txt", "abc");
  TKXFile copy(original);
  TKXFile assigned = Filled("b.txt", "longer old content");
  assigned = original;
  TKXFile& same = assigned;
  // Self-assignment must not clear the content before copying it.
  assigned = same;
  original.ChangeName("changed");
  original.ClearContents();
  for (TKXFile* file : {&copy, &assigned}) {
    EXPECT_EQ(file->FileName(), "a.txt");
    EXPECT_EQ(Content(*file), "abc");
  }
  EXPECT_EQ(original.FileName(), "changed");
  EXPECT_TRUE(original.IsEmpty());
}

TEST(KXFile, ClearEmptiesNameAndContent) {
  TKXFile file = Filled();
  file.Clear();
  EXPECT_TRUE(file.IsEmpty());
  EXPECT_EQ(file.FileName(), "");
}

class KXFileDisk : public ::testing::Test {
 protected:
  AnsiString Path(const std::string& name) const { return FromNativePath(dir.File(cp1250::ToUtf8(name))); }
  // Counts hidden files and folders as well, but not what lies inside the folders; the braces
  // stand for the end iterator.
  std::size_t EntriesInFolder() const {
    return std::size_t(std::distance(std::filesystem::directory_iterator(dir.Path()), {}));
  }
  TempDir dir;
};

TEST_F(KXFileDisk, SaveAndLoadRoundTrip) {
  const std::string bytes = "\0\x01\x02 obsah\xff"s;
  const AnsiString path = Path("fotka č. 1.jpg"_cp);
  // The path decides the name on disk, not the name held in the value, and loading takes its name
  // from the path again.
  Filled("jiné.jpg"_cp, bytes).SaveFile(path);
  EXPECT_EQ(ReadFileBytes(NativePath(path)), bytes);

  TKXFile loaded(path);
  EXPECT_EQ(loaded.FileName(), "fotka č. 1.jpg"_cp);
  EXPECT_EQ(Content(loaded), bytes);
}

TEST_F(KXFileDisk, SaveReplacesAnOldFileAndLeavesNothingElse) {
  const std::string native = dir.Write("plan.txt", "a much longer old content");
  // A new file put in the old one's place would get default permissions, so this narrower mode
  // shows whether the save carries the old ones over.
  std::filesystem::permissions(native, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Filled("x", "new").SaveFile(FromNativePath(native));
  EXPECT_EQ(ReadFileBytes(native), "new");
  EXPECT_EQ(std::filesystem::status(native).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(KXFileDisk, FailedSaveKeepsTheTargetAndCleansUp) {
  dir.Write("target/inside.txt", "kept");
  // The target is a folder with a file in it, so the finished bytes cannot take its name. The one
  // entry counted below is that folder; a leftover temporary would be a second.
  EXPECT_THROW(Filled().SaveFile(Path("target")), EWriteError);
  EXPECT_EQ(ReadFileBytes(dir.File("target/inside.txt")), "kept");
  EXPECT_EQ(EntriesInFolder(), 1u);

  EXPECT_THROW(Filled().SaveFile(Path("missing/file.txt")), EFCreateError);
}

TEST(KXFileKill, AKilledSaveLeavesTheOldOrTheNewFileAndTheNextStartRemovesItsTemporary) {
  const TempDir dir;
  const std::string native = dir.Write("plan.pdf", "old");
  // The two contents differ in letter and length, so a mixed or shortened file equals none of the
  // three accepted states.
  const TKXFile first = Filled("plan.pdf", std::string(64000, 'a'));
  const TKXFile second = Filled("plan.pdf", std::string(40000, 'b'));
  const int landed = KillDuringSaves(
      30, dir.Path(), [&](unsigned n) { (n % 2 ? second : first).SaveFile(FromNativePath(native)); },
      [&] {
        const std::string found = ReadFileBytes(native);
        EXPECT_TRUE(found == "old" || found == std::string(64000, 'a') || found == std::string(40000, 'b'))
            << found.size() << " bytes";
      });
  // Without this check the test would pass even if every kill missed the saves.
  EXPECT_GT(landed, 0) << "no kill landed inside a save";
  RunAsNextStart([&] { filesys::RemoveStaleSaveTemporaries(dir.Path()); });
  EXPECT_TRUE(SaveTemporariesIn(dir.Path()).empty());
}

TEST_F(KXFileDisk, EmptyValueCreatesNoFile) {
  TKXFile named;
  named.ChangeName("a.txt");
  // A name without content is skipped silently and does not become a file of zero length.
  named.SaveFile(Path("a.txt"));
  EXPECT_EQ(EntriesInFolder(), 0u);
}

TEST_F(KXFileDisk, MissingFileGivesAnEmptyValue) {
  TKXFile file = Filled();
  // A missing file raises nothing and clears the old name and content, so callers have to ask
  // IsEmpty() afterwards.
  file.LoadFile(Path("chybí.txt"_cp));
  EXPECT_TRUE(file.IsEmpty());
  EXPECT_EQ(file.FileName(), "");
  EXPECT_TRUE(TKXFile(Path("chybí.txt"_cp)).IsEmpty());
}

}  // namespace
