/*
 * Exercises the equipment catalogue through its files: a maker's file in the program folder and a
 * user's file in the user folder, both loaded into one set of category lists. Item type 0 marks a
 * maker's item, 1 a user's and 2 a remembered text, and which file an item is saved to follows
 * from that type and the mode given to Save. The tests build files byte by byte, load them, change
 * the catalogue, save and load again into a fresh catalogue, so that what is compared has really
 * passed through the disk. Warnings are caught by a message sink, which must exist before the call
 * that may show one.
 */
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/cost/ThuItemClasses.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

// The version byte 4 and the header length as four bytes, lowest first: 0x1A is 26, the length of
// the text that follows. The explicit 5 is needed because the zero bytes would otherwise end the
// string.
const std::string kEquipmentFileStart = std::string("\x04\x1A\x00\x00\x00", 5) + "Editor vybaveni pro Taxaro";
const char* const kGenericLoadFailure = "Soubory editoru vybavení se nepodařilo korektně načíst."_cp;
const char* const kLoadCaption = "Chyba při načítání souboru:"_cp;

// The caller owns the item until a catalogue accepts it or EquipmentFile writes and deletes it.
TKXDataObject* EquipmentItem(const char* name, std::uint8_t type, std::uint8_t element) {
  auto* item = new TKXDataClassObject(&DC_EDITOR_ITEM);
  item->SetString("Nazev", name);
  item->SetByte("Typ", type);
  item->SetByte("Konstrukce", element);
  return item;
}

// Gives each item as name/type/element and a space, for example "Cihla/1/3 ", so one comparison
// covers content and order. A category without a list counts 0 items and gives an empty string.
std::string EquipmentItemsOf(const TEditorVybaveni& catalogue, std::uint8_t category) {
  std::string out;
  for (std::uint16_t i = 0; i < catalogue.CountEditorItems(category); ++i) {
    TKXDataObject& item = *catalogue.GetEditorItem(i, category);
    out += std::string(item.GetString("Nazev").c_str()) + "/" + std::to_string(item.GetByte("Typ")) + "/" +
           std::to_string(item.GetByte("Konstrukce")) + " ";
  }
  return out;
}

// An equipment file of any version with the given blocks, each record in its stream form.
std::string EquipmentFile(std::uint8_t version, const std::vector<std::vector<TKXDataObject*>>& blocks,
                          const std::string& header = "Editor vybaveni pro Taxaro") {
  TMemoryStream stream;
  const std::uint32_t length = std::uint32_t(header.size());
  stream.WriteBuffer(&version, 1);
  stream.WriteBuffer(&length, 4);
  stream.WriteBuffer(header.data(), header.size());
  // The number of blocks is not written anywhere, so the caller must pass as many as the version
  // calls for: six for versions 3 and 4, four for version 2. An empty block still takes its two
  // count bytes.
  for (const std::vector<TKXDataObject*>& block : blocks) {
    const std::uint16_t count = std::uint16_t(block.size());
    stream.WriteBuffer(&count, 2);
    for (TKXDataObject* item : block) {
      item->Write(&stream);
      // The items are used up here, so a pointer must not be passed to a second call; tests that
      // need the same file twice keep the returned bytes.
      delete item;
    }
  }
  return stream.Bytes();
}

class EditorVybaveniTest : public testing::Test {
 protected:
  EditorVybaveniTest() {
    std::filesystem::create_directories(program.Path());
    std::filesystem::create_directories(user.Path());
    // The option is shared by the whole program and one test lowers it to 2, so it is set anew for
    // each test.
    OptionGroup(ogProgram)->SetByte("EV count", 10);
  }

  // Folders are handed over with their closing slash.
  TKXString ProgramFolder() const { return (program.Path() + "/").c_str(); }
  TKXString UserFolder() const { return (user.Path() + "/").c_str(); }
  void Load(TEditorVybaveni& catalogue) const { catalogue.Load(ProgramFolder(), UserFolder()); }

  TempDir program;
  TempDir user;
  MessageSink messages;
};

TEST_F(EditorVybaveniTest, SavedOutsideTheMakersModeTheUsersItemsComeBack) {
  // Written as type 1 on purpose: loading turns whatever is in the maker's file into type 0, which
  // the check below relies on.
  program.Write("EVYB_OWN.DAT", EquipmentFile(4, {{EquipmentItem("Kámen"_cp, 1, 3)}, {}, {}, {}, {}, {}}));
  const std::string makerBytes = ReadFileBytes(program.File("EVYB_OWN.DAT"));
  TEditorVybaveni catalogue;
  Load(catalogue);
  ASSERT_TRUE(messages.Shown().empty());
  EXPECT_EQ(EquipmentItemsOf(catalogue, 0), "Kámen/0/3 "_cp) << "the maker's file makes maker's items";
  TKXDataObject* own = EquipmentItem("Cihla", 1, 3);
  own->SetDword("Vyhlaska", 0x5);
  // Stav is an array of bytes. Only place 7 is set here, so that place 8 can show the default
  // after reloading.
  own->SetByte("Stav.#7", 8);
  catalogue.AddEditorItem(own, 101);
  catalogue.AddEditorItem(EquipmentItem("Trám"_cp, 1, 5), 9);
  catalogue.RememberVybaveniItem("Strop z prken"_cp, 103, 12);
  // Type 0 outside the maker's mode has no file to go to: the maker's file stays untouched and the
  // user's file does not take it.
  catalogue.AddEditorItem(EquipmentItem("Tvárnice"_cp, 0, 3), 0);
  catalogue.Save(ProgramFolder(), UserFolder(), false);

  EXPECT_EQ(ReadFileBytes(program.File("EVYB_OWN.DAT")), makerBytes);
  const std::string userBytes = ReadFileBytes(user.File("EVYB_USR.DAT"));
  EXPECT_EQ(userBytes.substr(0, kEquipmentFileStart.size()), kEquipmentFileStart);
  TEditorVybaveni reloaded;
  Load(reloaded);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(EquipmentItemsOf(reloaded, 0), "Kámen/0/3 Cihla/1/3 "_cp) << "a maker's item made in the session is dropped";
  EXPECT_EQ(EquipmentItemsOf(reloaded, 2), "Strop z prken/2/12 ");
  EXPECT_EQ(EquipmentItemsOf(reloaded, 9), "Trám/1/5 "_cp);
  // Index 1, because the maker's items come before the user's in the list.
  TKXDataObject& cihla = *reloaded.GetEditorItem(1, 0);
  EXPECT_EQ(cihla.GetDword("Vyhlaska"), 0x5u);
  EXPECT_EQ(cihla.GetByte("Stav.#7"), 8);
  // Never set by the test: an item starts with 2 in these places, whereas a remembered one starts
  // with 0, as checked below.
  EXPECT_EQ(cihla.GetByte("Stav.#8"), 2);
  TKXDataObject& remembered = *reloaded.GetEditorItem(0, 2);
  EXPECT_EQ(remembered.GetByte("Stav.#0"), 0);
  EXPECT_EQ(remembered.GetDword("Datum"), catalogue.GetEditorItem(0, 2)->GetDword("Datum"));
}

TEST_F(EditorVybaveniTest, TheMakersModeWritesTheMakersFileAndReportsAnUnwritableFolder) {
  TEditorVybaveni catalogue;
  Load(catalogue);
  catalogue.AddEditorItem(EquipmentItem("Kámen"_cp, 0, 3), 4);
  catalogue.AddEditorItem(EquipmentItem("Cihla", 1, 3), 4);
  // A new sink, because the load above has already reported the missing maker's file to the first
  // one.
  MessageSink saving;
  catalogue.Save(ProgramFolder(), UserFolder(), true);
  EXPECT_TRUE(saving.Shown().empty());
  TEditorVybaveni reloaded;
  Load(reloaded);
  // Cihla keeps type 1, so it came back through the user's file; from the maker's file it would
  // have returned as type 0.
  EXPECT_EQ(EquipmentItemsOf(reloaded, 4), "Kámen/0/3 Cihla/1/3 "_cp);

  // This folder does not exist. The message must name it, so the user learns where writing failed.
  catalogue.Save(TKXString((program.Path() + "/chybi/").c_str()), UserFolder(), true);
  ASSERT_EQ(saving.Shown().size(), 1u);
  EXPECT_NE(saving.Shown()[0].text.find("chybi"), std::string::npos);
}

TEST_F(EditorVybaveniTest, TheMakersModeKeepsADamagedMakersFile) {
  std::string damaged = EquipmentFile(4, {{EquipmentItem("A", 1, 1)}, {}, {}, {}, {}, {}});
  // Byte 1 is the lowest byte of the header length, so the length becomes 88 instead of 26 and
  // loading stops before the first item.
  damaged[1] = 'X';
  program.Write("EVYB_OWN.DAT", damaged);
  TEditorVybaveni catalogue;
  Load(catalogue);
  catalogue.AddEditorItem(EquipmentItem("Nový"_cp, 0, 2), 0);
  catalogue.Save(ProgramFolder(), UserFolder(), false);
  EXPECT_EQ(ReadFileBytes(program.File("EVYB_OWN.DAT")), damaged) << "outside the maker's mode";
  catalogue.Save(ProgramFolder(), UserFolder(), true);
  // The unreadable file is moved aside as a .bak before the new one takes its place. Item A was
  // never read, so it survives in that copy alone.
  EXPECT_EQ(ReadFileBytes(program.File("EVYB_OWN.bak")), damaged);
  TEditorVybaveni reloaded;
  Load(reloaded);
  EXPECT_EQ(EquipmentItemsOf(reloaded, 0), "Nový/0/2 "_cp);
}

TEST_F(EditorVybaveniTest, ShippedMakersFileLoadsWithoutAWarningAndIsTheWritersOwn) {
  const std::string shipped = ReadFileBytes(TAXARO_FIXTURES_DIR "/../../data/program/EVYB_OWN.DAT");
  program.Write("EVYB_OWN.DAT", shipped);
  TEditorVybaveni catalogue;
  Load(catalogue);
  // There is no user's file here either, and that is not reported, unlike a missing maker's file.
  EXPECT_TRUE(messages.Shown().empty());
  // An empty folder, so the bytes compared below can come from nothing but this save.
  TempDir written;
  catalogue.Save(TKXString((written.Path() + "/").c_str()), UserFolder(), true);
  EXPECT_EQ(ReadFileBytes(written.File("EVYB_OWN.DAT")), shipped);
  EXPECT_FALSE(std::filesystem::exists(user.File("EVYB_USR.DAT"))) << "nothing of the user's to keep";
}

// Each case has one faulty file and expects exactly one message. The type in the result tells
// where an item came from: "A/0/1 " was read from the maker's file, "A/1/1 " from the user's.
TEST_F(EditorVybaveniTest, FilesThatCannotBeReadKeepTheItemsBeforeTheFaultAndSayWhy) {
  struct Case {
    const char* what;
    // Empty means that no file is written at all.
    std::string maker;
    std::string user;
    // Null where the fault lies in the maker's file; the generic text is expected then, even for a
    // newer version.
    const char* userMessage;
    // The items of the first category after loading.
    const char* firstItems;
  };
  const std::string good = EquipmentFile(4, {{EquipmentItem("A", 1, 1)}, {}, {}, {}, {}, {}});
  std::string damagedLater = EquipmentFile(4, {{EquipmentItem("B", 1, 1)}, {}, {EquipmentItem("C", 1, 1)}, {}, {}, {}});
  // The last three blocks are empty and take two bytes each, so of the ten bytes cut, six are
  // their counts and four belong to the record of C. B is complete and stays, C is dropped.
  damagedLater.resize(damagedLater.size() - 10);
  std::string newer = good;
  // Byte 0 is the version, one above the 4 that the catalogue writes.
  newer[0] = 5;
  TKXDataClassObject alien(&DC_THU_ITEM);
  TMemoryStream alienStream;
  alien.Write(&alienStream);
  // Count 1, the foreign record, then ten zero bytes as the counts of the five other blocks. The
  // file is complete, so the class of the record is its one fault.
  const std::string foreign = kEquipmentFileStart + std::string("\x01\x00", 2) + alienStream.Bytes() + std::string(10, '\0');
  const Case cases[] = {
      {"maker's file missing", "", good, nullptr, "A/1/1 "},
      {"maker's file newer", newer, good, nullptr, "A/1/1 "},
      {"user's file cut in its third block", good, damagedLater, kGenericLoadFailure, "A/0/1 B/1/1 "},
      {"user's file of a newer version", good, newer, "Chyba ...", "A/0/1 "},
      {"user's file with another header", good, EquipmentFile(4, {{}, {}, {}, {}, {}, {}}, "Editor vybaveni"), "Chyba ...",
       "A/0/1 "},
      {"user's file with a header too long", good, EquipmentFile(4, {}, std::string(200, 'x')), "Chyba ...", "A/0/1 "},
      {"user's file with a record of another class", good, foreign, "Chyba ...", "A/0/1 "},
      {"user's file cut in its header", good, good.substr(0, 12), kGenericLoadFailure, "A/0/1 "},
  };
  for (const Case& c : cases) {
    // New folders for each case, so a missing file is really missing and not left over from the
    // case before.
    TempDir programDir, userDir;
    if (!c.maker.empty()) programDir.Write("EVYB_OWN.DAT", c.maker);
    userDir.Write("EVYB_USR.DAT", c.user);
    MessageSink sink;
    TEditorVybaveni catalogue;
    catalogue.Load((programDir.Path() + "/").c_str(), (userDir.Path() + "/").c_str());
    ASSERT_EQ(sink.Shown().size(), 1u) << c.what;
    EXPECT_EQ(sink.Shown()[0].caption, kLoadCaption) << c.what;
    EXPECT_EQ(sink.Shown()[0].text, c.userMessage ? c.userMessage : kGenericLoadFailure) << c.what;
    EXPECT_EQ(EquipmentItemsOf(catalogue, 0), c.firstItems) << c.what;
    // Checks that the half-read C leaves nothing behind in the third list.
    EXPECT_EQ(EquipmentItemsOf(catalogue, 2), "") << c.what;
  }
}

TEST_F(EditorVybaveniTest, OlderFilesReadEveryBlockThroughTheRecordsStreamForm) {
  // The sixth block belongs to category 9, not 5: the category codes have a gap after 4.
  user.Write("EVYB_USR.DAT", EquipmentFile(3, {{EquipmentItem("A", 1, 1)}, {EquipmentItem("B", 2, 2)}, {}, {}, {},
                                               {EquipmentItem("F", 1, 9)}}));
  TEditorVybaveni catalogue;
  Load(catalogue);
  ASSERT_EQ(messages.Shown().size(), 1u) << "no maker's file";
  EXPECT_EQ(EquipmentItemsOf(catalogue, 0), "A/1/1 ");
  EXPECT_EQ(EquipmentItemsOf(catalogue, 1), "B/2/2 ");
  EXPECT_EQ(EquipmentItemsOf(catalogue, 9), "F/1/9 ");

  // Version 2 ends after four blocks, so categories 4 and 9 must stay empty without the load
  // running past the end.
  user.Write("EVYB_USR.DAT", EquipmentFile(2, {{}, {}, {EquipmentItem("D", 1, 4)}, {EquipmentItem("E", 1, 4)}}));
  TEditorVybaveni four;
  Load(four);
  EXPECT_EQ(EquipmentItemsOf(four, 2), "D/1/4 ");
  EXPECT_EQ(EquipmentItemsOf(four, 3), "E/1/4 ");
  EXPECT_EQ(four.CountEditorItems(4) + four.CountEditorItems(9), 0);
}

TEST_F(EditorVybaveniTest, ADamagedUsersFileIsKeptWhenTheCatalogueIsSaved) {
  std::string damaged = EquipmentFile(4, {{EquipmentItem("A", 1, 1)}, {}, {}, {}, {}, {}});
  // The byte removed is half of the last block's count, so A has been read in full by the time the
  // fault shows.
  damaged.pop_back();
  user.Write("EVYB_USR.DAT", damaged);
  TEditorVybaveni catalogue;
  Load(catalogue);
  catalogue.RememberVybaveniItem("nový text"_cp, 0, 1);
  catalogue.Save(ProgramFolder(), UserFolder(), false);
  EXPECT_EQ(ReadFileBytes(user.File("EVYB_USR.bak")), damaged);
  TEditorVybaveni reloaded;
  Load(reloaded);
  EXPECT_EQ(EquipmentItemsOf(reloaded, 0), "A/1/1 nový text/2/1 "_cp) << "the item read before the damage is kept";
  // The user's file is sound now. Had this save made a backup again, the .bak would hold the new
  // file and the damaged original would be lost.
  catalogue.Save(ProgramFolder(), UserFolder(), false);
  EXPECT_EQ(ReadFileBytes(user.File("EVYB_USR.bak")), damaged) << "a file read well is replaced as usual";
}

TEST_F(EditorVybaveniTest, RememberingKeepsTheNewestTextsOfAnElement) {
  // At most two remembered texts are kept for each element of a category.
  OptionGroup(ogProgram)->SetByte("EV count", 2);
  TEditorVybaveni catalogue;
  // The second A adds nothing and does not renew the first. C then exceeds the limit of two and
  // pushes out A as the oldest, leaving B and C.
  for (const char* text : {"A", "B", "A", "C"}) catalogue.RememberVybaveniItem(text, 2, 7);
  catalogue.RememberVybaveniItem("X", 2, 8);
  // An empty text is ignored, and so is the next call, whose category 5 has no list.
  catalogue.RememberVybaveniItem("", 2, 7);
  catalogue.RememberVybaveniItem("Y", 5, 7);
  // Category 15 is another code for 2. X belongs to element 8, so it does not count towards the
  // limit of element 7.
  EXPECT_EQ(EquipmentItemsOf(catalogue, 15), "B/2/7 C/2/7 X/2/8 ");
  EXPECT_EQ(catalogue.GetEditorItem(0, 2)->GetByte("Counter"), 1);
  EXPECT_EQ(catalogue.GetEditorItem(2, 2)->GetByte("Counter"), 0);

  const std::string longText(130, 'x');
  catalogue.RememberVybaveniItem(longText.c_str(), 3, 1);
  EXPECT_EQ(std::string(catalogue.GetEditorItem(0, 3)->GetString("Nazev").c_str()), std::string(125, 'x'));
  // The text is cut to 125 characters before it is compared, so these 131 characters match the
  // entry stored from 130.
  catalogue.RememberVybaveniItem((longText + "y").c_str(), 3, 1);
  EXPECT_EQ(catalogue.CountEditorItems(3), 1) << "the same 125 characters";
  catalogue.AddEditorItem(EquipmentItem("U", 1, 1), 3);
  catalogue.RememberVybaveniItem("U", 3, 1);
  EXPECT_EQ(catalogue.CountEditorItems(3), 2) << "a user's item of the text is there already";
}

TEST_F(EditorVybaveniTest, CategoryCodesSelectTheLists) {
  TEditorVybaveni catalogue;
  // Pairs of codes that must lead to the very same list object, so a change made through one is
  // seen through the other.
  const std::pair<std::uint8_t, std::uint8_t> same[] = {{0, 101}, {1, 102}, {2, 15}, {2, 103}};
  for (auto [code, alternative] : same) EXPECT_EQ(catalogue.CategoryList(code), catalogue.CategoryList(alternative));
  std::set<const TKXList*> lists;
  for (std::uint8_t code : {0, 1, 2, 3, 4, 9}) lists.insert(catalogue.CategoryList(code));
  // The set holds distinct pointers, so two categories sharing a list would make it smaller.
  EXPECT_EQ(lists.size(), 6u);
  for (std::uint8_t code : {5, 10, 100, 104, 255}) {
    EXPECT_EQ(catalogue.CategoryList(code), nullptr);
    TKXDataObject* item = EquipmentItem("X", 1, 0);
    EXPECT_FALSE(catalogue.AddEditorItem(item, code));
    // A refused item still belongs to the caller and has to be deleted here.
    delete item;
    EXPECT_EQ(catalogue.CountEditorItems(code), 0);
    EXPECT_EQ(catalogue.GetEditorItem(0, code), nullptr);
  }
  TKXDataObject* item = EquipmentItem("X", 1, 0);
  catalogue.AddEditorItem(item, 4);
  EXPECT_EQ(catalogue.GetEditorItem(0, 4), item);
  EXPECT_EQ(catalogue.GetEditorItem(1, 4), nullptr);
  catalogue.RemoveEditorItem(item, 4);
  EXPECT_EQ(catalogue.CountEditorItems(4), 0);
}

TEST_F(EditorVybaveniTest, OfferedItemsFollowDecreeElementShadowAndStandard) {
  TEditorVybaveni catalogue;
  // Sets place 4 of Stav alone, so row 4 shows these values and row 5 the defaults.
  const auto add = [&](const char* name, std::uint8_t type, std::uint8_t element, std::uint8_t stav, std::uint32_t decrees) {
    TKXDataObject* item = EquipmentItem(name, type, element);
    item->SetByte("Stav.#4", stav);
    item->SetDword("Vyhlaska", decrees);
    catalogue.AddEditorItem(item, 0);
  };
  // Holds both 1 and 2; the lower bit wins and gives icon 0. In the same way 2 gives icon 1, 4
  // gives 2 and 8 gives 3, and no bit at all gives 1.
  add("below", 0, 6, 1 | 2, 0xFFFFFFFF);
  add("shadowed", 0, 6, 2, 0xFFFFFFFF);
  add("standard", 1, 6, 2, 0xFFFFFFFF);
  // Mask 0x4 is bit 2 alone, so the item is offered for bit 2 and not for bit 0.
  add("above", 1, 6, 4, 0x4);
  add("missing", 1, 6, 8, 0xFFFFFFFF);
  add("none", 1, 6, 0, 0xFFFFFFFF);
  // A user's item hides the maker's item of the same name and element. Its mask lacks bit 0, yet
  // it hides the other there too, so for bit 0 neither is offered.
  add("shadowed", 1, 6, 4, 0xFFFFFFFE);
  add("other element", 1, 7, 2, 0xFFFFFFFF);
  add("remembered", 2, 6, 0, 0xFFFFFFFF);
  const auto describe = [&](std::uint8_t bit, std::uint16_t row) {
    std::string out;
    for (const TOfferedVybaveni& offered : catalogue.OfferedItems(0, bit, 6, row))
      out += std::string(offered.name->c_str()) + "=" + std::to_string(offered.icon) + " ";
    return out;
  };
  EXPECT_EQ(describe(0, 4), "below=0 standard=1 missing=3 none=1 remembered=8 ");
  EXPECT_EQ(describe(2, 4), "below=0 standard=1 above=2 missing=3 none=1 shadowed=2 remembered=8 ");
  // Row 5 was never set, so the default 2 gives icon 1 throughout, apart from the remembered item,
  // which keeps 8.
  EXPECT_EQ(describe(2, 5), "below=1 standard=1 above=1 missing=1 none=1 shadowed=1 remembered=8 ");
  EXPECT_EQ(describe(2, 40), "below=1 standard=1 above=1 missing=1 none=1 shadowed=1 remembered=8 ");

  // The old entry must be gone afterwards: the list is replaced, not extended.
  std::vector<SelItem> items = {PlainSelItem(99, "old")};
  catalogue.GetVybaveniSelItems(items, 101, 6, 4);
  // The same five items as for decree bit 0 in row 4, with no end entry added. The id carries the
  // icon, so it does not identify an item.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].id, 0u);
  EXPECT_STREQ(items[0].text, "below");
  EXPECT_EQ(items[4].id, 8u);

  // Codes 1 to 13 map to the bit one lower, so 13 gives 12; 0 and codes from 14 up fall back to
  // bit 0.
  const std::pair<std::uint32_t, std::uint8_t> bits[] = {{1, 0}, {2, 1}, {13, 12}, {0, 0}, {14, 0}, {99, 0}};
  for (auto [code, bit] : bits) EXPECT_EQ(VybaveniDecreeBit(code), bit) << code;
}

}  // namespace
