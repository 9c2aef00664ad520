/*
 * Writes appraisals to bytes, reads them back and checks what survives, what is refused and what
 * is changed on the way. The fixture makes a document under a fixed clock, the helpers save it to
 * memory, alter single bytes and read the result into a fresh TKXReview. Some tests compare whole
 * files byte for byte, others expect an exact refusal message, and the last group follows the
 * upgrade of data saved by older versions. The lexicon factory and the legacy converter are
 * settings shared by all documents, so they are reset after use. A MessageSink has to exist before
 * a reading whose messages are to be checked.
 */
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "program/ReviewPreparation.h"
#include "core/data/KXList.h"
#include "core/errors/KXException.h"
#include "core/numbers/KXExpression.h"
#include "core/TaxaroVersion.h"
#include "core/codecs/MD5.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/file/LegacyConversion.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Offsets in the file header. The tests also rely on the generation in byte 0, the length of the
// maker text at 1, the text itself at 5, the magic at 16 and the methodology code at 32. A change
// of the header's layout means changing all of these together.
constexpr std::size_t kStoredSizeAt = 20;
constexpr std::size_t kVersionAt = 24;

AnsiString WrittenReview(TKXReview& document) {
  TMemoryStream stream;
  document.Write(&stream);
  return stream.Bytes();
}

void ReadInto(TKXReview& document, const AnsiString& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  // After the writing the stream stands at its end, so without this the reader would find no
  // bytes.
  stream.SetPosition(0);
  document.Read(&stream);
}

// The message a reading refuses the bytes with; empty when they are read.
std::string Refusal(const AnsiString& bytes) {
  // A fresh document for each call, so that a reading broken off halfway leaves nothing behind for
  // the next.
  TKXReview document;
  try {
    ReadInto(document, bytes);
  } catch (const Exception& error) {
    return std::string(error.Message());
  }
  return "";
}

// Copies the bytes instead of assigning through a pointer, because offsets such as 1 are not
// aligned for a 32-bit word. The caller makes sure that four bytes exist at that place.
void PutWord(AnsiString& bytes, std::size_t at, std::uint32_t word) { std::memcpy(bytes.data() + at, &word, 4); }

// Writes the checksum anew after a test changed the bytes before it.
void Reseal(AnsiString& bytes) {
  std::uint32_t sum = 0;
  // The checksum is the XOR of the 32-bit words before the last four bytes, which hold the
  // checksum itself. For 50 bytes the loop takes the eleven words in bytes 0 to 43, and the sum
  // goes to offset 46. The input must have at least four bytes, or the unsigned subtraction wraps
  // round.
  for (std::size_t at = 0; at + 4 <= bytes.size() - 4; at += 4) {
    std::uint32_t word;
    std::memcpy(&word, bytes.data() + at, 4);
    sum ^= word;
  }
  PutWord(bytes, bytes.size() - 4, sum);
}

// The same appraisal as a generation-3 program wrote it: without stored size and checksum.
AnsiString AsGenerationThree(const AnsiString& bytes) {
  // The checksum is cut from the end first, then the stored size is taken out, which moves the
  // version and all that follows forward by four bytes. The argument itself stays as it was, since
  // substr makes a copy.
  AnsiString older = bytes.substr(0, bytes.size() - 4);
  older.erase(kStoredSizeAt, 4);
  older[0] = 3;
  return older;
}

class AppraisalFileTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterClasses();
    // Each appraisal gets an empty lexicon of its own.
    TKXReview::SetLexikonFactory([]() -> std::shared_ptr<ILexikon> { return std::make_shared<FileLexikon>(); });
  }
  // The factory is static and would otherwise stay in force for suites that run later in the same
  // program.
  static void TearDownTestSuite() { TKXReview::SetLexikonFactory(nullptr); }

  AppraisalFileTest() {
    // An identification made by this program, which opening leaves alone.
    document.GetRootData().SetByte("Listy vlastnictvi.Identifikace mode", 2);
  }

  // Adds to the list of the future or of the present state. The returned pointer is for further
  // filling, and the callers leave its deletion alone once it is in the list.
  TKXObject* AddObject(const char* sectionCode, bool future, const char* name) {
    auto* object = new TKXObject(&document, BuildAllBankReview()->FindSection(sectionCode));
    object->GetData().SetString("Name", name);
    document.Objects(future)->Insert(object);
    return object;
  }

  // The default index suits sections with a single slot, such as SG_OBJEKTY, where method 0 is the
  // cost method.
  TKXDataObject& MethodData(TKXObject* object, std::uint16_t index = 0) {
    return object->GetMethod(index)->GetData();
  }

  // Declared before the document, so the time is already fixed while the document is made and
  // stays so until it is gone. Saves compared byte for byte must not depend on the moment of the
  // run.
  rtl_clock::FixedTime clock{rtl_clock::TimePoint(std::chrono::seconds(1'780'000'000))};
  TKXReview document{BuildAllBankReview()};
};

// An appraisal with an object in every section: what was read is written again byte for byte.
TEST_F(AppraisalFileTest, ANewAppraisalIsSavedReadAndSavedAgainWithTheSameBytes) {
  document.GetRootData().SetString("Titulni strana.Cislo odhadu", "17/2026");
  for (TKXMSection* section : BuildAllBankReview()->sections) {
    TKXObject* object = AddObject(section->code, false, section->name);
    for (std::uint16_t i = 0; i < object->MethodCount(); ++i)
      object->GetMethod(i)->SetVariant(section->methodDescs[i]->variants.back());
  }
  // One object goes into the future state, so that both lists are written and read.
  MethodData(AddObject("SG_OBJEKTY", true, "Dům po dostavbě"_cp)).SetDouble("Zastavena plocha", 120.5);
  // The call is made for what it does to the document before saving. The object it returns belongs
  // to the caller and is not needed.
  delete document.PrepareReportData();
  // Opening gives the future state the present state's title-deed mode; a new appraisal whose
  // states differ there would come back with that one byte changed.
  TKXDataClassObject& root = document.GetRootData();
  root.SetByte("Listy vlastnictvi.LV mode FOM", root.GetByte("Listy vlastnictvi.LV mode"));
  const AnsiString saved = WrittenReview(document);

  MessageSink messages;
  TKXReview read;
  ReadInto(read, saved);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(read.GetMethodology(), BuildAllBankReview());
  // Thirteen objects, one for each section. The future building is kept in the other list and does
  // not count here.
  ASSERT_EQ(read.Objects(false)->GetCount(), 13);
  // Objects come back in the order they were added, which was that of the sections, and SG_VINICE
  // is the ninth of them.
  auto* vineyard = static_cast<TKXObject*>(read.Objects(false)->GetItem(8));
  EXPECT_STREQ(vineyard->GetSection()->code, "SG_VINICE");
  EXPECT_STREQ(vineyard->GetMethod(0)->GetVariant()->code, "ZS vinice vynos");
  EXPECT_EQ(read.GetRootData().GetString("TXA version"), RunningProgramVersion());
  const AnsiString again = WrittenReview(read);
  ASSERT_EQ(again.size(), saved.size());
  // Finds the first differing byte, so that a failure prints 80 bytes around it instead of two
  // whole files. A difference at 500 prints bytes 440 to 519 of both, and one at 25 prints from
  // the start. The sizes were asserted equal before, so one bound serves both strings.
  std::size_t firstDifference = 0;
  while (firstDifference < saved.size() && again[firstDifference] == saved[firstDifference]) ++firstDifference;
  EXPECT_EQ(firstDifference, saved.size()) << std::string(saved.substr(firstDifference > 60 ? firstDifference - 60 : 0, 80)) << "\n---\n" << std::string(again.substr(firstDifference > 60 ? firstDifference - 60 : 0, 80));
}

// A large appraisal, saved over its earlier file as the program saves it, keeps the bytes of
// the form its files have always had: the digest is of a save before the writing was made
// faster. A change of the records' tables changes it too, and is then checked and taken anew.
TEST_F(AppraisalFileTest, ALargeAppraisalIsSavedInItsEstablishedBytes) {
  document.GetRootData().SetString("Titulni strana.Cislo odhadu", "17/2026");
  for (TKXMSection* section : BuildAllBankReview()->sections) AddObject(section->code, true, section->name);
  // Gives 120 buildings with 600 floor records and 120 plots, which brings the file over a
  // megabyte.
  for (int building = 0; building < 120; ++building) {
    const std::string name = "Budova " + std::to_string(building);
    TKXDataObject& data = MethodData(AddObject("SG_OBJEKTY", false, name.c_str()));
    // Steps of one from 80.25 are exact in binary, so the stored doubles do not depend on
    // rounding.
    data.SetDouble("Zastavena plocha", 80.25 + building);
    for (int floor = 0; floor < 5; ++floor) {
      const std::string floorName = std::to_string(floor + 1) + ".NP budovy " + std::to_string(building);
      auto* record = new TKXDataClassObject(&DC_PODLAZI_VECNA);
      record->SetByte("Idx", std::uint8_t(floor));
      record->SetString("Nazev", floorName.c_str());
      record->SetExpression("Plocha", TKXExpression("12.5*8+3.25"));
      data.GetList("Podlazi")->Insert(record);
    }
    AddObject("SG_POZEMKY", false, ("Pozemek " + std::to_string(building)).c_str());
  }
  const TempDir folder;
  const std::string path = folder.File("odhad.pos");
  document.WriteToFile(path.c_str());
  // The first file has to be read before the second save, because that save replaces it and moves
  // its bytes to odhad.bak.
  const std::string first = ReadFileBytes(path);
  document.WriteToFile(path.c_str());
  const std::string second = ReadFileBytes(path);
  EXPECT_EQ(second, first);
  EXPECT_EQ(ReadFileBytes(folder.File("odhad.bak")), first);
  // The file on disk and a plain write to a stream must agree, so the digest below holds for both
  // ways of saving.
  EXPECT_TRUE(WrittenReview(document) == AnsiString(second));
  // The size is compared apart from the digest, since a different length already hints at what has
  // changed.
  EXPECT_EQ(second.size(), 1070686u);
  EXPECT_EQ(GetMD5Hash(AnsiString(second)), "dd3aebbbfb57d9c73ddbb8bf671cf185");
  // The check after a save reads the whole file, so a change far into it fails it too.
  EXPECT_TRUE(document.CheckCRC());
  {
    // Opening for both reading and writing keeps the content, where writing alone would empty the
    // file. The stream is closed at the end of the block, so the changed byte is on disk before
    // the next check.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(std::streamoff(second.size() - 1000));
    // Flipping the lowest bit is sure to give a different byte, whatever stood there.
    file.put(char(second[second.size() - 1000] ^ 1));
  }
  EXPECT_FALSE(document.CheckCRC());
}

// The craft function turns a copy of a good file into the bad one, the message is the full text
// expected, and the name only labels a failure.
struct CraftedFile {
  const char* name;
  void (*craft)(AnsiString& bytes);
  const char* message;
};

TEST_F(AppraisalFileTest, EveryRefusalNamesWhatIsWrongWithTheFile) {
  // The cases also fix the order of the reader's checks. Wrong generation, maker text, magic and
  // stored size are reported although the checksum no longer fits, so they must be tested before
  // it. Version and methodology come after the checksum, which is why those two cases write it
  // anew.
  const CraftedFile kFiles[] = {
      {"seventeen bytes", [](AnsiString& b) { b.resize(17); }, "načítaný soubor není odhadem nebo posudkem programu Taxaro."_cp},
      {"generation 5", [](AnsiString& b) { b[0] = 5; }, "načítaný soubor není odhadem nebo posudkem programu Taxaro."_cp},
      {"older product generation",
       [](AnsiString& b) { b = AnsiString("Posudek o ceně nemovitosti"_cp) + b; },
       "načítaný soubor je určen pro program TXR3000."_cp},
      {"a P and something else", [](AnsiString& b) { b[0] = 80; },
       "načítaný soubor není odhadem nebo posudkem programu Taxaro."_cp},
      {"maker length", [](AnsiString& b) { PutWord(b, 1, 10); },
       "načítaný soubor není odhadem nebo posudkem programu Taxaro."_cp},
      {"maker text", [](AnsiString& b) { b[5] = 'c'; }, "načítaný soubor není odhadem nebo posudkem programu Taxaro."_cp},
      {"magic", [](AnsiString& b) { PutWord(b, 16, 0x14141415); },
       "otevíráte soubor vytvořený pro jiný program firmy Corvina-Ard."_cp},
      {"stored size one short", [](AnsiString& b) { PutWord(b, kStoredSizeAt, std::uint32_t(b.size() - 1)); },
       "načítaný soubor je poškozen - chybná velikost uloženého souboru."_cp},
      {"one bit of the root record", [](AnsiString& b) { b[b.size() / 2] ^= 0x10; },
       "načítaný soubor je poškozen - chybný kontrolní součet."_cp},
      {"format version 2",
       [](AnsiString& b) {
         PutWord(b, kVersionAt, 2);
         Reseal(b);
       },
       "načítaný soubor je vytvořen v novější verzi programu Taxaro."_cp},
      {"unknown methodology",
       [](AnsiString& b) {
         // The code starts at 32, so byte 36 is the A after "REV_" and REV_ALL_BANK becomes
         // REV_XLL_BANK. The length stays the same, and the rest of the file keeps its place.
         b[36] = 'X';
         Reseal(b);
       },
       "neexistuje identifikátor metodiky [REV_XLL_BANK]."_cp},
      {"older series by magic", [](AnsiString& b) { PutWord(b, 16, 0x55555555); },
       "načítaný soubor je odhadem starší řady programu, tu tato verze nenačte."_cp},
      {"older series by generation", [](AnsiString& b) { b[0] = 0; },
       "načítaný soubor je odhadem starší řady programu, tu tato verze nenačte."_cp},
  };
  AddObject("SG_OBJEKTY", false, "Dům"_cp);
  const AnsiString saved = WrittenReview(document);
  // Confirms the offset that the unknown methodology case relies on, before any bytes are altered.
  ASSERT_EQ(saved.substr(32, 12), "REV_ALL_BANK");
  // Without a converter the older series is refused by the reader itself.
  const TKXLegacyConverter converter = SetLegacyConverter(nullptr);
  for (const CraftedFile& file : kFiles) {
    AnsiString bytes = saved;
    file.craft(bytes);
    EXPECT_EQ(Refusal(bytes), file.message) << file.name;
  }
  SetLegacyConverter(converter);
}

// Filled by RecordConversion and looked at after the reading. By then the stream itself is gone,
// so its pointer may only be compared with null, and the position has to be noted during the call.
TStream* convertedStream = nullptr;
TKXString convertedName;
std::int64_t convertedAt = 0;
void RecordConversion(TKXReview&, TStream* stream, const TKXString& fileName) {
  convertedStream = stream;
  convertedName = fileName;
  convertedAt = stream->GetPosition();
}

// The older series' layout follows the two values after its magic; the converter reads it from
// there, and the document keeps no name, so that saving never overwrites the older file.
TEST_F(AppraisalFileTest, TheOlderSeriesGoesToTheConverterAfterItsHeader) {
  AnsiString bytes = WrittenReview(document);
  // The checksum is left as it was, because the older series is recognised by its magic and handed
  // over before any checksum test.
  PutWord(bytes, 16, 0x55555555);
  const TKXLegacyConverter previous = SetLegacyConverter(RecordConversion);
  TKXReview read;
  read.SetFileName("stary.pos");
  ReadInto(read, bytes);
  SetLegacyConverter(previous);
  EXPECT_NE(convertedStream, nullptr);
  // The magic ends at 20 and the two 32-bit values after it at 28.
  EXPECT_EQ(convertedAt, 28);
  EXPECT_EQ(convertedName, "stary.pos");
  // The recorder fills nothing in, and the reader must not go on by itself once the converter has
  // returned.
  EXPECT_EQ(read.GetMethodology(), nullptr);
  // The qualified call asks the base class directly, so an override in TKXReview could not answer
  // in its place.
  EXPECT_EQ(read.TKXDocument::GetFileName(), "");
}

// Whatever is cut off or flipped, reading stops with a message and never reads beyond the bytes.
TEST_F(AppraisalFileTest, TruncatedOrFlippedFilesAreRefusedWithAMessage) {
  MethodData(AddObject("SG_OBJEKTY", false, "Dům"_cp)).SetString("Jednotka", "m3");
  AddObject("SG_VYNOSY", false, "Nájemní dům"_cp);
  const AnsiString saved = WrittenReview(document);
  // This form has neither stored size nor checksum, so a cut can only be noticed where a value
  // runs out of bytes. It is therefore tried at closer steps than the newer form.
  const AnsiString older = AsGenerationThree(saved);
  MessageSink messages;
  // Starts at length 0, so an empty file has to be refused as well.
  for (std::size_t length = 0; length < saved.size(); length += 7)
    EXPECT_NE(Refusal(saved.substr(0, length)), "") << length;
  for (std::size_t length = 0; length < older.size(); length += 3)
    EXPECT_NE(Refusal(older.substr(0, length)), "") << length;
  // The flips start at the generation byte and go through header, records and checksum in steps of
  // five. Each one is made on a fresh copy, so errors cannot cancel each other out.
  for (std::size_t at = 0; at < saved.size(); at += 5) {
    AnsiString flipped = saved;
    flipped[at] ^= 0x04;
    EXPECT_NE(Refusal(flipped), "") << at;
  }
}

TEST_F(AppraisalFileTest, AGenerationThreeFileIsReadWithoutSizeOrChecksum) {
  AddObject("SG_POZEMKY", false, "Zahrada"_cp);
  const AnsiString older = AsGenerationThree(WrittenReview(document));
  TKXReview read;
  ReadInto(read, older);
  ASSERT_EQ(read.Objects(false)->GetCount(), 1);
  // No variant was chosen in this test, so the new method must have started with the only one its
  // slot offers.
  EXPECT_STREQ(static_cast<TKXObject*>(read.Objects(false)->GetItem(0))->GetMethod(0)->GetVariant()->code,
               "Pozemky PM");
}

// The program opens a file through its file stream and reads it from memory; the stream is
// left where a reading from memory leaves it, before the checksum it tested.
TEST_F(AppraisalFileTest, AFileIsReadThroughItsStream) {
  AddObject("SG_OBJEKTY", false, "Dům"_cp);
  TKXDataClassObject& root = document.GetRootData();
  // Opening would give the future state this mode anyway. Setting it before the save is needed for
  // the comparison of bytes at the end.
  root.SetByte("Listy vlastnictvi.LV mode FOM", root.GetByte("Listy vlastnictvi.LV mode"));
  delete document.PrepareReportData();
  const AnsiString saved = WrittenReview(document);
  const TempDir folder;
  {
    // The writing stream is closed at the end of its block, before the file is opened again for
    // reading.
    TFileStream file(folder.File("odhad.pos").c_str(), fmCreate);
    file.WriteBuffer(saved.data(), saved.size());
  }
  TFileStream file(folder.File("odhad.pos").c_str(), fmOpenRead);
  TKXReview read;
  read.Read(&file);
  EXPECT_EQ(file.GetPosition(), std::int64_t(saved.size() - 4));
  EXPECT_TRUE(WrittenReview(read) == saved);
}

// The answer is prepared even where no question is expected, and the asked field tells whether it
// should be used.
struct IdentificationCase {
  std::uint32_t methodology;
  std::uint8_t mode;
  int answer;
  bool asked;
  std::uint8_t modeAfter;
};

// Banks that keep title-deed lists of both states ask about an identification made by an older
// system; the answer decides whether it is cleared and made anew.
TEST_F(AppraisalFileTest, AnOldIdentificationIsOfferedForRenewal) {
  // Methodology 1 asks about modes 0 and 3: yes makes the identification anew and gives 2, no
  // keeps 3. Mode 2 is already the present kind and raises no question, and methodology 13 does
  // not ask even for mode 0.
  const IdentificationCase kCases[] = {
      {1, 0, IDYES, true, 2}, {1, 3, IDNO, true, 3}, {1, 2, IDYES, false, 2}, {13, 0, IDYES, false, 0}};
  for (const IdentificationCase& c : kCases) {
    // Both values are set in each round, because the rounds share one document and would otherwise
    // inherit from the one before.
    document.GetRootData().SetDword("Titulni strana.Metodika", c.methodology);
    document.GetRootData().SetByte("Listy vlastnictvi.Identifikace mode", c.mode);
    MessageSink messages;
    messages.Answer(c.answer);
    TKXReview read;
    ReadInto(read, WrittenReview(document));
    // Stops the test on a wrong count, so that the first message is only looked at when there is
    // one.
    ASSERT_EQ(messages.Shown().size(), c.asked ? 1u : 0u) << c.methodology << " " << int(c.mode);
    if (c.asked) {
      EXPECT_EQ(messages.Shown()[0].caption, "Dotaz programu Taxaro"_cp);
      EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_ICONQUESTION | MB_YESNO));
    }
    EXPECT_EQ(read.GetRootData().GetByte("Listy vlastnictvi.Identifikace mode"), c.modeAfter);
  }
}

// Files of versions before the floors: the areas become floors, the old square-metre unit the
// new one; an empty area list leaves the floors the user entered as they are.
class DimensionUpgradeTest : public AppraisalFileTest {
 protected:
  // Four objects, read back as 0 to 3, cover the cases of the upgrade. The first has areas and an
  // old floor to be replaced, the second has only a floor, which must stay. The third has an area
  // but unit type 2, which gets no floors, and the fourth has unit type 1, which becomes 4.
  DimensionUpgradeTest() {
    TKXDataObject& listed = MethodData(AddObject("SG_OBJEKTY", false, "Dům"_cp));
    listed.SetByte("Jednotka typ", 0);
    AddArea(listed, "1.NP", "40");
    AddArea(listed, "2.NP", "35.5");
    AddFloor(listed, "stará"_cp, "99");
    TKXDataObject& unlisted = MethodData(AddObject("SG_OBJEKTY", false, "Garáž"_cp));
    unlisted.SetByte("Jednotka typ", 0);
    AddFloor(unlisted, "přízemí"_cp, "18");
    unlisted.SetDouble("Zastavena plocha", 18.0);
    TKXDataObject& byFloors = MethodData(AddObject("SG_OBJEKTY", false, "Chata"_cp));
    byFloors.SetByte("Jednotka typ", 2);
    AddArea(byFloors, "1.NP", "25");
    MethodData(AddObject("SG_OSTATNI", false, "Plot"_cp)).SetByte("Jednotka typ", 1);
  }

  // The record's class is asked from the list it goes into, so the entry fits that list whatever
  // class it uses.
  static void AddArea(TKXDataObject& data, const char* name, const char* area) {
    auto* entry = new TKXDataClassObject(data.GetListClass("Vymera list"));
    entry->SetString("Nazev", name);
    entry->SetExpression("OP", TKXExpression(area));
    data.GetList("Vymera list")->Insert(entry);
  }
  static void AddFloor(TKXDataObject& data, const char* name, const char* area) {
    auto* floor = new TKXDataClassObject(&DC_PODLAZI_VECNA);
    // Floors entered by hand all get index 0, so an index of 1 after reading can only come from
    // the upgrade.
    floor->SetByte("Idx", 0);
    floor->SetString("Nazev", name);
    floor->SetExpression("Plocha", TKXExpression(area));
    data.GetList("Podlazi")->Insert(floor);
  }

  // The appraisal saved by the version, read back.
  void ReadAsSavedBy(const char* version, TKXReview& read) {
    // Relies on the writing keeping the version found in the root record, so that the reader takes
    // the file for one of that version.
    document.GetRootData().SetString("TXA version", version);
    ReadInto(read, WrittenReview(document));
  }

  static TKXDataObject& ReadMethodData(TKXReview& read, std::uint16_t object) {
    return static_cast<TKXObject*>(read.Objects(false)->GetItem(object))->GetMethod(0)->GetData();
  }
  // Gives index and name of the floors in list order, such as "0:1.NP 1:2.NP ", and an empty
  // string for no floors, so one comparison covers number, order and names.
  static std::string FloorNames(TKXDataObject& data) {
    std::string names;
    TKXList* floors = data.GetList("Podlazi");
    for (std::uint16_t i = 0; i < floors->GetCount(); ++i) {
      auto* floor = static_cast<TKXDataObject*>(floors->GetItem(i)->GetInternalData());
      names += std::to_string(floor->GetByte("Idx")) + ":" + std::string(floor->GetString("Nazev")) + " ";
    }
    return names;
  }
};

TEST_F(DimensionUpgradeTest, AFileOfAnOlderVersionGetsFloorsAndIsWarnedOnce) {
  MessageSink messages;
  TKXReview read;
  ReadAsSavedBy("2.1.91", read);
  TKXDataObject& listed = ReadMethodData(read, 0);
  EXPECT_EQ(FloorNames(listed), "0:1.NP 1:2.NP ");
  // The built-up area becomes the sum of the converted areas, 40 + 35.5, and the old floor of 99
  // has no part in it.
  EXPECT_DOUBLE_EQ(listed.GetDouble("Zastavena plocha"), 75.5);
  EXPECT_EQ(FloorNames(ReadMethodData(read, 1)), std::string("0:přízemí "_cp));
  // With an empty area list nothing is summed, so the value entered by the user stays instead of
  // turning to zero.
  EXPECT_DOUBLE_EQ(ReadMethodData(read, 1).GetDouble("Zastavena plocha"), 18.0);
  EXPECT_EQ(FloorNames(ReadMethodData(read, 2)), "");
  EXPECT_EQ(ReadMethodData(read, 3).GetByte("Jednotka typ"), 4);
  EXPECT_EQ(ReadMethodData(read, 3).GetString("Jednotka"), "m2");
  // One warning for the whole document, although more than one object was changed.
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(messages.Shown()[0].text,
            "Ve věcné hodnotě došlo k úpravě zadávání rozměrů. Doporučujeme zkontrolovat zadaná data."_cp);
}

TEST_F(DimensionUpgradeTest, OnlyVersionsBeforeTheFloorsAreUpgraded) {
  const std::pair<const char*, bool> kVersions[] = {
      {"2.1.88.3", false}, {"2.1.88.2", true}, {"2.1.91", true}, {"2.1.92", false}, {"3.0.0", false}};
  for (const auto& [version, upgraded] : kVersions) {
    MessageSink messages;
    TKXReview read;
    ReadAsSavedBy(version, read);
    // Without the upgrade the floor entered by hand is still there, although the area list beside
    // it is filled.
    EXPECT_EQ(FloorNames(ReadMethodData(read, 0)), upgraded ? "0:1.NP 1:2.NP " : std::string("0:stará "_cp))
        << version;
    EXPECT_EQ(messages.Shown().size(), upgraded ? 1u : 0u) << version;
  }
}

}  // namespace
