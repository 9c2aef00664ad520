/*
 * Writes appraisals, objects, methods and parts to memory streams, reads them back and damages the
 * bytes to see what is refused. The document stream opens with a header, goes on with the records
 * and ends with a four-byte checksum. Header checks made before the checksum can be tried by
 * changing a byte alone; to get past it a test calls Reseal after the change. Reading also binds
 * the loaded objects to the new document and lets the methodology prepare it, so the round trip
 * allows for those changes.
 */
#include "TestMethodology.h"

#include "framework/document/DocumentContent.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/PosudekPart.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using reviewtest::AddObject;
using reviewtest::changes;
using reviewtest::TestMethodology;

namespace {

AnsiString WrittenObject(TKXBasic& object) {
  TMemoryStream stream;
  object.Write(&stream);
  return stream.Bytes();
}

void ReadInto(TKXBasic& object, const AnsiString& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  // Writing left the position at the end, so without this the read would find nothing.
  stream.SetPosition(0);
  object.Read(&stream);
}

// The message of the EKXException that reading the bytes into a new document raises; empty
// when it reads.
std::string ReadError(const AnsiString& bytes) {
  TKXReview review;
  try {
    ReadInto(review, bytes);
  } catch (const EKXException& error) {
    return std::string(error.Message());
  }
  return "";
}

// Overwrites four bytes in place, in the machine's byte order. Offsets in the stream need not be
// aligned, hence memcpy; the caller keeps at + 4 within the string.
void PutWord(AnsiString& bytes, std::size_t at, std::uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

// The stream's checksum made right again after a change.
void Reseal(AnsiString& bytes) {
  std::uint32_t sum = 0;
  // The sum is the XOR of the whole 32-bit words before the last four bytes, which hold the sum
  // itself. Up to three bytes left over before it are not covered: in 103 bytes, 99 come before
  // the sum, 24 words cover offsets 0 to 95, and 96 to 98 stay out. The string must have at least
  // four bytes, or this size would wrap.
  const std::size_t size = bytes.size() - 4;
  for (std::size_t at = 0; at + 4 <= size; at += 4) {
    std::uint32_t word;
    std::memcpy(&word, bytes.data() + at, 4);
    sum ^= word;
  }
  PutWord(bytes, size, sum);
}

class PosudekStreamTest : public ::testing::Test {
 protected:
  PosudekStreamTest() {
    TKXObject* house = AddObject(review, m.buildings, false, "Dům"_cp);
    house->GetMethod(0)->SetVariant(m.vecnaB);
    house->GetMethod(0)->SetTakesPart(true);
    house->GetMethod(0)->GetData().SetDouble("Cena", 1200.0);
    house->GetMethod(0)->GetData().SetDouble("Koef", 0.5);
    house->GetMethod(1)->GetData().SetDouble("Najem", 50.0);
    house->GetData().SetDword("UID", 3);
    AddObject(review, m.land, true, "Zahrada"_cp)->GetMethod(0)->GetData().SetDouble("Cena", 80.0);
    auto* part = new TKXPart;
    part->SetDocument(&review);
    // Taking the id moves the counter on, which is why the document read back expects 1 as the
    // next one.
    part->GetData().SetDword("Id", review.TakeNextPartId());
    review.GetParts().Insert(part);
    review.GetRootData().SetString("Poznamka", "uloženo"_cp);
    // Zeroed so that the 100 seen after reading can only come from the preparation made on
    // opening.
    review.GetRootData().SetDword("Object UID", 0);
    // Building the appraisal has already logged variant changes; cleared so that tests see just
    // those made while reading.
    changes.clear();
  }

  TestMethodology m;
  TKXReview review{m.methodology};
};

TEST_F(PosudekStreamTest, AnAppraisalReadBackHasItsObjectsMethodsAndPartsBound) {
  // An identification made by this program: opening does not offer to make it anew.
  review.GetRootData().SetByte("Listy vlastnictvi.Identifikace mode", 2);
  const AnsiString bytes = WrittenObject(review);
  EXPECT_EQ(std::uint8_t(bytes[0]), 4);
  EXPECT_EQ(bytes.substr(5, 11), "Corvina-Ard");
  std::int32_t storedSize;
  // Offset 20 is 1 generation byte, 4 of length, 11 of maker name and 4 of magic number; the size
  // kept there counts the whole stream, checksum included.
  std::memcpy(&storedSize, bytes.data() + 20, 4);
  EXPECT_EQ(std::size_t(storedSize), bytes.size());

  TKXReview read;
  ReadInto(read, bytes);
  EXPECT_EQ(read.GetMethodology(), m.methodology);
  EXPECT_EQ(read.GetRootData().GetString("Poznamka"), "uloženo"_cp);
  EXPECT_EQ(read.GetNextPartId(), 1u);
  ASSERT_EQ(read.GetParts().GetCount(), 1);
  EXPECT_EQ(static_cast<TKXPart*>(read.GetParts().GetItem(0))->GetDocument(), &read);

  ASSERT_EQ(read.Objects(false)->GetCount(), 1);
  auto* house = static_cast<TKXObject*>(read.Objects(false)->GetItem(0));
  EXPECT_EQ(house->GetDocument(), &read);
  EXPECT_EQ(house->GetSection(), m.buildings);
  EXPECT_EQ(house->GetData().GetDword("UID"), 3u);
  // Run-time only, taken from the first method's variant.
  EXPECT_EQ(house->GetData().GetWord("Variant index"), 4);
  ASSERT_EQ(house->MethodCount(), 2);
  TKXMethod* costMethod = house->GetMethod(0);
  // The stream holds only codes, and these come back as the same shared variant and descriptor
  // objects the methodology uses.
  EXPECT_EQ(costMethod->GetVariant(), m.vecnaB);
  EXPECT_EQ(costMethod->GetDescriptor(), m.cost);
  EXPECT_TRUE(costMethod->TakesPart());
  EXPECT_EQ(costMethod->GetObject(), house);
  EXPECT_EQ(costMethod->GetDocument(), &read);
  EXPECT_DOUBLE_EQ(costMethod->GetData().GetDouble("Koef"), 0.5);
  // 1200 from "Cena" times 0.5 from "Koef"; the yield method was given no price and adds nothing.
  EXPECT_DOUBLE_EQ(house->TotalValue(), 600.0);
  auto* garden = static_cast<TKXObject*>(read.Objects(true)->GetItem(0));
  EXPECT_EQ(garden->GetSection(), m.land);
  // The methodology's preparation ran once on the opened document.
  EXPECT_EQ(read.GetRootData().GetDword("Object UID"), 100u);

  // Opening takes the future state's title-deed mode over from the present one.
  EXPECT_EQ(read.GetRootData().GetByte("Listy vlastnictvi.LV mode FOM"), 2);

  // Read and written again, a document gives the first one's bytes, what opening changed apart.
  read.GetRootData().SetDword("Object UID", 0);
  read.GetRootData().SetByte("Listy vlastnictvi.LV mode FOM", 0);
  EXPECT_TRUE(WrittenObject(read) == bytes);
}

// Older versions stored 0 for a population nobody knew, with the trend "stagnace" computed from
// it: such a file opens with the population unknown, no trend, on the identification and on each
// deed of both states, while a population somebody counted stays with its trend.
TEST_F(PosudekStreamTest, APopulationOfZeroInAnOlderFileOpensAsUnknown) {
  TKXDataObject& identification = *review.GetRootData().GetDataObject("Listy vlastnictvi");
  identification.SetByte("Identifikace mode", 2);
  const auto place = [](TKXDataObject& record, std::uint32_t population, std::uint32_t trend, const char* text) {
    record.SetDword("Pocet obyvatel", population);
    record.SetDword("Demograficky vyvoj", trend);
    record.SetString("Demograficky vyvoj txt", text);
  };
  place(identification, 0, 1, "stagnace");
  place(Append(identification, "Listy vlastnictvi"), 0, 1, "stagnace");
  place(Append(identification, "Listy vlastnictvi"), 33000, 2, "růst"_cp);
  place(Append(identification, "Listy vlastnictvi BS"), 0, 1, "stagnace");

  TKXReview read;
  ReadInto(read, WrittenObject(review));

  TKXDataObject& opened = *read.GetRootData().GetDataObject("Listy vlastnictvi");
  // Shows an empty number as "-", apart from a stored 0: a record left as it was would read
  // "0|1|stagnace", a corrected one "-|-|".
  const auto placeText = [](TKXDataObject& record) {
    const std::uint32_t population = record.GetDword("Pocet obyvatel");
    const std::uint32_t trend = record.GetDword("Demograficky vyvoj");
    return (population == kEmptyDword ? std::string("-") : std::to_string(population)) + "|" +
           (trend == kEmptyDword ? std::string("-") : std::to_string(trend)) + "|" +
           record.GetString("Demograficky vyvoj txt").c_str();
  };
  EXPECT_EQ(placeText(opened), "-|-|");
  EXPECT_EQ(placeText(*opened.GetDataObject("Listy vlastnictvi.#0")), "-|-|");
  EXPECT_EQ(placeText(*opened.GetDataObject("Listy vlastnictvi.#1")), "33000|2|" + std::string("růst"_cp));
  EXPECT_EQ(placeText(*opened.GetDataObject("Listy vlastnictvi BS.#0")), "-|-|");
}

TEST_F(PosudekStreamTest, TheEstimateIsCloseToTheWrittenLength) {
  const std::size_t written = WrittenObject(review).size();
  const std::uint32_t estimate = review.WriteGetSize();
  // Within 64 bytes either way; for 1000 written, 936 to 1064 pass. Both bounds add and do not
  // subtract, since a difference of unsigned numbers could wrap for a short stream.
  EXPECT_GE(estimate + 64, written);
  EXPECT_LE(estimate, written + 64);
}

TEST_F(PosudekStreamTest, RecordsOfTheThreeClassesHaveTheirStoredForms) {
  auto* house = static_cast<TKXObject*>(review.Objects(false)->GetItem(0));
  TKXMethod* costMethod = house->GetMethod(0);
  const AnsiString method = WrittenObject(*costMethod);
  // Byte 0 is the class version, byte 1 the takes-part flag. The explicit lengths are needed
  // because these literals hold zero bytes, where a plain C string would end.
  EXPECT_EQ(method.substr(0, 2), std::string("\x02\x01", 2));
  EXPECT_EQ(method.substr(2, 16), std::string("\x0C\0\0\0VecnaHodnota", 16));
  // The descriptor code takes 2 + 4 + 12 = 18 bytes up to here; the variant code follows in the
  // same form, a four-byte length (low byte first) and then the letters.
  EXPECT_EQ(method.substr(18, 11), std::string("\x07\0\0\0Vecna B", 11));
  // For single records the size is exact, unlike the estimate for the whole document.
  EXPECT_EQ(method.size(), costMethod->WriteGetSize());

  const AnsiString object = WrittenObject(*house);
  EXPECT_EQ(object.substr(0, 2), std::string("\0\x01", 2));
  EXPECT_EQ(object.size(), house->WriteGetSize());

  auto* part = static_cast<TKXPart*>(review.GetParts().GetItem(0));
  const AnsiString partBytes = WrittenObject(*part);
  EXPECT_EQ(partBytes[0], '\0');
  EXPECT_EQ(partBytes.size(), part->WriteGetSize());
}

TEST_F(PosudekStreamTest, AMethodOfClassVersionZeroTakesPart) {
  auto* house = static_cast<TKXObject*>(review.Objects(false)->GetItem(0));
  AnsiString bytes = WrittenObject(*house->GetMethod(0));
  house->GetMethod(0)->SetTakesPart(false);
  // A version 0 record has no takes-part byte: the two leading bytes go and a single zero takes
  // their place, with the descriptor code straight after it. The reader has to supply true on its
  // own.
  bytes.erase(0, 2);
  bytes.insert(0, 1, '\0');
  TKXMethod read;
  ReadInto(read, bytes);
  EXPECT_TRUE(read.TakesPart());
  EXPECT_EQ(read.GetVariant(), m.vecnaB);
  EXPECT_DOUBLE_EQ(read.GetData().GetDouble("Cena"), 1200.0);
  // The change routine sees no earlier variant.
  EXPECT_EQ(changes, std::vector<std::string>{"Vecna B(-)"});
}

// A method whose record the stream does not give (the error record in its place, or a record
// of a class nothing registered) has its variant's fresh record, whether or not the variant has
// a change routine; one that the stream gives keeps its stored values.
TEST_F(PosudekStreamTest, AMethodWithoutItsStoredRecordHasItsVariantsFreshOne) {
  auto* house = static_cast<TKXObject*>(review.Objects(false)->GetItem(0));
  const auto header = [](TKXMethod& method) {
    // Bytes before the data record: version and flag, then both codes with their lengths. For the
    // cost method this is 2 + 4 + 12 + 4 + 7 = 29.
    return 2 + 4 + std::strlen(method.GetDescriptor()->code) + 4 + std::strlen(method.GetVariant()->code);
  };
  const auto withRecord = [&](TKXMethod& method, const std::string& record) {
    AnsiString bytes = WrittenObject(method);
    bytes.resize(header(method));
    bytes += record;
    return bytes;
  };
  const auto classRecord = [](const std::string& name) {
    std::string record(4, '\0');
    PutWord(record, 0, std::uint32_t(name.size()));
    return record + name + std::string(6, '\0');
  };
  TKXMethod& cost = *house->GetMethod(0);
  TKXMethod& yield = *house->GetMethod(1);
  struct Case {
    const char* label;
    AnsiString bytes;
    const TKXDataClass* dataClass;
    const char* item;
    double value;
    std::vector<std::string> changes;
    bool refused;
  };
  // Stored values are 0.5 and 50; the fresh ones are 0 and 12, so the value shows which record the
  // method ended up with. Only the unknown class also raises an error.
  const Case cases[] = {
      {"stored, change routine", WrittenObject(cost), &reviewtest::DC_TEST_VECNA_B, "Koef", 0.5, {"Vecna B(-)"}, false},
      {"stored, no change routine", WrittenObject(yield), &reviewtest::DC_TEST_VYNOS, "Najem", 50.0, {}, false},
      {"error record, change routine", withRecord(cost, classRecord("ErrorDCO")), &reviewtest::DC_TEST_VECNA_B,
       "Koef", 0.0, {"Vecna B(-)"}, false},
      {"error record, no change routine", withRecord(yield, classRecord("ErrorDCO")), &reviewtest::DC_TEST_VYNOS,
       "Najem", 12.0, {}, false},
      {"unknown class, no change routine", withRecord(yield, classRecord("DC NIKDE")), &reviewtest::DC_TEST_VYNOS,
       "Najem", 12.0, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    changes.clear();
    TKXMethod read;
    bool refused = false;
    try {
      ReadInto(read, c.bytes);
    } catch (const EKXException&) {
      refused = true;
    }
    EXPECT_EQ(refused, c.refused);
    // Checked after a refusal too: the method must hold its variant's fresh record even when the
    // read threw.
    EXPECT_EQ(read.GetData().GetDataClass(), c.dataClass);
    EXPECT_DOUBLE_EQ(read.GetData().GetDouble(c.item), c.value);
    EXPECT_EQ(changes, c.changes);
  }
}

TEST_F(PosudekStreamTest, RecordsOfUnknownVersionsOrCodesAreRefused) {
  auto* house = static_cast<TKXObject*>(review.Objects(false)->GetItem(0));
  const AnsiString method = WrittenObject(*house->GetMethod(0));
  AnsiString newerMethod = method;
  newerMethod[0] = 3;
  AnsiString unknownDescriptor = method;
  // Offset 6 is the first letter of the descriptor code, after version, flag and length. Offset 22
  // below is that of the variant code: 18 bytes come before it, then its length.
  unknownDescriptor[6] = 'X';
  AnsiString unknownVariant = method;
  unknownVariant[22] = 'X';
  AnsiString newerObject = WrittenObject(*house);
  newerObject[0] = 1;
  AnsiString newerPart = WrittenObject(*review.GetParts().GetItem(0));
  newerPart[0] = 1;
  struct Case {
    const char* className;
    AnsiString bytes;
    const char* message;
  };
  const Case cases[] = {
      {"TKXMethod", newerMethod, "chybná verze třídy TKXMethod"_cp},
      {"TKXMethod", unknownDescriptor, "neexistující identifikátor descriptoru metody [XecnaHodnota]"_cp},
      {"TKXMethod", unknownVariant, "neexistující identifikátor varianty metody [Xecna B]"_cp},
      {"TKXObject", newerObject, "chybná verze třídy TKXObject"_cp},
      {"TKXPart", newerPart, "chybná verze třídy TKXPart"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::unique_ptr<TKXBasic> target(TKXClass(c.className).CreateInstance());
    try {
      ReadInto(*target, c.bytes);
      // ADD_FAILURE notes the failure and lets the remaining cases run; FAIL would leave the test
      // here.
      ADD_FAILURE() << "read";
    } catch (const EKXException& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
}

TEST_F(PosudekStreamTest, AMethodsBundleHoldingAnotherClassIsRefused) {
  auto* house = static_cast<TKXObject*>(review.Objects(false)->GetItem(0));
  house->Methods().Insert(new TKXPart);
  const AnsiString bytes = WrittenObject(*house);
  TKXObject read;
  try {
    ReadInto(read, bytes);
    FAIL() << "read";
  } catch (const EKXException& error) {
    EXPECT_EQ(error.Message(), "seznam metod objektu obsahuje objekt třídy [TKXPart]"_cp);
  }
}

TEST_F(PosudekStreamTest, TheObjectsAndPartsOfAFileMustBeOfTheirClasses) {
  review.Objects(true)->Insert(new TKXPart);
  EXPECT_EQ(ReadError(WrittenObject(review)), "seznam objektů posudku obsahuje objekt třídy [TKXPart]"_cp);
  // Item 0 is the garden, item 1 the stray part. It has to go, or the objects list would still be
  // wrong when the parts list is tried.
  review.Objects(true)->Remove(review.Objects(true)->GetItem(1));
  review.GetParts().Insert(new TKXObject);
  EXPECT_EQ(ReadError(WrittenObject(review)), "seznam částí posudku obsahuje objekt třídy [TKXObject]"_cp);
}

TEST_F(PosudekStreamTest, AnObjectOfASectionTheMethodologyLacksRefusesTheFile) {
  auto* house = static_cast<TKXObject*>(review.Objects(false)->GetItem(0));
  house->GetData().SetString("Section id", "Neznama");
  EXPECT_EQ(ReadError(WrittenObject(review)),
            "objekt posudku \"Dům\" patří do sekce [Neznama], kterou metodika posudku nemá."_cp);
}

TEST_F(PosudekStreamTest, DamagedOrForeignStreamsAreRefusedWithTheirMessages) {
  const AnsiString good = WrittenObject(review);
  // Length of the header before the methodology code: 28. The code has its own four-byte length,
  // so its first letter is at 32.
  const std::size_t codeAt = 1 + 4 + 11 + 4 + 4 + 4;
  struct Case {
    const char* name;
    AnsiString bytes;
    const char* message;
    // Whether the first bytes alone make it an appraisal file, which opens as one to be refused
    // with the reader's own word, rather than as a file no document reads.
    bool head;
  };
  AnsiString newerGeneration = good;
  newerGeneration[0] = 5;
  AnsiString otherMaker = good;
  otherMaker[6] = 'X';
  AnsiString otherMagic = good;
  PutWord(otherMagic, 16, 0x12345678);
  AnsiString sizeShort = good;
  // Not resealed, and neither are the maker and magic changes: their own messages are expected, so
  // these checks come before the checksum.
  PutWord(sizeShort, 20, std::uint32_t(good.size() - 1));
  AnsiString flipped = good;
  flipped[good.size() / 2] ^= 0x40;
  AnsiString newerVersion = good;
  PutWord(newerVersion, 24, 2);
  // Without this the checksum message would come first and the version would not be looked at.
  Reseal(newerVersion);
  AnsiString unknownMethodology = good;
  unknownMethodology[codeAt + 4] = 'X';
  Reseal(unknownMethodology);
  AnsiString txr3000 = std::string("P") + "osudek o ceně nemovitosti"_cp + std::string(40, ' ');
  AnsiString otherP = std::string("P") + std::string(60, 'x');
  const Case cases[] = {
      {"17 bytes", good.substr(0, 17), "načítaný soubor není odhadem nebo posudkem programu Taxaro."_cp, true},
      {"generation 5", newerGeneration, "načítaný soubor není odhadem nebo posudkem programu Taxaro."_cp, false},
      {"maker", otherMaker, "načítaný soubor není odhadem nebo posudkem programu Taxaro."_cp, false},
      {"magic", otherMagic, "otevíráte soubor vytvořený pro jiný program firmy Corvina-Ard."_cp, true},
      {"size", sizeShort, "načítaný soubor je poškozen - chybná velikost uloženého souboru."_cp, true},
      {"truncated", good.substr(0, good.size() - 1), "načítaný soubor je poškozen - chybná velikost uloženého souboru."_cp, true},
      {"flipped", flipped, "načítaný soubor je poškozen - chybný kontrolní součet."_cp, true},
      {"version", newerVersion, "načítaný soubor je vytvořen v novější verzi programu Taxaro."_cp, true},
      {"methodology", unknownMethodology, "neexistuje identifikátor metodiky [XEV_TEST]."_cp, true},
      {"TXR3000", txr3000, "načítaný soubor je určen pro program TXR3000."_cp, true},
      {"P", otherP, "načítaný soubor není odhadem nebo posudkem programu Taxaro."_cp, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadError(c.bytes), c.message);
    // A damaged size, checksum or version still leaves a file that heads an appraisal; a wrong
    // generation or maker does not. substr shortens itself when the stream has fewer bytes than
    // the head.
    EXPECT_EQ(TKXReview::HeadsAnAppraisal(std::string_view(c.bytes).substr(0, kContentHeadSize)), c.head);
  }
  EXPECT_TRUE(TKXReview::HeadsAnAppraisal(good));
  for (const char* foreign : {"", "{\\rtf1\\ansi", "%PDF-1.7", "\x89PNG\r\n"}) EXPECT_FALSE(TKXReview::HeadsAnAppraisal(foreign)) << foreign;
}

TEST_F(PosudekStreamTest, AStreamCutShortNeverReads) {
  const AnsiString good = WrittenObject(review);
  // Starts with the empty stream and goes up in steps of 7, so cuts fall at many different places
  // within the fields.
  for (std::size_t length = 0; length < good.size(); length += 7) {
    TKXReview read;
    EXPECT_ANY_THROW(ReadInto(read, good.substr(0, length))) << length;
  }
}

// Every byte changed in turn, with the checksum made right again so that the change reaches the
// records: the document reads or refuses, and never takes more than the stream holds.
TEST_F(PosudekStreamTest, AChangedByteAnywhereIsReadOrRefused) {
  const AnsiString good = WrittenObject(review);
  // Tries offsets 1, 18, 35 and so on. The first byte is left out, and so are the last four, which
  // Reseal writes anew anyway.
  for (std::size_t at = 1; at + 4 < good.size(); at += 17) {
    for (const char value : {'\0', '\xFF'}) {
      AnsiString changed = good;
      changed[at] = value;
      Reseal(changed);
      // Made outside the try block, so it is also destroyed after a read that broke off halfway.
      TKXReview read;
      // Both outcomes are fine here. An exception not derived from Exception, or a crash, fails
      // the test.
      try {
        ReadInto(read, changed);
      } catch (const Exception&) {
      }
    }
  }
}

}  // namespace
