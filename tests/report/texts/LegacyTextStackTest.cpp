/*
 * Tests how an old file of stored texts is read and turned into items of the user's text stack.
 * The bytes are built with the legacy_stack helpers, so that single fields can be damaged.
 * ReadLegacyTextStack gives one text per block, each with the contexts of its section, and
 * ConvertLegacyText makes RTF of a text. TTextStackFile ties this together when loading: it asks
 * the user, converts, makes one item per context and renames the old file.
 */
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/texts/LegacyTextStack.h"
#include "report/texts/StackBytes.h"
#include "report/texts/TextStackFile.h"
#include "tests/support/LegacyTextStackWriter.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Rich text of two paragraphs behind noise: a header of another kind, a paragraph whose run
// repeats another size, a hidden run.
std::string RichText() {
  // The paragraph is built correctly and then one byte is changed, so that it looks real until its
  // repeated size is compared. Its text must not appear in the result.
  std::string broken = legacy_stack::Paragraph({{"Zahozeno"}}, {""});
  broken[25] = 99;
  // The reader has to get past the noise and the two false paragraphs, drop the hidden run and
  // join the rest. What remains is "Pozemek v obci." and "Druhý odstavec.".
  return "noise" + legacy_stack::Paragraph({{"X"}}, {"Y"}, 5) + broken +
         legacy_stack::Paragraph({{"Pozemek "}, {"skrytý "_cp, true}}, {"v obci."}) +
         legacy_stack::Paragraph({}, {"Druhý odstavec."_cp});
}

// The fixture of the conversion: a numeric section of atom 10, a named section "POZEMKY127"
// and one "HLAVNI_STAVBY295", an entry of an unknown block type and a section no row matches.
std::string Fixture() {
  return legacy_stack::File({
      {legacy_stack::NumericAtom(10),
       {{"Popis", {legacy_stack::StringBlock("Prostý text"_cp), legacy_stack::Block("Obrazek", "xyz")}}}},
      {legacy_stack::NameAtom("POZEMKY127"), {{"Pozemky", {legacy_stack::Block("Rich_text_data", RichText())}}}},
      {legacy_stack::NameAtom("HLAVNI_STAVBY295"),
       {{"Stavba",
         {legacy_stack::Block("Rich_string_data", legacy_stack::Paragraph({{"Dům"_cp}}, {" a dvůr"_cp}))}}}},
      {legacy_stack::NumericAtom(2), {{"Nic", {legacy_stack::StringBlock("nic")}}}},
  });
}

// Sections whose headers all point at one body.
std::string SharedBody(std::uint32_t sections) {
  std::string file = legacy_stack::Signature();
  legacy_stack::PutWord(file, 1);
  legacy_stack::PutDword(file, 2);
  legacy_stack::PutDword(file, sections);
  // Each entry of the section table takes 7 bytes, 3 for the atom and 4 for the offset. Adding the
  // table's length to what is written so far gives the place right behind it, where the one body
  // starts: for 64 sections, 448 bytes further on.
  const std::uint32_t body = std::uint32_t(file.size() + sections * 7);
  for (std::uint32_t s = 0; s < sections; ++s) {
    file += legacy_stack::NumericAtom(10);
    legacy_stack::PutDword(file, body);
  }
  legacy_stack::PutDword(file, 0);
  legacy_stack::PutDword(file, 1);
  file += legacy_stack::Short("Popis");
  legacy_stack::PutWord(file, 1);
  return file + legacy_stack::StringBlock(std::string(40, 'a'));
}

// Tells an item without a text object from one whose text is empty.
std::string LegacyItemText(const TPolozkaZasobniku& item) { return item.Text ? item.Text->Bytes() : "<none>"; }

TEST(LegacyTextStackReadTest, ReadsEveryBlockWithItsTextAndTheContextsOfItsSection) {
  const std::vector<TLegacyText> texts = ReadLegacyTextStack(Fixture());
  // Four sections give five texts, because the first section holds two blocks.
  ASSERT_EQ(texts.size(), 5u);
  struct Expected {
    const char* name;
    TLegacyBlockKind kind;
    std::vector<AnsiString> paragraphs;
    std::vector<std::uint16_t> contexts;
  } expected[] = {
      {"Popis", TLegacyBlockKind::String, {"Prostý text"_cp}, {151}},
      {"Popis", TLegacyBlockKind::Unknown, {}, {151}},
      {"Pozemky", TLegacyBlockKind::RichText, {"Pozemek v obci.", "Druhý odstavec."_cp}, {3}},
      {"Stavba", TLegacyBlockKind::RichString, {"Dům a dvůr"_cp}, {1, 2, 9, 12, 13, 14}},
      {"Nic", TLegacyBlockKind::String, {"nic"}, {}},
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].Name, expected[i].name) << i;
    EXPECT_EQ(texts[i].Kind, expected[i].kind) << i;
    EXPECT_EQ(texts[i].Paragraphs, expected[i].paragraphs) << i;
    EXPECT_EQ(texts[i].Contexts, expected[i].contexts) << i;
  }
}

TEST(LegacyTextStackReadTest, RefusesDamageBeforeReadingPastWhatRemains) {
  std::string badSignature = Fixture();
  badSignature[0] = 'g';
  std::string overCapacity = legacy_stack::File({{legacy_stack::NameAtom("POZEMKY127", 10), {{"Pozemky", {legacy_stack::StringBlock("x")}}}}});
  std::string longRun = legacy_stack::File({{legacy_stack::NumericAtom(10), {{"Popis", {legacy_stack::Block("Rich_text_data", legacy_stack::Paragraph({{"abc"}}, {""}))}}}}});
  // The first run says it is far longer than the file.
  longRun[longRun.size() - 25 + 3] = char(0x7F);
  std::string pastEnd = legacy_stack::File({{legacy_stack::NumericAtom(10), {{"Popis", {legacy_stack::Block("Rich_text_data", "abc")}}}}});
  // The block still states its full length, but its last byte is gone.
  pastEnd.resize(pastEnd.size() - 1);
  // The same body listed 64 times would let a small file grow into many copies of its text, so it
  // must be refused as well.
  const std::string shared = SharedBody(64);
  const std::string cases[] = {badSignature, overCapacity, longRun, pastEnd, shared, Fixture().substr(0, 120)};
  for (const std::string& bytes : cases) EXPECT_THROW(ReadLegacyTextStack(bytes), EReadError) << bytes.size();
}

TEST(LegacyTextStackReadTest, AParagraphNotFoundBeforeTheEndLeavesTheReaderThere) {
  // A header whose length is shorter than its runs holds no paragraph.
  std::string tooShort = legacy_stack::Paragraph({{"abcdef"}, {"ghijkl"}}, {"x"});
  // The header keeps its length in bytes 2 and 3, low byte first.
  tooShort[2] = 10;
  tooShort[3] = 0;
  TStackBytes shortFile(tooShort);
  AnsiString none;
  EXPECT_FALSE(ReadLegacyParagraph(shortFile, tooShort.size(), none));

  const std::string bytes = "no paragraph here" + legacy_stack::Paragraph({}, {"later"});
  TStackBytes file(bytes);
  AnsiString text = "old";
  // "no paragraph here" is 17 characters long, so the real paragraph begins exactly at the limit.
  // The search must stop there and leave the position at 17, not beyond it, so that a second call
  // with a wider limit still finds the paragraph.
  EXPECT_FALSE(ReadLegacyParagraph(file, 17, text));
  EXPECT_EQ(file.Position(), 17u);
  EXPECT_TRUE(ReadLegacyParagraph(file, bytes.size(), text));
  // The found text replaces what the variable held instead of being added to it.
  EXPECT_EQ(text, "later");
  EXPECT_EQ(file.Position(), bytes.size());
}

TEST(LegacyTextStackReadTest, ConvertedTextsAreJustifiedTwelvePointInTheFont) {
  TLegacyText text;
  text.Kind = TLegacyBlockKind::RichText;
  text.Paragraphs = {"Jedna", "Dva"};
  const AnsiString rtf = ConvertLegacyText(text, "Times New Roman CE");
  EXPECT_NE(rtf.find("Times New Roman CE"), AnsiString::npos);
  // RTF gives the font size in half points, so 24 is twelve points; \qj justifies the paragraph.
  EXPECT_NE(rtf.find("\\fs24"), AnsiString::npos);
  EXPECT_NE(rtf.find("\\qj"), AnsiString::npos);
  EXPECT_NE(rtf.find("Jedna"), AnsiString::npos);
  EXPECT_NE(rtf.find("Dva"), AnsiString::npos);
}

// A program folder without the maker's file and a user's folder for "txr.gcl".
class LegacyTextStackTest : public testing::Test {
 protected:
  // Load may show messages, so answers must be set and files written before this is called.
  std::unique_ptr<TTextStackFile> Loaded() {
    auto stack = std::make_unique<TTextStackFile>(program.Path() + "/", user.Path() + "/");
    stack->Load();
    return stack;
  }

  TempDir program;
  TempDir user;
  MessageSink messages;
};

TEST_F(LegacyTextStackTest, AConvertedFileBecomesChangedUserItemsAndIsSetAside) {
  user.Write("txr.gcl", Fixture());
  // An older backup is already there, so the renaming has to replace it.
  user.Write("txr_gcl.bak", "older");
  messages.Answer(IDYES);
  auto stack = Loaded();
  // The first message is the question, the second the complaint about the one block of unknown
  // type. That block does not stop the conversion.
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Byl nalezen soubor programu TXR2000 se zásobníkem textů.\n Chcete jej převést do programu Taxaro?"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Informace");
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONINFORMATION));
  EXPECT_EQ(messages.Shown()[1].text, "Nalezen neznámý formát"_cp);
  EXPECT_EQ(messages.Shown()[1].caption, "Chyba");

  std::vector<std::uint16_t> contexts;
  for (int i = 0; i < stack->Count(); ++i) contexts.push_back(stack->GetItem(i).Context);
  // Each text gives one item for each of its contexts: 151 twice, 3 once and six for "Stavba".
  // "Nic" has no context and gives none, which makes nine.
  EXPECT_EQ(contexts, (std::vector<std::uint16_t>{151, 151, 3, 1, 2, 9, 12, 13, 14}));
  const TPolozkaZasobniku& land = stack->GetItem(2);
  EXPECT_EQ(land.Name, "Pozemky");
  EXPECT_TRUE(land.UserItem && land.Modified && !land.Default);
  EXPECT_EQ(land.Shortcut, "");
  EXPECT_NE(LegacyItemText(land).find("Pozemek v obci."), std::string::npos);
  // The search text stops before the accented letter, which RTF may write as an escape.
  EXPECT_EQ(LegacyItemText(land).find("skryt"), std::string::npos);
  EXPECT_EQ(land.Size, land.Text->GetSize());
  // The block of the unknown type still gives its item, without text.
  EXPECT_EQ(LegacyItemText(stack->GetItem(1)), "");

  EXPECT_FALSE(std::filesystem::exists(user.File("txr.gcl")));
  EXPECT_EQ(ReadFileBytes(user.File("txr_gcl.bak")), Fixture());
  // The items reach the user's file at the next save.
  stack->Save();
  // The old file is gone by now, so this load asks nothing and reads the nine items from the
  // user's file.
  auto again = Loaded();
  EXPECT_EQ(again->Count(), 9);
}

TEST_F(LegacyTextStackTest, ARefusedOrDamagedFileStaysAndGivesNoItems) {
  std::string badSignature = Fixture();
  badSignature[3] = 'x';
  struct Case {
    std::string file;
    int answer;
    std::vector<AnsiString> messages;  // after the question
  } cases[] = {
      {Fixture(), IDNO, {}},
      {badSignature, IDYES, {"Soubor se zásobníkem textů je poškozen"_cp}},
      {Fixture().substr(0, Fixture().size() - 30), IDYES, {"Stream read error"}},
  };
  for (const Case& c : cases) {
    // A sink of its own for each case makes the count of messages start from zero.
    MessageSink sink;
    sink.Answer(c.answer);
    user.Write("txr.gcl", c.file);
    auto stack = Loaded();
    // The shortened file still has complete sections at its start, yet no item may come from them:
    // a conversion that fails gives nothing.
    EXPECT_EQ(stack->Count(), 0);
    ASSERT_EQ(sink.Shown().size(), 1 + c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
      // Message 0 is the question, so the errors start at 1.
      EXPECT_EQ(sink.Shown()[1 + i].text, c.messages[i]);
      EXPECT_EQ(sink.Shown()[1 + i].flags, unsigned(MB_ICONERROR));
    }
    // The old file must stay unchanged and no backup may appear, so that the conversion can be
    // offered again at the next load.
    EXPECT_EQ(ReadFileBytes(user.File("txr.gcl")), c.file);
    EXPECT_FALSE(std::filesystem::exists(user.File("txr_gcl.bak")));
  }
}

}  // namespace
