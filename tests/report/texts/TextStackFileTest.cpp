/*
 * Drives TTextStackFile over two temporary folders, one with the maker's snippets and one with the
 * user's, and compares the loaded items and the bytes on disk. The files are built by hand or by
 * WriteUserStack: a version byte, the dword offset of the index, the text blocks, then the index
 * with its count and entries. Tests typically load a stack, change it, save it and load a second
 * one from the same folders to see what survived. Messages to the user land in a sink, so an empty
 * sink means a run without complaint.
 */
#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/texts/TextStackFile.h"
#include "report/texts/TextStackFormat.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Modified is set so that a save takes the item as one to write, and the fixed stamp lets a test
// recognise the item after reloading.
TPolozkaZasobniku ItemWithText(const char* name, const char* shortcut, std::uint16_t context, const std::string& text,
                               bool isDefault = false) {
  TPolozkaZasobniku item;
  item.Name = name;
  item.Shortcut = shortcut;
  item.Context = context;
  item.Default = isDefault;
  item.TimeStamp = 4711;
  item.Modified = true;
  item.Text = std::make_unique<TMemoryStream>();
  item.Text->WriteBuffer(text.data(), text.size());
  return item;
}

// Takes the items by value and passes pointers into that copy, which are good only until the
// function returns. The index offset is dropped; a test that needs it works it out from the block
// sizes.
std::string Written(std::vector<TPolozkaZasobniku> items) {
  std::vector<TPolozkaZasobniku*> pointers;
  for (TPolozkaZasobniku& item : items) pointers.push_back(&item);
  std::uint32_t indexOffset = 0;
  return WriteUserStack(pointers, indexOffset);
}

// A user's file of an older version: the text "ABC" and one entry per key.
std::string OlderFile(std::uint8_t version, const std::vector<std::uint16_t>& keys, std::uint8_t defaultByte = 0) {
  std::string file(1, char(version));
  const auto dword = [&file](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file.push_back(char(value >> (8 * i)));
  };
  // The index starts at 8: one version byte, four offset bytes and the three bytes of ABC.
  dword(8);
  file += "ABC";
  dword(std::uint32_t(keys.size()));
  for (std::uint16_t key : keys) {
    file += "\x04Text";
    // Shortcuts exist from version 3 on; an entry of version 1 or 2 goes from the name straight to
    // the key.
    if (version >= 3) file += "\x02sc";
    file.push_back(char(key & 0xFF));
    file.push_back(char(key >> 8));
    // Every entry points at the same block: position 5, right after the header, and size 3. From
    // version 3 on an entry ends in position, size, stamp and default byte, 4 + 4 + 4 + 1 bytes.
    // The tests that patch a finished file count back from its end by this layout, so size() - 9
    // is the low byte of the last entry's size.
    dword(5);
    dword(3);
    if (version >= 3) {
      dword(99);
      file.push_back(char(defaultByte));
    }
  }
  return file;
}

// A text that is not loaded gives a marker instead of a null dereference, so a comparison fails
// readably.
std::string TextOf(const TPolozkaZasobniku& item) { return item.Text ? item.Text->Bytes() : "<none>"; }

// Writes the low byte first; the cast to char keeps just the low eight bits of each shifted value.
void PutDword(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(char(value >> (8 * i)));
}

// One version-4 index entry, as the file holds it.
std::string IndexEntry(const std::string& name, const std::string& shortcut, std::uint16_t key, std::uint32_t position,
                       std::uint32_t size, std::uint32_t stamp, bool isDefault) {
  // Both lengths are single bytes and nothing is cut here, so a name or shortcut passed in must
  // not exceed 255 bytes.
  std::string entry(1, char(name.size()));
  entry += name;
  entry.push_back(char(shortcut.size()));
  entry += shortcut;
  entry.push_back(char(key & 0xFF));
  entry.push_back(char(key >> 8));
  PutDword(entry, position);
  PutDword(entry, size);
  PutDword(entry, stamp);
  entry.push_back(isDefault ? 1 : 0);
  return entry;
}

// A program folder with the maker's file of one global snippet and a user's folder.
class TextStackFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::vector<TPolozkaZasobniku> maker;
    // This item takes index 0 of a loaded stack, which is why the user's snippets start at 1
    // wherever the maker's file is present.
    maker.push_back(ItemWithText("Výrobce"_cp, "vy", 0, "{maker}"));
    program.Write("kxzasobnik.dat", Written(std::move(maker)));
  }

  // Each call builds a fresh stack from what is on disk at that moment, so a call after Save shows
  // what the next start would read.
  std::unique_ptr<TTextStackFile> Loaded() {
    auto stack = std::make_unique<TTextStackFile>(program.Path() + "/", user.Path() + "/");
    stack->Load();
    return stack;
  }

  std::string UserFile(const char* name = "zasobnik.dat") const { return ReadFileBytes(user.File(name)); }

  TempDir program;
  TempDir user;
  MessageSink messages;
};

TEST_F(TextStackFileTest, SavedSnippetsLoadAgainAfterTheMakersWithTheirTextsOnDemand) {
  auto stack = Loaded();
  ASSERT_EQ(stack->Count(), 1);
  // The maker's text is in memory straight after Load, whereas a user's text stays null until
  // LoadItemText asks for it.
  EXPECT_EQ(TextOf(stack->GetItem(0)), "{maker}");
  stack->AddItem(ItemWithText("Obec", "ob", 700, "{obec}", true));
  stack->AddItem(ItemWithText(std::string(300, 'n').c_str(), "", 801, ""));
  stack->Save();
  EXPECT_FALSE(stack->GetItem(1).Modified);

  auto again = Loaded();
  ASSERT_EQ(again->Count(), 3);
  EXPECT_EQ(again->Count(1), 2);
  const TPolozkaZasobniku& obec = again->GetItem(1);
  EXPECT_EQ(obec.Name, "Obec");
  EXPECT_EQ(obec.Shortcut, "ob");
  EXPECT_EQ(obec.Context, 700);
  EXPECT_TRUE(obec.Default);
  EXPECT_EQ(obec.TimeStamp, 4711);
  EXPECT_EQ(obec.Text, nullptr);
  again->LoadItemText(1);
  EXPECT_EQ(TextOf(again->GetItem(1)), "{obec}");
  // Names keep the 255 bytes their length byte can tell.
  EXPECT_EQ(again->GetItem(2).Name, std::string(255, 'n'));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(TextStackFileTest, OlderUserFilesLoadWithTheirKeysConverted) {
  struct Case {
    std::uint8_t version;
    std::vector<std::uint16_t> keys;
    std::uint8_t defaultByte;
    std::vector<std::uint16_t> contexts;
    bool isDefault;
  };
  // Version 1 has four keys but three contexts, as one entry is not taken over. Version 2 turns 17
  // into 3 and 100 into 150 but leaves 900 as it is; version 3 turns 4 into 8. Its default byte is
  // 1 and is still ignored, while version 4 honours the byte and keeps its keys.
  const Case cases[] = {
      {1, {32809, 40000, 3, 33379}, 0, {25, 5, 1}, false},
      {2, {17, 100, 106, 900}, 0, {3, 150, 151, 900}, false},
      {3, {4, 18}, 1, {8, 25}, false},
      {4, {4, 18}, 1, {4, 18}, true},
  };
  for (const Case& c : cases) {
    user.Write("zasobnik.dat", OlderFile(c.version, c.keys, c.defaultByte));
    auto stack = Loaded();
    std::vector<std::uint16_t> contexts;
    for (int i = 1; i < stack->Count(); ++i) {
      contexts.push_back(stack->GetItem(i).Context);
      EXPECT_EQ(stack->GetItem(i).Default, c.isDefault) << int(c.version);
      EXPECT_EQ(stack->GetItem(i).Shortcut, c.version >= 3 ? "sc" : "") << int(c.version);
    }
    EXPECT_EQ(contexts, c.contexts) << int(c.version);
    stack->LoadItemText(1);
    EXPECT_EQ(TextOf(stack->GetItem(1)), "ABC");
    const std::int32_t stamp = stack->GetItem(1).TimeStamp;
    if (c.version == 1) EXPECT_EQ(stamp, -1);
    // Version 2 stamps its items with the time of loading.
    if (c.version == 2) EXPECT_TRUE(stamp != -1 && stamp != 99);
    if (c.version >= 3) EXPECT_EQ(stamp, 99);

    // The next save writes version 4 with the converted keys.
    stack->FullRewrite = true;
    // The test itself changes no item, so FullRewrite is what asks for the whole file to be
    // written.
    stack->Save();
    EXPECT_EQ(UserFile()[0], 4);
    // Reading the new file must not convert a second time: the 8 made from a version 3 key 4 has
    // to come back as 8.
    auto again = Loaded();
    ASSERT_EQ(again->Count(), stack->Count());
    for (int i = 1; i < again->Count(); ++i) EXPECT_EQ(again->GetItem(i).Context, stack->GetItem(i).Context);
    again->LoadItemText(1);
    EXPECT_EQ(TextOf(again->GetItem(1)), "ABC");
  }
}

TEST_F(TextStackFileTest, AnEntryWhoseTextLiesOutsideTheFileIsDropped) {
  // The file has 58 bytes: 12 up to the first entry and 23 for each of the two. With its size
  // raised to 100 the second text would run from 5 to 105, while the first entry stays valid and
  // is kept.
  std::string file = OlderFile(4, {700, 701});
  // The second entry's size reaches past the end.
  file[file.size() - 9] = 100;
  user.Write("zasobnik.dat", file);
  auto stack = Loaded();
  ASSERT_EQ(stack->Count(), 2);
  EXPECT_EQ(stack->GetItem(1).Context, 700);
}

TEST_F(TextStackFileTest, ASaveWithNothingChangedOnlyRefreshesTheBackup) {
  user.Write("zasobnik.dat", OlderFile(4, {700}));
  user.Write("zasobnik.bak", "old");
  auto stack = Loaded();
  stack->Save();
  // The backup becomes a copy of the current user file even though that file itself is left as it
  // was.
  EXPECT_EQ(UserFile("zasobnik.bak"), OlderFile(4, {700}));
  EXPECT_EQ(UserFile(), OlderFile(4, {700}));

  // Deleting every snippet leaves a file of none, so they do not come back.
  stack->Delete(1);
  // The deleted item takes its Modified flag with it, so FullRewrite carries the change to the
  // file. The reload then finds the maker's item alone.
  stack->FullRewrite = true;
  stack->Save();
  EXPECT_EQ(Loaded()->Count(), 1);
}

TEST_F(TextStackFileTest, ADamagedUserFileIsSetAsideAndItsBackupTakesItsPlace) {
  // The first byte is the version, and 9 is not one the loader accepts. The damaged file is kept
  // under the .err name, and the backup becomes the new user file.
  user.Write("zasobnik.dat", "\x09garbage");
  user.Write("zasobnik.bak", OlderFile(4, {700}));
  auto stack = Loaded();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Soubor se zásobníkem textů obsahuje chybná data.\nBude otevřen soubor se záložní kopií.\nKontaktujte prosím "
            "firmu Corvina-Ard."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Informace."_cp);
  EXPECT_EQ(stack->Count(), 2);
  EXPECT_EQ(UserFile("zasobnik.err"), "\x09garbage");
  EXPECT_EQ(UserFile(), OlderFile(4, {700}));

  // Without a backup the readable snippets stay and are written anew.
  std::string cut = OlderFile(4, {700, 701});
  // Cuts the default byte and half of the stamp off the second entry, so the index breaks off
  // after one complete entry.
  cut.resize(cut.size() - 3);
  user.Write("zasobnik.dat", cut);
  std::filesystem::remove(user.File("zasobnik.bak"));
  auto kept = Loaded();
  // The sink still holds the message of the first load, so the latest one is looked at.
  EXPECT_EQ(messages.Shown().back().text,
            "Soubor se zásobníkem textů obsahuje chybná data.\nKontaktujte prosím firmu Corvina-Ard."_cp);
  ASSERT_EQ(kept->Count(), 2);
  // The text is there without LoadItemText, unlike after an ordinary load, so the save can write
  // it into the new file.
  EXPECT_EQ(TextOf(kept->GetItem(1)), "ABC");
  kept->Save();
  auto again = Loaded();
  ASSERT_EQ(again->Count(), 2);
  again->LoadItemText(1);
  EXPECT_EQ(TextOf(again->GetItem(1)), "ABC");
}

// An import maps version 4 keys to contexts: 402 becomes 710 and 24 becomes 202, while 213 stays;
// 204 and 999 both end up in the global context 0. From a version 3 file the items arrive with
// context 0xFFFF and without their default flag, although the file sets that byte to 1.
TEST_F(TextStackFileTest, ImportedItemsTakeTheirTextsAndTheKeysOfThisProgram) {
  struct Case {
    std::uint8_t version;
    std::vector<std::uint16_t> keys;
    std::vector<std::uint16_t> contexts;
    bool isDefault;
  } cases[] = {
      {4, {402, 213, 24}, {710, 213, 202}, true},
      {4, {204, 5, 408, 153, 404, 111, 999}, {0, 801, 905, 153, 205, 700, 0}, true},
      {3, {402, 24}, {0xFFFF, 0xFFFF}, false},
  };
  for (const Case& c : cases) {
    // The export lies in the user's folder under another name, so Load does not pick it up and the
    // stack starts with the maker's item alone.
    const std::string path = user.Write("export.dat", OlderFile(c.version, c.keys, 1));
    auto stack = Loaded();
    EXPECT_TRUE(stack->ImportFromFile(path));
    EXPECT_TRUE(messages.Shown().empty());
    ASSERT_EQ(stack->Count(), int(1 + c.keys.size()));
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      const TPolozkaZasobniku& item = stack->GetItem(int(1 + i));
      EXPECT_EQ(item.Context, c.contexts[i]) << c.keys[i];
      EXPECT_EQ(item.Default, c.isDefault) << c.keys[i];
      // Imported texts are read at once. The items are also marked Modified, so that a later save
      // writes them to the user's own file.
      EXPECT_EQ(TextOf(item), "ABC");
      EXPECT_EQ(item.Shortcut, "sc");
      EXPECT_EQ(item.TimeStamp, 99);
      EXPECT_TRUE(item.UserItem && item.Modified);
    }
  }
}

TEST_F(TextStackFileTest, AnImportReportsAMissingOrDamagedFileAndKeepsWhatItRead) {
  const std::string missing = user.File("none.dat");
  std::string pastEnd = OlderFile(4, {700, 701, 702});
  // The third entry's block reaches past the end of the file.
  pastEnd[pastEnd.size() - 9] = 100;
  std::string emptyPastEnd = OlderFile(4, {700, 701});
  // The second entry is empty and lies past the end: it is left out without a word.
  emptyPastEnd[emptyPastEnd.size() - 9] = 0;
  // Sets the second byte of the position, which turns 5 into 65285, far behind the end. Only the
  // size of 0 makes this entry pass without a message.
  emptyPastEnd[emptyPastEnd.size() - 12] = char(0xFF);
  const char* damaged =
      "Soubor se zásobníkem textů obsahuje chybná data.\nZkuste vyhledat záložní kopii, případně poté kontaktujte firmu "
      "Corvina-Ard."_cp;
  // The count and the message are judged apart: past.dat keeps its two good entries and still
  // reports damage. Cutting index.dat to 20 bytes leaves the 12 before the first entry and 8 of
  // the entry itself, its name and shortcut, so nothing is imported.
  struct Case {
    std::string path;
    int imported;
    const char* message;  // null for none
  } cases[] = {
      {missing, 0, "Soubor se zásobníkem textů neexistuje.\n"_cp},
      {user.Write("v2.dat", OlderFile(2, {700})), 0, damaged},
      {user.Write("past.dat", pastEnd), 2, damaged},
      {user.Write("index.dat", OlderFile(4, {700}).substr(0, 20)), 0, damaged},
      {user.Write("empty.dat", emptyPastEnd), 1, nullptr},
  };
  for (const Case& c : cases) {
    // A sink of its own for each case starts the count at zero; the fixture's would add up over
    // the loop.
    MessageSink sink;
    auto stack = Loaded();
    EXPECT_EQ(stack->ImportFromFile(c.path), c.message == nullptr) << "read whole: " << c.path;
    EXPECT_EQ(stack->Count(), 1 + c.imported) << c.path;
    if (!c.message) {
      EXPECT_TRUE(sink.Shown().empty()) << c.path;
      continue;
    }
    ASSERT_EQ(sink.Shown().size(), 1u) << c.path;
    EXPECT_EQ(sink.Shown()[0].text, c.message) << c.path;
    EXPECT_EQ(sink.Shown()[0].caption, "Informace."_cp);
  }
}

TEST_F(TextStackFileTest, ASaveOfOneChangeLeavesTheOldBlocksAndWritesTheChangedOneAndTheIndexBehindThem) {
  std::vector<TPolozkaZasobniku> two;
  two.push_back(ItemWithText("Obec", "ob", 700, "{obec}"));
  two.push_back(ItemWithText("Trh", "", 911, "{trh}", true));
  // Bytes beyond the index of an older, longer file stay where they are.
  const std::string old = Written(std::move(two)) + std::string(60, 'z');
  user.Write("zasobnik.dat", old);
  auto stack = Loaded();
  TPolozkaZasobniku& obec = stack->GetItem(1);
  obec.Text = std::make_unique<TMemoryStream>();
  obec.Text->WriteBuffer("{nova}", 6);
  // Size goes into the index entry and has to be changed together with the text it describes.
  obec.Size = 6;
  obec.Modified = true;
  obec.TimeStamp = 5;
  stack->Save();

  // Five header bytes, {obec} with 6 and {trh} with 5 put the old index at 16. The new block takes
  // that place and the new index follows at 22.
  const std::uint32_t oldIndex = 5 + 6 + 5;
  std::string expected = old.substr(0, oldIndex) + "{nova}";
  const std::uint32_t newIndex = std::uint32_t(expected.size());
  PutDword(expected, 2);
  expected += IndexEntry("Obec", "ob", 700, oldIndex, 6, 5, false);
  expected += IndexEntry("Trh", "", 911, 11, 5, 4711, true);
  // The new index ends at 69 of the 123 old bytes, so the last 54 of the sixty z bytes remain. The
  // length does not shrink.
  expected += old.substr(expected.size());
  for (int i = 0; i < 4; ++i) expected[std::size_t(1 + i)] = char(newIndex >> (8 * i));
  EXPECT_EQ(UserFile(), expected);
  EXPECT_EQ(UserFile("zasobnik.bak"), old);
  EXPECT_EQ(stack->UserIndexOffset, newIndex);
  EXPECT_FALSE(obec.Modified);

  // The next change goes behind the index that it overwrites again.
  stack->GetItem(2).Modified = true;
  // The item is marked as changed while its text is still on disk only, so the text is loaded
  // before the save has to write it.
  stack->LoadItemText(2);
  stack->Save();
  auto again = Loaded();
  ASSERT_EQ(again->Count(), 3);
  again->LoadItemText(1);
  again->LoadItemText(2);
  EXPECT_EQ(TextOf(again->GetItem(1)), "{nova}");
  EXPECT_EQ(TextOf(again->GetItem(2)), "{trh}");
  // The block lands at 22, where the previous index began, and not behind that index.
  EXPECT_EQ(again->GetItem(2).Position, newIndex);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(TextStackFileTest, ASaveWritesTheFileAnewWhenAnUnchangedBlockLiesBehindTheIndex) {
  // Another program's file with the text block behind its index: a new block written from the
  // index on would overwrite it.
  std::string file(1, '\x04');
  PutDword(file, 5);
  PutDword(file, 2);
  // The file has 9 bytes so far, and each entry takes 18: two length bytes, a one-letter name, the
  // key, three dwords and the default byte. The blocks therefore start at 45, with AAA at 45 and
  // BBB at 48.
  const std::uint32_t blocks = std::uint32_t(file.size() + 2 * (1 + 1 + 1 + 2 + 12 + 1));
  file += IndexEntry("A", "", 700, blocks, 3, 1, false);
  file += IndexEntry("B", "", 701, blocks + 3, 3, 1, false);
  file += "AAABBB";
  user.Write("zasobnik.dat", file);
  auto stack = Loaded();
  ASSERT_EQ(stack->Count(), 3);
  stack->LoadItemText(2);
  // Writing BBB at the old index offset 5 would put the new index at 8, and its 40 bytes would end
  // at 48, right over AAA at 45 to 47.
  stack->GetItem(2).Modified = true;
  stack->Save();
  auto again = Loaded();
  ASSERT_EQ(again->Count(), 3);
  again->LoadItemText(1);
  again->LoadItemText(2);
  EXPECT_EQ(TextOf(again->GetItem(1)), "AAA");
  EXPECT_EQ(TextOf(again->GetItem(2)), "BBB");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(TextStackFileTest, WithoutTheMakersFileTheUsersSnippetsAreKept) {
  user.Write("zasobnik.dat", OlderFile(4, {700}));
  std::filesystem::remove(program.File("kxzasobnik.dat"));
  auto stack = Loaded();
  // With no maker's item in front, the user's snippet moves up to index 0.
  ASSERT_EQ(stack->Count(), 1);
  stack->AddItem(ItemWithText("Nový"_cp, "", 701, "x"));
  stack->Save();
  auto again = Loaded();
  ASSERT_EQ(again->Count(), 2);
  again->LoadItemText(0);
  EXPECT_EQ(TextOf(again->GetItem(0)), "ABC");
}

TEST_F(TextStackFileTest, AMakersFileOfANewerVersionIsRefused) {
  // Apart from its version 5 the file is well formed: the index offset is 5 and the count 0. The
  // length 9 is given because the literal contains zero bytes, at which a plain conversion would
  // stop.
  program.Write("kxzasobnik.dat", std::string("\x05\x05\x00\x00\x00\x00\x00\x00\x00", 9));
  try {
    // Unlike a damaged user's file, which brings a message and a fallback, this one makes Load
    // throw.
    Loaded();
    FAIL() << "accepted";
  } catch (const EKXException& refusal) {
    EXPECT_EQ(refusal.Message(),
              "Soubor KXZasobnik se zásobníkem textů obsahuje chybná data nebo se jedná o novou verzi"_cp);
  }
}

}  // namespace
