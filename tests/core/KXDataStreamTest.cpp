/*
 * Fixes the byte form of a written record and the reader's behaviour on streams that are older,
 * newer, foreign or damaged. Expected bytes are put together by hand with StreamBytes and compared
 * with what Write produced, or handed to Read. A reader often starts without a class and takes the
 * one whose name stands in the stream's header, so the test's TKXDataClass must be alive during
 * the read. Class names differ between tests, and the results of the convert function sit in
 * variables shared by the file.
 */
#include "core/data/KXDataClassObject.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include "DataItemRows.h"
#include "MessageSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Little-endian bytes as the record format lays them out.
class StreamBytes {
 public:
  StreamBytes& U8(std::uint8_t v) { return Raw(&v, 1); }
  // The value is copied as it lies in memory, so the bytes are little-endian because the machine
  // is.
  StreamBytes& U16(std::uint16_t v) { return Raw(&v, 2); }
  StreamBytes& U32(std::uint32_t v) { return Raw(&v, 4); }
  StreamBytes& U64(std::uint64_t v) { return Raw(&v, 8); }
  StreamBytes& F64(double v) { return Raw(&v, 8); }
  // A 32-bit length in bytes and then the characters, without a closing zero: "ab" becomes 02 00
  // 00 00 61 62.
  StreamBytes& Text(const std::string& text) {
    U32(std::uint32_t(text.size()));
    bytes_ += text;
    return *this;
  }
  StreamBytes& Raw(const void* data, std::size_t size) {
    bytes_.append(static_cast<const char*>(data), size);
    return *this;
  }
  StreamBytes& Add(const StreamBytes& other) {
    bytes_ += other.bytes_;
    return *this;
  }
  // A record header: class name, version, entry count.
  StreamBytes& Header(const std::string& name, std::uint16_t version, std::uint32_t count) {
    // The count is taken as given and not compared with what is appended afterwards, which lets a
    // test announce 0xFFFFFFFF entries and supply none.
    return Text(name).U16(version).U32(count);
  }
  // An entry's name, type and flag byte.
  StreamBytes& Entry(const std::string& name, std::uint8_t type, std::uint8_t flag = kItemFlagInitial) {
    // The default flag also fits items that were given a value by a setter: the written form
    // expected for them carries the same byte.
    return Text(name).U8(type).U8(flag);
  }
  const std::string& Get() const { return bytes_; }

 private:
  std::string bytes_;
};

std::string WrittenRecord(TKXDataClassObject& record) {
  TMemoryStream stream;
  record.Write(&stream);
  return stream.Bytes();
}

TMemoryStream StreamHolding(const std::string& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  // Writing leaves the position at the end, where a reader would find nothing.
  stream.SetPosition(0);
  return stream;
}

// Also demands that the reader stopped exactly at the end of the bytes. This catches a skipped or
// surplus value whose length was taken wrongly even if the record looks right.
void ReadFrom(TKXDataClassObject& record, const std::string& bytes) {
  TMemoryStream stream = StreamHolding(bytes);
  record.Read(&stream);
  EXPECT_EQ(stream.Remaining(), 0);
}

// Each named Dword item of the record holds its value.
struct ExpectedDword {
  const char* item;
  std::uint32_t value;
};
void ExpectDwords(TKXDataClassObject& record, std::initializer_list<ExpectedDword> expected) {
  for (const ExpectedDword& item : expected) EXPECT_EQ(record.GetDword(item.item), item.value) << item.item;
}

// The four letters come without a length, the text with one. A storage without text therefore
// still takes 8 bytes: the letters and a length of 0.
std::string RtfForm(const std::string& rtf) { return StreamBytes().Raw("WPRT", 4).Text(rtf).Get(); }

// A TKXList as the list writes it: version 0, count, then class name and data per element.
StreamBytes ListForm(std::uint16_t count) { return StreamBytes().U16(0).U16(count); }

// Bytes of a stream write fail once a single write is this large.
class ShortStream : public TMemoryStream {
 public:
  // Returns 0 for a large write, meaning that no byte was taken, and does not raise by itself.
  // Smaller writes go through, so a record's header gets out and the failure comes in the middle
  // of the record.
  std::size_t Write(const void* buffer, std::size_t count) override {
    return count >= 1000 ? 0 : TMemoryStream::Write(buffer, count);
  }
};

// The convert function leaves here what it saw, since it has only its two record arguments. A test
// that counts calls has to set this to 0 first.
int convertCalls = 0;
TKXString convertedName;
double convertedOld = 0;

// The old record holds the items as the stream had them, so "Stara cena" can be read although the
// current class has no such item. Only the name is carried over; the current record's Cena keeps
// its fresh value.
bool ConvertFromVersion1(TKXDataObject* old, TKXDataObject* current) {
  ++convertCalls;
  convertedName = old->GetString("Nazev");
  convertedOld = old->GetDouble("Stara cena");
  current->SetString("Nazev", old->GetString("Nazev"));
  return true;
}

// Given to a class as its initialiser, this makes Cena start as NaN. A Double without it starts as
// 0, so a test can tell a fresh value from one that was read.
void InitNaN(TKXDataObject* record) { record->SetDouble("Cena", KX_NaN); }

class KXDataStream : public testing::Test {
 protected:
  // An element class with a single string, so that nested records in the expected bytes stay
  // short.
  DataItem subRows[2] = {ItemRow("Nazev", dtString), {}};
  TKXDataClass sub{"DC_T_STREAM_SUB", 1, subRows, 0, nullptr, nullptr, true};
};

struct TypeCase {
  const char* label;
  DataItem row;
  std::function<void(TKXDataClassObject&)> set;
  // Only the bytes of the value itself; the loop puts the record header and the entry's head
  // before them.
  std::string value;
};

// Each case gets a class with the single item X. The record is written and compared with the
// expected bytes, then read by a record without a class and written again. Comparing that second
// form checks what was read for all types alike, without a getter for each.
TEST_F(KXDataStream, EveryItemTypeHasItsExactFormAndReadsBack) {
  TKXExpression withBlock("1+2");
  withBlock.SetBlock("\x01\x02", 2);
  // The integers of value -2 show that the width follows the type: FE in one byte, FE FF in two,
  // FE FF FF FF in four. An empty setter leaves the item as a fresh record has it, so Pointer and
  // Reserved show that such entries have a head and no value.
  const TypeCase cases[] = {
      {"Bool", ItemRow("X", dtBool), [](auto& r) { r.SetBool("X", true); }, StreamBytes().U8(1).Get()},
      {"Byte", ItemRow("X", dtByte), [](auto& r) { r.SetByte("X", 0x12); }, StreamBytes().U8(0x12).Get()},
      {"Word", ItemRow("X", dtWord), [](auto& r) { r.SetWord("X", 0x1234); }, StreamBytes().U16(0x1234).Get()},
      {"Dword", ItemRow("X", dtDword), [](auto& r) { r.SetDword("X", 0x12345678); },
       StreamBytes().U32(0x12345678).Get()},
      {"Qword", ItemRow("X", dtQword), [](auto& r) { r.SetQword("X", 0x1122334455667788ull); },
       StreamBytes().U64(0x1122334455667788ull).Get()},
      {"Int8", ItemRow("X", dtInt8), [](auto& r) { r.SetInt8("X", -2); }, StreamBytes().U8(0xFE).Get()},
      {"Int16", ItemRow("X", dtInt16), [](auto& r) { r.SetInt16("X", -2); }, StreamBytes().U16(0xFFFE).Get()},
      {"Int32", ItemRow("X", dtInt32), [](auto& r) { r.SetInt32("X", -2); }, StreamBytes().U32(0xFFFFFFFE).Get()},
      {"Int64", ItemRow("X", dtInt64), [](auto& r) { r.SetInt64("X", -2); }, StreamBytes().U64(~1ull).Get()},
      {"Double", ItemRow("X", dtDouble), [](auto& r) { r.SetDouble("X", 1.5); }, StreamBytes().F64(1.5).Get()},
      {"String", ItemRow("X", dtString), [](auto& r) { r.SetString("X", TKXString("ab")); },
       StreamBytes().Text("ab").Get()},
      {"BookCode", ItemRow("X", dtBookCode), [](auto& r) { r.SetBookCode("X", TKXString("K1")); },
       StreamBytes().Text("K1").Get()},
      {"RichString", ItemRow("X", dtRichString), [](auto& r) { r.GetRichString("X")->GetRtfText()->SetRtf("{r}"); },
       RtfForm("{r}")},
      {"RichText", ItemRow("X", dtRichText), [](auto& r) { r.GetRichText("X")->GetRtfText()->SetRtf("{t}"); },
       RtfForm("{t}")},
      {"Template", ItemRow("X", dtTemplate), [](auto&) {}, RtfForm("")},
      {"Expression", ItemRow("X", dtExpression), [&](auto& r) { r.SetExpression("X", withBlock); },
       StreamBytes().Text("1+2").U32(2).Raw("\x01\x02", 2).Get()},
      {"File", ItemRow("X", dtFile),
       [](auto& r) {
         // This stream is gone when the setter returns, before the record is written, so the file
         // must have taken the bytes over by then.
         TMemoryStream content;
         content.WriteBuffer("abc", 3);
         r.GetFile("X")->SetStream(&content);
         r.GetFile("X")->ChangeName("a.txt");
       },
       StreamBytes().Text("a.txt").U32(3).Raw("abc", 3).Get()},
      {"Pointer", ItemRow("X", dtPointer), [](auto&) {}, ""},
      {"Reserved", ItemRow("X", dtReserved14), [](auto&) {}, ""},
      {"List", ItemRow("X", dtList, &sub),
       [&](auto& r) {
         auto* element = new TKXDataClassObject(&sub);
         element->SetString("Nazev", TKXString("e"));
         r.GetList("X")->Insert(element);
       },
       ListForm(1)
           .Text("TKXDataClassObject")
           .Header("DC_T_STREAM_SUB", 1, 1)
           .Entry("Nazev", dtString)
           .Text("e")
           .Get()},
      {"Bundle", ItemRow("X", dtBundle, "TKXList"), [](auto& r) { r.GetBundle("X")->Insert(new TKXList); },
       ListForm(1).Text("TKXList").Add(ListForm(0)).Get()},
      {"DataObject", ItemRow("X", dtDataObject, &sub), [](auto& r) { r.CreateDataObject("X", 0xFFFF); },
       StreamBytes().Header("DC_T_STREAM_SUB", 1, 1).Entry("Nazev", dtString).Text("").Get()},
      {"Basic", ItemRow("X", dtBasic), [](auto& r) { r.SetBasic("X", new TKXList); },
       StreamBytes().Text("TKXList").Add(ListForm(0)).Get()},
      {"NullBasic", ItemRow("X", dtBasic), [](auto&) {}, StreamBytes().U32(0).Get()},
      {"Array", ItemRow("X", dtArray, dtWord, 3), [](auto& r) { r.SetWord("X.#1", 7); },
       StreamBytes().U8(dtWord).U32(3).U16(0xFFFF).U16(7).U16(0xFFFF).Get()},
  };
  for (const TypeCase& c : cases) {
    DataItem rows[] = {c.row, {}};
    // Lives for one pass of the loop, which frees the name for the next case. The reader below
    // finds its class by this name, so the read has to happen within the same pass.
    TKXDataClass one("DC_T_STREAM_ONE", 5, rows, 0, nullptr, nullptr, true);
    TKXDataClassObject record(&one);
    c.set(record);
    const std::string expected =
        StreamBytes().Header("DC_T_STREAM_ONE", 5, 1).Entry("X", c.row.type).Get() + c.value;
    const std::string written = WrittenRecord(record);
    EXPECT_EQ(written, expected) << c.label;
    // The size is asked for separately and has to agree with what Write really put out, to the
    // byte.
    EXPECT_EQ(record.WriteGetSize(), written.size()) << c.label;
    TKXDataClassObject read;
    ReadFrom(read, written);
    EXPECT_EQ(WrittenRecord(read), expected) << c.label;
    // An object handed over with SetBasic stays the caller's, so it is deleted here. In the case
    // NullBasic the pointer is null and the delete does nothing.
    if (c.row.type == dtBasic) delete record.GetBasic("X");
  }
}

// The row of D ends in 0, which makes it not stored: its 9 appears nowhere and the header counts
// two entries, not three.
TEST_F(KXDataStream, StoredItemsOnlyInRowOrder) {
  DataItem rows[] = {ItemRow("B", dtBool), ItemRow("S", dtString), ItemRow("D", dtDword, {}, 0, 0), {}};
  TKXDataClass dataClass("DC_T_STREAM_THREE", 2, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject record(&dataClass);
  record.SetBool("B", true);
  record.SetString("S", TKXString("xy"));
  record.SetDword("D", 9);
  const std::string expected = StreamBytes()
                                   .Header("DC_T_STREAM_THREE", 2, 2)
                                   .Entry("B", dtBool)
                                   .U8(1)
                                   .Entry("S", dtString)
                                   .Text("xy")
                                   .Get();
  EXPECT_EQ(WrittenRecord(record), expected);
}

// The class keeps the heads of its entries from its first written record on; a row added
// later, to the class or through its only record, is written by the next record as if the
// class had always had it, and only a stored row is.
TEST_F(KXDataStream, ARowAddedAfterARecordWasWrittenIsWrittenToo) {
  DataItem rows[] = {ItemRow("Cislo", dtDword), {}};
  // Declared before the class, which is given its address, so that the row is still there when the
  // class is destroyed.
  DataItem addedToClass = ItemRow("Pridana", dtDouble);
  DataItem addedToRecord = ItemRow("Text", dtString);
  TKXDataClass dataClass("DC_T_STREAM_GROWING", 1, rows, 0, nullptr, nullptr, true);
  const auto written = [&](const std::function<void(TKXDataClassObject&)>& change) {
    TKXDataClassObject record(&dataClass);
    record.SetDword("Cislo", 5);
    // The result is dropped. This write is there so that the class already keeps its entry heads
    // when the change comes; without it the second write would not show whether they are brought
    // up to date.
    WrittenRecord(record);
    change(record);
    return WrittenRecord(record);
  };
  EXPECT_EQ(written([](TKXDataClassObject&) {}),
            StreamBytes().Header("DC_T_STREAM_GROWING", 1, 1).Entry("Cislo", dtDword).U32(5).Get());
  dataClass.InsertItem(&addedToClass);
  EXPECT_EQ(written([](TKXDataClassObject&) {}), StreamBytes()
                                                     .Header("DC_T_STREAM_GROWING", 1, 2)
                                                     .Entry("Cislo", dtDword)
                                                     .U32(5)
                                                     .Entry("Pridana", dtDouble)
                                                     .F64(0)
                                                     .Get());
  EXPECT_EQ(written([&](TKXDataClassObject& record) {
              record.InsertItem(&addedToRecord);
              // The closing 0 makes this item not stored, so its value 8 is missing from the bytes
              // below and the count is 3.
              record.InsertItem("Mimo", dtDword, nullptr, 0);
              record.SetString("Text", TKXString("nove"));
              record.SetDword("Mimo", 8);
            }),
            StreamBytes()
                .Header("DC_T_STREAM_GROWING", 1, 3)
                .Entry("Cislo", dtDword)
                .U32(5)
                .Entry("Pridana", dtDouble)
                .F64(0)
                .Entry("Text", dtString)
                .Text("nove")
                .Get());
}

// An array is one entry: the element type in a byte, a 32-bit count and then the bare elements
// without heads of their own. Seven doubles take 1 + 4 + 56 = 61 bytes after the entry's head.
TEST_F(KXDataStream, ArrayOfSevenDoubles) {
  DataItem rows[] = {ItemRow("P", dtArray, dtDouble, 7), {}};
  TKXDataClass dataClass("DC_T_STREAM_ARRAY", 1, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject record(&dataClass);
  for (std::uint16_t i = 0; i < 7; ++i) record.SetDouble("P.%", i + 0.5, i);
  StreamBytes expected;
  expected.Header("DC_T_STREAM_ARRAY", 1, 1).Entry("P", dtArray).U8(dtDouble).U32(7);
  for (int i = 0; i < 7; ++i) expected.F64(i + 0.5);
  EXPECT_EQ(WrittenRecord(record), expected.Get());
  // Writing the same record once more must give the same length, so the first write may leave
  // nothing behind that adds to it.
  EXPECT_EQ(WrittenRecord(record).size(), expected.Get().size());
}

// B is a bool in the stream and an Int32 in the class, so its value is passed over and not
// converted. Zmizela and Pole have no row at all. Cena is not in the stream and keeps the NaN of
// the initialiser.
TEST_F(KXDataStream, ChangedTypesAndUnknownItemsAreSkipped) {
  DataItem rows[] = {ItemRow("B", dtInt32), ItemRow("S", dtString), ItemRow("Cena", dtDouble), {}};
  TKXDataClass dataClass("DC_T_STREAM_CHANGED", 1, rows, 0, InitNaN, nullptr, true);
  // The nested record and the array of strings have no total length in the stream, so the reader
  // has to walk through their parts to get past them. S stands behind them: one byte too many or
  // too few and it would not read as "ok".
  const std::string bytes = StreamBytes()
                                .Header("DC_T_STREAM_CHANGED", 1, 4)
                                .Entry("B", dtBool)
                                .U8(1)
                                .Entry("Zmizela", dtDataObject)
                                .Header("DC_T_STREAM_GONE", 3, 1)
                                .Entry("Uvnitr", dtWord)
                                .U16(5)
                                .Entry("Pole", dtArray)
                                .U8(dtString)
                                .U32(2)
                                .Text("a")
                                .Text("b")
                                .Entry("S", dtString)
                                .Text("ok")
                                .Get();
  TKXDataClassObject record;
  ReadFrom(record, bytes);
  // The record had no class before the read and took this one from the name in the header.
  EXPECT_EQ(record.GetDataClass(), &dataClass);
  EXPECT_EQ(record.GetInt32("B"), kEmptyInt32);
  EXPECT_EQ(record.GetString("S"), "ok");
  EXPECT_TRUE(std::isnan(record.GetDouble("Cena")));
}

// A stream of another version may hold its entries in any order, repeat one, or name items
// that only begin like a row's name: each value still goes to the row of exactly its name.
TEST_F(KXDataStream, EntriesOutOfRowOrderFindTheirRowsByExactName) {
  DataItem rows[] = {ItemRow("A", dtDword), ItemRow("B", dtDword), ItemRow("C", dtDword), ItemRow("D", dtDword),
                     ItemRow("E", dtDword), ItemRow("F", dtDword), ItemRow("G", dtDword), ItemRow("H", dtDword),
                     {}};
  TKXDataClass dataClass("DC_T_STREAM_ORDER", 1, rows, 0, nullptr, nullptr, true);
  // The length is given because the string would otherwise end at the zero and be just "B".
  // Compared as C strings, this name would equal "B" and its 21 would replace the 2.
  const std::string nameWithZero("B\0z", 3);
  const std::string bytes = StreamBytes()
                                .Header("DC_T_STREAM_ORDER", 1, 9)
                                .Entry("G", dtDword)
                                .U32(7)
                                .Entry("A", dtDword)
                                .U32(1)
                                .Entry("B", dtDword)
                                .U32(2)
                                .Entry("Bz", dtDword)
                                .U32(20)
                                .Entry(nameWithZero, dtDword)
                                .U32(21)
                                .Entry("", dtDword)
                                .U32(22)
                                .Entry("H", dtDword)
                                .U32(8)
                                .Entry("C", dtDword)
                                .U32(3)
                                .Entry("C", dtDword)
                                .U32(33)
                                .Get();
  TKXDataClassObject record;
  ReadFrom(record, bytes);
  // G comes first in the stream though it is the seventh row, and of the two entries for C the
  // later one wins with 33. "Bz", the name with the zero and the empty name match no row, so B
  // stays 2. D, E and F are not in the stream and keep the empty value.
  ExpectDwords(record, {{"A", 1},
                        {"B", 2},
                        {"C", 33},
                        {"D", kEmptyDword},
                        {"E", kEmptyDword},
                        {"F", kEmptyDword},
                        {"G", 7},
                        {"H", 8}});
}

// Rows that a record of the class never writes (not stored) may still be named by a stream of
// another version, between and after the entries the class writes in their order: each value
// goes to the row of its name.
TEST_F(KXDataStream, EntriesOfRowsTheClassNeverWritesFindTheirRows) {
  // N1 and N2 end in 0 and are not stored, so a record of this class would write just A, B and C.
  DataItem rows[] = {ItemRow("A", dtDword), ItemRow("N1", dtDword, {}, 0, 0), ItemRow("B", dtDword),
                     ItemRow("N2", dtDword, {}, 0, 0), ItemRow("C", dtDword), {}};
  TKXDataClass dataClass("DC_T_STREAM_UNWRITTEN", 1, rows, 0, nullptr, nullptr, true);
  const std::string bytes = StreamBytes()
                                .Header("DC_T_STREAM_UNWRITTEN", 1, 5)
                                .Entry("A", dtDword)
                                .U32(1)
                                .Entry("N1", dtDword)
                                .U32(11)
                                .Entry("B", dtDword)
                                .U32(2)
                                .Entry("C", dtDword)
                                .U32(3)
                                .Entry("N2", dtDword)
                                .U32(12)
                                .Get();
  TKXDataClassObject record;
  ReadFrom(record, bytes);
  // N2 stands after C in the stream but before it in the table, and still gets its own 12.
  ExpectDwords(record, {{"A", 1}, {"N1", 11}, {"B", 2}, {"N2", 12}, {"C", 3}});
}

// The stream has five words for an item of two. The first two are kept and the other three are
// read and dropped, which the byte 9 after the array proves: it would be wrong if the reader had
// stopped after its own two elements.
TEST_F(KXDataStream, ArrayWithMoreElementsThanTheItemKeepsOnlyItsOwn) {
  DataItem rows[] = {ItemRow("P", dtArray, dtWord, 2), ItemRow("Za", dtByte), {}};
  TKXDataClass dataClass("DC_T_STREAM_BOUNDED", 1, rows, 0, nullptr, nullptr, true);
  const std::string bytes = StreamBytes()
                                .Header("DC_T_STREAM_BOUNDED", 1, 2)
                                .Entry("P", dtArray)
                                .U8(dtWord)
                                .U32(5)
                                .U16(1)
                                .U16(2)
                                .U16(3)
                                .U16(4)
                                .U16(5)
                                .Entry("Za", dtByte)
                                .U8(9)
                                .Get();
  TKXDataClassObject record;
  ReadFrom(record, bytes);
  EXPECT_EQ(record.GetWord("P.#0"), 1);
  EXPECT_EQ(record.GetWord("P.#1"), 2);
  EXPECT_EQ(record.GetByte("Za"), 9);
}

// The stream says version 2 and the class is at 1. The exception comes after the record has taken
// on the class and its fresh values but before any entry is stored, so Cena is NaN and not the 3
// of the stream.
TEST_F(KXDataStream, NewerVersionRaisesAndLeavesFreshValues) {
  DataItem rows[] = {ItemRow("Cena", dtDouble), {}};
  TKXDataClass dataClass("DC_T_STREAM_VERSION", 1, rows, 0, InitNaN, nullptr, true);
  TMemoryStream stream =
      StreamHolding(StreamBytes().Header("DC_T_STREAM_VERSION", 2, 1).Entry("Cena", dtDouble).F64(3).Get());
  TKXDataClassObject record;
  try {
    record.Read(&stream);
    FAIL() << "no exception";
  } catch (const EKXException& e) {
    EXPECT_EQ(e.Message(), "Načítaný soubor je uložen novější verzí programu"_cp);
  }
  EXPECT_EQ(record.GetDataClass(), &dataClass);
  EXPECT_TRUE(std::isnan(record.GetDouble("Cena")));
}

TEST_F(KXDataStream, OlderVersionGoesThroughTheConvertFunction) {
  DataItem rows[] = {ItemRow("Nazev", dtString), ItemRow("Cena", dtDouble), {}};
  TKXDataClass dataClass("DC_T_STREAM_CONVERT", 2, rows, 0, nullptr, ConvertFromVersion1, true);
  // Shared by the file, so it is reset here in case the test runs more than once in one process.
  convertCalls = 0;
  // Besides the two plain values the old form has a list of which the current class knows nothing.
  // It has to be read all the same, or the check in ReadFrom that no bytes are left would fail.
  const std::string bytes = StreamBytes()
                                .Header("DC_T_STREAM_CONVERT", 1, 3)
                                .Entry("Nazev", dtString)
                                .Text("stary")
                                .Entry("Stara cena", dtDouble)
                                .F64(4.5)
                                .Entry("Prvky", dtList)
                                .Add(ListForm(1))
                                .Text("TKXDataClassObject")
                                .Header("DC_T_STREAM_SUB", 1, 0)
                                .Get();
  TKXDataClassObject record;
  ReadFrom(record, bytes);
  // Once for the outer record. The element in the list has version 1 of a class that is at version
  // 1, so there is nothing to convert in it.
  EXPECT_EQ(convertCalls, 1);
  EXPECT_EQ(convertedName, "stary");
  EXPECT_EQ(convertedOld, 4.5);
  EXPECT_EQ(record.GetString("Nazev"), "stary");
  // The convert function did not copy the old price, and this class has no initialiser, so a fresh
  // 0 remains and not 4.5.
  EXPECT_EQ(record.GetDouble("Cena"), 0.0);
}

// Version 1 is read by a class at version 3. Without a convert function the entries are matched by
// name, as for an equal version, and the older number alone raises nothing.
TEST_F(KXDataStream, OlderVersionWithoutConvertMatchesByName) {
  DataItem rows[] = {ItemRow("Nazev", dtString), {}};
  TKXDataClass dataClass("DC_T_STREAM_OLDER", 3, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject record;
  ReadFrom(record, StreamBytes().Header("DC_T_STREAM_OLDER", 1, 1).Entry("Nazev", dtString).Text("n").Get());
  EXPECT_EQ(record.GetString("Nazev"), "n");
}

// A class name that is not known raises. The name "ErrorDCO" is the exception: it is what a record
// without a class writes, and reading it takes the header off the stream and leaves the record's
// class and values untouched.
TEST_F(KXDataStream, UnknownClassRaisesAndTheErrorRecordIsPassedOver) {
  TKXDataClassObject record(&sub);
  record.SetString("Nazev", TKXString("zustava"));
  TMemoryStream unknown = StreamHolding(StreamBytes().Header("DC_T_STREAM_NONE", 1, 0).Get());
  try {
    record.Read(&unknown);
    FAIL() << "no exception";
  } catch (const EKXException& e) {
    EXPECT_EQ(e.Message(), "Načítá se neznámá DataClass"_cp);
  }
  ReadFrom(record, StreamBytes().Header("ErrorDCO", 0, 0).Get());
  EXPECT_EQ(record.GetString("Nazev"), "zustava");
}

TEST_F(KXDataStream, RecordWithoutClassWritesTheErrorRecordAndSaysSo) {
  // Has to exist before the write, since it collects the message shown in the course of it.
  MessageSink sink;
  TKXDataClassObject empty;
  // The error record is a bare header of 18 bytes: 4 for the length, 8 for the name, 2 for the
  // version and 4 for the count of 0. It keeps the stream readable at this place.
  EXPECT_EQ(WrittenRecord(empty), StreamBytes().Header("ErrorDCO", 0, 0).Get());
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(sink.Shown()[0].text, "Ukládaná data jsou poškozena!"_cp);
  EXPECT_EQ(sink.Shown()[0].caption, "Chyba");
  EXPECT_EQ(sink.Shown()[0].flags, unsigned(MB_ICONERROR));
  // The size asked for is that of a record with data, so it is 0 here although Write puts out the
  // error header.
  EXPECT_EQ(empty.WriteGetSize(), 0u);
}

// An object of a class that was never registered: no reader could make it again.
class TUnregistered : public TKXBasic {
 public:
  void Write(TStream*) override {}
  void Read(TStream*) override {}
};

// Four of the five items are left out: a sub-record that was not created, a data link, an array of
// lists and an object whose class is not registered. The count in the header must be 1 to match,
// or a reader would look for entries that do not follow. WriteGetSize has to leave out the same
// ones.
TEST_F(KXDataStream, EntriesTheFormatCannotHoldAreLeftOutAndNotCounted) {
  DataItem rows[] = {ItemRow("Prazdny", dtDataObject, &sub), ItemRow("Odkaz", dtDataLink, &sub),
                     ItemRow("Pole", dtArray, dtList, 2),    ItemRow("Zaklad", dtBasic),
                     ItemRow("Posledni", dtByte),            {}};
  TKXDataClass dataClass("DC_T_STREAM_GAPS", 1, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject record(&dataClass);
  TKXDataClassObject linked(&sub);
  // The link is set, so the missing entry is due to the item's type and not to an empty pointer.
  record.SetDataObject("Odkaz", &linked);
  TUnregistered unregistered;
  // The item is not null either; it is the class of the object that keeps the entry out.
  record.SetBasic("Zaklad", &unregistered);
  record.SetByte("Posledni", 4);
  const std::string expected = StreamBytes().Header("DC_T_STREAM_GAPS", 1, 1).Entry("Posledni", dtByte).U8(4).Get();
  EXPECT_EQ(WrittenRecord(record), expected);
  EXPECT_EQ(record.WriteGetSize(), expected.size());
  TKXDataClassObject read;
  ReadFrom(read, expected);
  EXPECT_EQ(read.GetDataObject("Prazdny"), nullptr);
  EXPECT_EQ(read.GetBasic("Zaklad"), nullptr);
  EXPECT_EQ(read.GetByte("Posledni"), 4);
}

TEST_F(KXDataStream, FileThatCannotBeWrittenRaises) {
  DataItem rows[] = {ItemRow("Soubor", dtFile), {}};
  TKXDataClass dataClass("DC_T_STREAM_FILE", 1, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject record(&dataClass);
  TMemoryStream content;
  // 2000 bytes are well over the 1000 from which ShortStream refuses a write, while the record's
  // header and the file name stay below it.
  content.WriteBuffer(std::string(2000, 'x').data(), 2000);
  record.GetFile("Soubor")->SetStream(&content);
  record.GetFile("Soubor")->ChangeName("velky.bin");
  ShortStream stream;
  // The stream merely returns a short count; it is on the way through the record's Write that this
  // becomes an exception, so a cut file is not taken for a written one.
  EXPECT_THROW(record.Write(&stream), EWriteError);
}

// After the class name come the object's own data, without a length. If the class is unknown the
// reader cannot tell where they end, so it cannot go on to "Za" and raises instead of skipping.
TEST_F(KXDataStream, BasicOfAnUnknownClassRaises) {
  DataItem rows[] = {ItemRow("Zaklad", dtBasic), ItemRow("Za", dtByte), {}};
  TKXDataClass dataClass("DC_T_STREAM_BASIC", 1, rows, 0, nullptr, nullptr, true);
  TMemoryStream stream = StreamHolding(StreamBytes()
                                           .Header("DC_T_STREAM_BASIC", 1, 2)
                                           .Entry("Zaklad", dtBasic)
                                           .Text("TNeznama")
                                           .U32(0)
                                           .Entry("Za", dtByte)
                                           .U8(1)
                                           .Get());
  TKXDataClassObject record;
  EXPECT_THROW(record.Read(&stream), EKXException);
}

// The flag byte 0x07 in the stream comes back as 0x03: bit 0x04 is dropped. Whether a record owns
// its list depends on how the list got into this record and not on what another record had when it
// was written.
TEST_F(KXDataStream, StoredOwnershipBitIsNotTakenOver) {
  DataItem rows[] = {ItemRow("Prvky", dtList, &sub), {}};
  TKXDataClass dataClass("DC_T_STREAM_OWN", 1, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject record;
  ReadFrom(record, StreamBytes().Header("DC_T_STREAM_OWN", 1, 1).Entry("Prvky", dtList, 0x07).Add(ListForm(0)).Get());
  std::uint8_t requested = 0;
  EXPECT_EQ(*record.GetFlagData("Prvky", requested, 0xFFFF), 0x03);
}

// 0x7F reads as true and is written back as 1, so the form of a bool does not depend on the byte
// it was read from.
TEST_F(KXDataStream, AnyNonZeroBoolByteReadsAsTrue) {
  DataItem rows[] = {ItemRow("B", dtBool), {}};
  TKXDataClass dataClass("DC_T_STREAM_BOOL", 1, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject record;
  ReadFrom(record, StreamBytes().Header("DC_T_STREAM_BOOL", 1, 1).Entry("B", dtBool).U8(0x7F).Get());
  EXPECT_TRUE(record.GetBool("B"));
  EXPECT_EQ(WrittenRecord(record), StreamBytes().Header("DC_T_STREAM_BOOL", 1, 1).Entry("B", dtBool).U8(1).Get());
}

// The size has to add up through the list elements and the sub-record as well as the plain double.
// Writing the record that was read gives the same bytes, which covers the nested parts that are
// not checked one by one.
TEST_F(KXDataStream, NestedRecordsRoundTripAndSizeIsExact) {
  DataItem rows[] = {ItemRow("Prvky", dtList, &sub), ItemRow("Pod", dtDataObject, &sub), ItemRow("Cena", dtDouble), {}};
  TKXDataClass dataClass("DC_T_STREAM_TREE", 1, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject record(&dataClass);
  for (int i = 0; i < 3; ++i) {
    auto* element = new TKXDataClassObject(&sub);
    element->SetString("Nazev", TKXString(std::to_string(i).c_str()));
    record.GetList("Prvky")->Insert(element);
  }
  record.CreateDataObject("Pod", 0xFFFF);
  record.SetString("Pod.Nazev", TKXString("pod"));
  record.SetDouble("Cena", 9.25);
  const std::string written = WrittenRecord(record);
  EXPECT_EQ(record.WriteGetSize(), written.size());
  TKXDataClassObject read;
  ReadFrom(read, written);
  EXPECT_EQ(read.GetString("Prvky.#2.Nazev"), "2");
  EXPECT_EQ(read.GetString("Pod.Nazev"), "pod");
  EXPECT_EQ(read.GetDouble("Cena"), 9.25);
  EXPECT_EQ(WrittenRecord(read), written);
}

// A record's fields reach the stream in larger blocks than one field: a text longer than such
// a block, a list between the fields and a stream that already holds bytes before the record
// leave the form exactly as it is at the start of a stream.
TEST_F(KXDataStream, ALongRecordHasTheSameFormWhereverTheStreamStands) {
  DataItem rows[] = {ItemRow("Dlouhy", dtString), ItemRow("Cena", dtDouble), ItemRow("Prvky", dtList, &sub),
                     ItemRow("Konec", dtString), {}};
  TKXDataClass dataClass("DC_T_STREAM_LONG", 1, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject record(&dataClass);
  std::string longText;
  // The letters run through the alphabet, so a block lost, doubled or misplaced shows up in the
  // comparison, which one repeated letter could hide.
  for (int i = 0; i < 5000; ++i) longText += char('a' + i % 26);
  record.SetString("Dlouhy", TKXString(longText.c_str()));
  record.SetDouble("Cena", 9.25);
  for (int i = 0; i < 2; ++i) {
    auto* element = new TKXDataClassObject(&sub);
    element->SetString("Nazev", TKXString(std::to_string(i).c_str()));
    record.GetList("Prvky")->Insert(element);
  }
  record.SetString("Konec", TKXString("konec"));
  TKXDataClassObject shortRecord(&sub);
  shortRecord.SetString("Nazev", TKXString("kratky"));

  for (TKXDataClassObject* written : {&record, &shortRecord}) {
    const std::string atStart = WrittenRecord(*written);
    const std::string name = written->GetDataClass()->GetName();
    std::uint32_t count = 0;
    // The count follows the name's 4-byte length, the name and the 2-byte version: for
    // "DC_T_STREAM_LONG" with its 16 letters that is offset 22. It is copied out with memcpy
    // because the place need not be aligned.
    std::memcpy(&count, atStart.data() + 4 + name.size() + 2, sizeof count);
    EXPECT_EQ(count, written == &record ? 4u : 1u) << name;
    // Odd lengths put the record at an odd offset: one byte in, just below 1024 and just above
    // 4096.
    for (const std::size_t before : {std::size_t(1), std::size_t(1021), std::size_t(4099)}) {
      const std::string prefix(before, 'p');
      TMemoryStream stream;
      stream.WriteBuffer(prefix.data(), prefix.size());
      // Writing goes on at the stream's position, so the prefix must stay as it is and the record
      // must follow it directly.
      written->Write(&stream);
      // Compares with == inside EXPECT_TRUE, so that a failure prints the name and the offset and
      // not thousands of bytes.
      EXPECT_TRUE(stream.Bytes() == prefix + atStart) << name << " after " << before << " bytes";
    }
  }
  TKXDataClassObject read;
  ReadFrom(read, WrittenRecord(record));
  EXPECT_EQ(std::string(read.GetString("Dlouhy").c_str()), longText);
  EXPECT_EQ(read.GetDouble("Cena"), 9.25);
  EXPECT_EQ(read.GetString("Prvky.#1.Nazev"), "1");
  EXPECT_EQ(read.GetString("Konec"), "konec");
}

// No class with the names in this stream exists, so the record builds its items from the entries
// themselves, nested record included. "Jmeno" comes twice, first as text and later as a Dword, and
// the first one stays. This differs from a record with a class, where the later entry for a row
// wins.
TEST_F(KXDataStream, ReadUnknownExTakesInARecordOfAnyClass) {
  const std::string bytes = StreamBytes()
                                .Header("DC_T_STREAM_FOREIGN", 4, 4)
                                .Entry("Jmeno", dtString)
                                .Text("cizi")
                                .Entry("Pole", dtArray)
                                .U8(dtWord)
                                .U32(2)
                                .U16(3)
                                .U16(4)
                                .Entry("Vnoreny", dtDataObject)
                                .Header("DC_T_STREAM_ALSO_GONE", 1, 1)
                                .Entry("Kod", dtDword)
                                .U32(77)
                                .Entry("Jmeno", dtDword)
                                .U32(1)
                                .Get();
  TMemoryStream stream = StreamHolding(bytes);
  TKXDataClassObject record;
  EXPECT_EQ(record.ReadUnknownEx(&stream), &record);
  EXPECT_EQ(stream.Remaining(), 0);
  EXPECT_TRUE(record.IsGeneric());
  EXPECT_EQ(record.GetString("Jmeno"), "cizi");
  EXPECT_EQ(record.GetWord("Pole.#1"), 4);
  EXPECT_EQ(record.GetDword("Vnoreny.Kod"), 77u);
  // The copy has to carry the nested record along. The const_cast is needed because the getter is
  // not const; here it is used just for reading.
  const TKXDataClassObject copy(record);
  EXPECT_EQ(const_cast<TKXDataClassObject&>(copy).GetDword("Vnoreny.Kod"), 77u);
}

// A chain of records, each holding the next in "Dalsi".
std::string Chain(int depth) {
  // An entry has no closing mark, so putting the heads one after another is enough to nest them. A
  // depth of 40 gives 41 records, the last of them without entries.
  StreamBytes head;
  for (int i = 0; i < depth; ++i) head.Header("DC_T_STREAM_NEST", 1, 1).Entry("Dalsi", dtDataObject);
  head.Header("DC_T_STREAM_NEST", 1, 0);
  return head.Get();
}

TEST_F(KXDataStream, NestingIsBounded) {
  // Created empty and declared afterwards, because the row needs the address of the class and the
  // class needs the row.
  TKXDataClass nest;
  DataItem rows[] = {ItemRow("Dalsi", dtDataObject, &nest), {}};
  nest.Declare("DC_T_STREAM_NEST", 1, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject shallow;
  // 40 levels are within the bound and must read without an exception; 200 are beyond it.
  ReadFrom(shallow, Chain(40));
  TKXDataClassObject deep;
  TMemoryStream stream = StreamHolding(Chain(200));
  EXPECT_THROW(deep.Read(&stream), EKXException);
  // Here the chain hangs on an item that the class does not have, so it is skipped and not read.
  // The bound has to hold on that way too, since skipping descends through the same levels.
  TMemoryStream skipped =
      StreamHolding(StreamBytes().Header("DC_T_STREAM_SUB", 1, 1).Entry("X", dtDataObject).Get() + Chain(200));
  EXPECT_THROW(deep.Read(&skipped), EKXException);
}

TEST_F(KXDataStream, DamagedStreamsRaiseCleanly) {
  DataItem rows[] = {ItemRow("Prvky", dtList, &sub), ItemRow("Pole", dtArray, dtString, 2), ItemRow("Text", dtRichText),
                     ItemRow("Soubor", dtFile), ItemRow("Vzorec", dtExpression), {}};
  TKXDataClass dataClass("DC_T_STREAM_DAMAGED", 1, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject record(&dataClass);
  // Some of the items are filled so that the cuts below also fall inside a list element, a string
  // in an array and an expression.
  record.GetList("Prvky")->Insert(new TKXDataClassObject(&sub));
  record.SetString("Pole.#1", TKXString("text"));
  record.SetExpression("Vzorec", TKXExpression("1+1"));
  const std::string whole = WrittenRecord(record);
  // Cuts the record at each length short of the whole, from 0 on. Since no part of the record is
  // optional, every cut must raise. The common base class is expected because the kind of error
  // may differ with the place.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    TMemoryStream stream = StreamHolding(whole.substr(0, size));
    TKXDataClassObject read;
    EXPECT_THROW(read.Read(&stream), Exception) << size;
  }
  // Each of these announces far more than follows: entries, array elements known and unknown, a
  // text, list elements and finally the class name itself. Reading must end with an exception when
  // the bytes run out and not trust the number.
  const std::string huge[] = {
      StreamBytes().Header("DC_T_STREAM_DAMAGED", 1, 0xFFFFFFFF).Get(),
      StreamBytes().Header("DC_T_STREAM_DAMAGED", 1, 1).Entry("Pole", dtArray).U8(dtString).U32(0x7FFFFFFF).Get(),
      StreamBytes().Header("DC_T_STREAM_DAMAGED", 1, 1).Entry("Jine", dtArray).U8(dtDouble).U32(0xFFFFFFFF).Get(),
      StreamBytes().Header("DC_T_STREAM_DAMAGED", 1, 1).Entry("Jine", dtString).U32(0xFFFFFFF0).Get(),
      StreamBytes().Header("DC_T_STREAM_DAMAGED", 1, 1).Entry("Prvky", dtList).U16(0).U16(0xFFFF).Get(),
      StreamBytes().U32(0xFFFFFFFF).Get(),
  };
  for (const std::string& bytes : huge) {
    TMemoryStream stream = StreamHolding(bytes);
    TKXDataClassObject read;
    EXPECT_THROW(read.Read(&stream), Exception);
  }
}

// A memory stream of a derived class is read through the stream's calls alone, as any other
// stream is, while a plain one has its entry heads taken from its bytes.
class ReadThroughStreamCalls : public TMemoryStream {};

// What reading the bytes gives: the record written again, or the message of what was raised
// and where the stream stood then.
std::string ReadOutcome(TMemoryStream& stream, const std::string& bytes) {
  stream.WriteBuffer(bytes.data(), bytes.size());
  stream.SetPosition(0);
  // A new record for each call, so nothing from an earlier stream can show in the result.
  TKXDataClassObject read;
  try {
    read.Read(&stream);
  } catch (const Exception& e) {
    return "raised " + e.Message() + " at " + std::to_string(stream.GetPosition());
  }
  // The position is part of the result, so two ways of reading that give equal records but stop at
  // different places still differ.
  return WrittenRecord(read) + " up to " + std::to_string(stream.GetPosition());
}

// Each case is read once from a plain memory stream and once from the derived one, and the two
// outcomes are compared as text. Equal thus means the same record or the same message, and the
// same position, also where the stream breaks off.
TEST_F(KXDataStream, MemoryAndOtherStreamsReadAndFailAlike) {
  DataItem rows[] = {ItemRow("Cislo", dtDword), ItemRow("Ano", dtBool),    ItemRow("Pole", dtArray, dtWord, 3),
                     ItemRow("Jmeno", dtString), ItemRow("Cena", dtDouble), ItemRow("Prvky", dtList, &sub),
                     ItemRow("Texty", dtArray, dtString, 2), {}};
  TKXDataClass dataClass("DC_T_STREAM_HEADS", 1, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject record(&dataClass);
  record.SetDword("Cislo", 5);
  record.SetBool("Ano", true);
  record.SetDouble("Cena", 2.5);
  record.SetWord("Pole.#2", 7);
  record.SetString("Jmeno", TKXString("jméno"_cp));
  record.GetList("Prvky")->Insert(new TKXDataClassObject(&sub));
  record.SetString("Texty.#1", TKXString("b"));
  const std::string whole = WrittenRecord(record);
  std::vector<std::string> cases;
  // The upper bound is included, so besides all the cuts the complete record is compared too.
  for (std::size_t size = 0; size <= whole.size(); ++size) cases.push_back(whole.substr(0, size));
  cases.push_back(StreamBytes().Header("DC_T_STREAM_HEADS", 1, 1).Entry("Pole", dtArray).U8(dtWord).U32(9).Get());
  cases.push_back(
      StreamBytes().Header("DC_T_STREAM_HEADS", 1, 1).Entry("Texty", dtArray).U8(dtString).U32(0x40000000).Get());
  // A length this close to the 32-bit limit would wrap round if it were added to a position in 32
  // bits: 0xFFFFFFF0 + 16 gives 0.
  cases.push_back(StreamBytes().U32(0xFFFFFFF0).Raw("DC_T_STREAM_HEADS", 17).Get());
  // Just one byte short: 18 announced, 17 there. The entry name with length 4 and three letters
  // tests the same edge further on.
  cases.push_back(StreamBytes().U32(18).Raw("DC_T_STREAM_HEADS", 17).Get());
  cases.push_back(StreamBytes().Header("DC_T_STREAM_HEADS", 1, 1).U32(0xFFFFFFF0).Get());
  cases.push_back(StreamBytes().Header("DC_T_STREAM_HEADS", 1, 1).U32(4).Raw("Cis", 3).Get());
  // The head of the entry ends after the type, so the flag byte is missing.
  cases.push_back(StreamBytes().Header("DC_T_STREAM_HEADS", 1, 1).Text("Cislo").U8(dtDword).Get());
  cases.push_back(StreamBytes().Header("DC_T_STREAM_HEADS", 1, 1).Entry("Jmeno", dtString).U32(0x7FFFFFFF).Get());
  // The text ends with the very last byte of the stream, which is enough and must not be taken for
  // a cut.
  cases.push_back(StreamBytes().Header("DC_T_STREAM_HEADS", 1, 1).Entry("Jmeno", dtString).U32(3).Raw("abc", 3).Get());
  // Complete bytes whose entries fit the rows only in part: Cislo has another type, Jine has no
  // row, and a bool of 7 counts as true. The two ways of reading have to skip the same entries and
  // both arrive at Cena.
  cases.push_back(StreamBytes()
                      .Header("DC_T_STREAM_HEADS", 1, 4)
                      .Entry("Cislo", dtWord)
                      .U16(3)
                      .Entry("Ano", dtBool)
                      .U8(7)
                      .Entry("Jine", dtDouble)
                      .F64(1.5)
                      .Entry("Cena", dtDouble)
                      .F64(4.0)
                      .Get());
  for (const std::string& bytes : cases) {
    TMemoryStream memory;
    ReadThroughStreamCalls other;
    EXPECT_EQ(ReadOutcome(memory, bytes), ReadOutcome(other, bytes)) << bytes.size() << " bytes";
  }
  TMemoryStream memory;
  // Agreement alone would also hold if both ways failed alike, so the complete record must really
  // come back as its own bytes and be read to the end.
  EXPECT_EQ(ReadOutcome(memory, whole), whole + " up to " + std::to_string(whole.size()));
}

// Entries of the types dtDataLink, dtNone and dtListClass consist of the head alone. The reader
// must take no value bytes for them and go straight on to the next head, whether the class has
// such a row, as for Odkaz, or not. If it took a single byte, the 6 of "Za" would not be found.
TEST_F(KXDataStream, EntriesWithoutValuesDoNotStopTheReading) {
  DataItem rows[] = {ItemRow("Odkaz", dtDataLink, &sub), ItemRow("Za", dtByte), {}};
  TKXDataClass dataClass("DC_T_STREAM_NOVALUE", 1, rows, 0, nullptr, nullptr, true);
  TKXDataClassObject record;
  ReadFrom(record, StreamBytes()
                       .Header("DC_T_STREAM_NOVALUE", 1, 4)
                       .Entry("Odkaz", dtDataLink)
                       .Entry("Nic", dtNone)
                       .Entry("Trida", dtListClass)
                       .Entry("Za", dtByte)
                       .U8(6)
                       .Get());
  EXPECT_EQ(record.GetByte("Za"), 6);
}

}  // namespace
