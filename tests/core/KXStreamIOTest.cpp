/*
 * Fixes the byte layout of the stream functions, so that data written earlier stays readable.
 * Write tests collect the output of a callable in a memory stream and compare it byte for byte,
 * while read tests start from hand-made bytes. The stream carries no type tags for plain values,
 * so a reader must use the same types in the same order as the writer. Two failures are kept
 * apart: EReadError when the stream ends too early, and EKXException when a length does not fit
 * the target.
 */
#include "core/data/KXStreamIO.h"

#include "core/data/KXFile.h"
#include "core/errors/KXException.h"
#include "core/numbers/KXExpression.h"
#include "core/text/KXString.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace std::string_literals;

// Message of the EKXException thrown when a stored text is longer than its buffer allows.
const std::string kBadLength = "Špatná délka načítaných dat"_cp;

// A stream holding the given bytes, positioned at its start.
std::unique_ptr<TMemoryStream> NewStreamHolding(const std::string& bytes) {
  auto stream = std::make_unique<TMemoryStream>();
  stream->Write(bytes.data(), bytes.size());
  // Writing leaves the position at the end, so without this step the first read would find
  // nothing.
  stream->SetPosition(0);
  return stream;
}

// Runs a write function on an empty stream and returns the raw bytes. The expected values use the
// s suffix because a plain literal would end at its first zero byte.
template <class F>
std::string WrittenBy(F write) {
  TMemoryStream stream;
  write(&stream);
  return stream.Bytes();
}

// A long text is a 32-bit length followed by its bytes, without a terminating zero. Null is
// written as length 0 whatever count is given, and 0xFFFFFFFF means the text's own length. The
// void pointer form copies zero bytes too, and WriteBuffer leaves out the length.
TEST(StreamTexts, LongTextsFollowTheNullAndOwnLengthRules) {
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, static_cast<const char*>(nullptr), 5); }), "\0\0\0\0"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, "abc", 0xFFFFFFFF); }), "\3\0\0\0abc"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, "abcdef", 2); }), "\2\0\0\0ab"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, "", 0xFFFFFFFF); }), "\0\0\0\0"s);
  const unsigned char bytes[] = {0, 0xFF, 7};
  EXPECT_EQ(WrittenBy([&](TStream* s) { Write(s, static_cast<const void*>(bytes), 3); }), "\3\0\0\0\0\xFF\7"s);
  EXPECT_EQ(WrittenBy([&](TStream* s) { WriteBuffer(s, bytes, 3); }), "\0\xFF\7"s);
}

// The length is a single byte, so 300 characters are stored as 0xFF and the first 255. A smaller
// limit cuts earlier.
TEST(StreamTexts, ShortTextsAreCutAt255) {
  const std::string long300(300, 'q');
  EXPECT_EQ(WrittenBy([&](TStream* s) { WriteShort(s, long300.c_str(), 255); }), "\xFF"s + std::string(255, 'q'));
  EXPECT_EQ(WrittenBy([](TStream* s) { WriteShort(s, "abc", 255); }), "\3abc"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { WriteShort(s, "abc", 2); }), "\2ab"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { WriteShort(s, nullptr, 255); }), "\0"s);
}

TEST(StreamTexts, ReadBufferFillsOrDropsExactlyCountBytes) {
  auto stream = NewStreamHolding("abcdefgh");
  char buffer[3];
  ReadBuffer(stream.get(), buffer, 3);
  EXPECT_EQ(std::string(buffer, 3), "abc");
  // A null buffer skips the bytes: 3 read plus 4 skipped gives position 7. One byte is left, so
  // the next request for two has to throw.
  ReadBuffer(stream.get(), nullptr, 4);
  EXPECT_EQ(stream->GetPosition(), 7);
  EXPECT_THROW(ReadBuffer(stream.get(), nullptr, 2), EReadError);
}

TEST(StreamTexts, ReadIntoABufferNeedsRoomForTheZeroByte) {
  char buffer[4] = {'x', 'x', 'x', 'x'};
  auto fits = NewStreamHolding("\3\0\0\0abc"s);
  Read(fits.get(), buffer, 4);
  EXPECT_STREQ(buffer, "abc");

  // Four characters need five bytes with the zero. The check comes after the length is read and
  // before the text, which is why the position stays at 4.
  auto tooLong = NewStreamHolding("\4\0\0\0abcd"s);
  try {
    Read(tooLong.get(), buffer, 4);
    ADD_FAILURE() << "no exception";
  } catch (const EKXException& e) {
    EXPECT_EQ(e.Message(), kBadLength);
  }
  EXPECT_EQ(tooLong->GetPosition(), 4);
}

TEST(StreamTexts, ReadIntoANewArrayHandsItToTheCaller) {
  // An array on the stack, so Read must not free the pointer it overwrites; releasing an earlier
  // text is up to the caller.
  char previous[] = "previous";
  char* text = previous;
  auto empty = NewStreamHolding("\0\0\0\0rest"s);
  EXPECT_EQ(Read(empty.get(), text), nullptr);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(empty->GetPosition(), 4);

  auto three = NewStreamHolding("\3\0\0\0abc"s);
  std::unique_ptr<char[]> owned(Read(three.get(), text));
  EXPECT_EQ(owned.get(), text);
  EXPECT_STREQ(text, "abc");

  char* untouched = nullptr;
  // The length claims 0x7FFFFFFF bytes but three follow. The literal is split because the hex
  // escape would otherwise swallow the letters "abc" as further digits.
  auto damaged = NewStreamHolding("\xFF\xFF\xFF\x7F" "abc"s);
  EXPECT_THROW(Read(damaged.get(), untouched), EReadError);
  EXPECT_EQ(untouched, nullptr);
}

// Unlike the long form, a failed read leaves an empty text, so a caller that catches the exception
// does not see the old content or half of the new.
TEST(StreamTexts, ReadShortEmptiesTheBufferOnAnyFailure) {
  char buffer[4] = {'x', 'x', 'x', 0};
  auto fits = NewStreamHolding("\3abc"s);
  ReadShort(fits.get(), buffer, 4);
  EXPECT_STREQ(buffer, "abc");

  std::strcpy(buffer, "xyz");
  auto tooLong = NewStreamHolding("\4abcd"s);
  try {
    ReadShort(tooLong.get(), buffer, 4);
    ADD_FAILURE() << "no exception";
  } catch (const EKXException& e) {
    EXPECT_EQ(e.Message(), kBadLength);
  }
  EXPECT_EQ(buffer[0], 0);

  std::strcpy(buffer, "xyz");
  auto cut = NewStreamHolding("\3ab"s);
  EXPECT_THROW(ReadShort(cut.get(), buffer, 4), EReadError);
  EXPECT_EQ(buffer[0], 0);
}

// A first byte of zero announces a 16-bit number, low byte first, and leaves the text pointer
// alone. Any other first byte is the size of a new array for the short text that follows, and the
// number becomes 0xFFFF. With size 2 the text "ab" has no room for its zero, so the read throws
// and the pointer stays as it was.
TEST(StreamTexts, AnAtomIsANumberOrAShortText) {
  const char marker[] = "kept";
  char* text = const_cast<char*>(marker);
  std::uint16_t number = 0;
  auto numbered = NewStreamHolding("\0\x2A\0"s);
  ReadAtom(numbered.get(), text, number);
  EXPECT_EQ(number, 42);
  EXPECT_EQ(text, marker);

  auto named = NewStreamHolding("\5\2ab"s);
  ReadAtom(named.get(), text, number);
  std::unique_ptr<char[]> owned(text);
  EXPECT_STREQ(text, "ab");
  EXPECT_EQ(number, 0xFFFF);

  char* untouched = nullptr;
  auto tooLong = NewStreamHolding("\2\2ab"s);
  EXPECT_THROW(ReadAtom(tooLong.get(), untouched, number), EKXException);
  EXPECT_EQ(untouched, nullptr);
}

// The low byte comes first and negative numbers are in two's complement, so a 16-bit -2 is FE FF.
// The double 1.5 is 0x3FF8000000000000, hence six zero bytes before F8 3F.
TEST(StreamValues, ScalarsAreLittleEndianInTheirNaturalWidth) {
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, 1.5); }), "\0\0\0\0\0\0\xF8\x3F"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, true); }), "\1"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, false); }), "\0"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, 'A'); }), "A"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, std::uint8_t(0xFE)); }), "\xFE"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, std::int8_t(-2)); }), "\xFE"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, std::uint16_t(0x1234)); }), "\x34\x12"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, std::int16_t(-2)); }), "\xFE\xFF"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, std::uint32_t(0x12345678)); }), "\x78\x56\x34\x12"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, std::int32_t(-2)); }), "\xFE\xFF\xFF\xFF"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, std::uint64_t(0x0102030405060708)); }),
            "\x08\x07\x06\x05\x04\x03\x02\x01"s);
  EXPECT_EQ(WrittenBy([](TStream* s) { Write(s, std::int64_t(-2)); }), "\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF"s);
}

// The values sit near the ends of their ranges or beyond the signed half, so a wrong width or a
// lost sign changes the result.
TEST(StreamValues, ScalarsReadBackWhatWasWritten) {
  TMemoryStream stream;
  Write(&stream, true);
  Write(&stream, 'z');
  Write(&stream, std::uint8_t(200));
  Write(&stream, std::int8_t(-100));
  Write(&stream, std::uint16_t(60000));
  Write(&stream, std::int16_t(-30000));
  Write(&stream, std::uint32_t(4000000000u));
  Write(&stream, std::int32_t(-2000000000));
  Write(&stream, std::uint64_t(0xFFFFFFFFFFFFFFFEull));
  Write(&stream, std::int64_t(INT64_MIN));
  Write(&stream, -0.125);
  stream.SetPosition(0);
  bool b = false;
  char c = 0;
  std::uint8_t u8 = 0;
  std::int8_t i8 = 0;
  std::uint16_t u16 = 0;
  std::int16_t i16 = 0;
  std::uint32_t u32 = 0;
  std::int32_t i32 = 0;
  std::uint64_t u64 = 0;
  std::int64_t i64 = 0;
  double d = 0;
  Read(&stream, b);
  Read(&stream, c);
  Read(&stream, u8);
  Read(&stream, i8);
  Read(&stream, u16);
  Read(&stream, i16);
  Read(&stream, u32);
  Read(&stream, i32);
  Read(&stream, u64);
  Read(&stream, i64);
  Read(&stream, d);
  EXPECT_TRUE(b);
  EXPECT_EQ(c, 'z');
  EXPECT_EQ(u8, 200);
  EXPECT_EQ(i8, -100);
  EXPECT_EQ(u16, 60000);
  EXPECT_EQ(i16, -30000);
  EXPECT_EQ(u32, 4000000000u);
  EXPECT_EQ(i32, -2000000000);
  EXPECT_EQ(u64, 0xFFFFFFFFFFFFFFFEull);
  EXPECT_EQ(i64, INT64_MIN);
  EXPECT_EQ(d, -0.125);
  // Nothing left over means that the reads took exactly as many bytes as the writes produced.
  EXPECT_EQ(stream.Remaining(), 0);
  EXPECT_THROW(Read(&stream, d), EReadError);
}

TEST(StreamValues, AnyNonZeroByteReadsAsTrue) {
  auto stream = NewStreamHolding("\2\0"s);
  bool value = false;
  Read(stream.get(), value);
  EXPECT_TRUE(value);
  Read(stream.get(), value);
  EXPECT_FALSE(value);
}

TEST(StreamValues, LibraryTypesUseTheirOwnForms) {
  TKXString text("příliš"_cp);
  TKXExpression expression("2*3");
  // The expression carries a binary block besides its text, and both have to survive the trip.
  expression.SetBlock("\1\2", 2);
  TKXFile file;
  file.ChangeName("foto.jpg");
  TMemoryStream stream;
  Write(&stream, text);
  Write(&stream, expression);
  Write(&stream, file);
  // Four length bytes plus six characters make ten, as Cp1250 uses one byte per Czech letter;
  // UTF-8 would need more.
  EXPECT_EQ(stream.Bytes().substr(0, 10), "\6\0\0\0"s + "příliš"_cp);

  stream.SetPosition(0);
  TKXString textBack;
  TKXExpression expressionBack;
  TKXFile fileBack;
  Read(&stream, textBack);
  Read(&stream, expressionBack);
  Read(&stream, fileBack);
  EXPECT_EQ(textBack, text);
  EXPECT_EQ(TKXString(expressionBack), "2*3");
  EXPECT_EQ(expressionBack.BlockSize(), 2u);
  EXPECT_EQ(fileBack.FileName(), "foto.jpg");
  EXPECT_EQ(stream.Remaining(), 0);
}

// The older form has a 16-bit length. The value 0xFFFF there is an escape saying that the real
// length follows in 32 bits, so such a text starts after six bytes instead of two.
TEST(StreamValues, ReadOldTakesTheShortAndTheEscapedLength) {
  TKXString value;
  auto shortForm = NewStreamHolding("\3\0abc"s);
  ReadOld(shortForm.get(), value);
  EXPECT_EQ(value, "abc");
  auto escaped = NewStreamHolding("\xFF\xFF\2\0\0\0xy"s);
  ReadOld(escaped.get(), value);
  EXPECT_EQ(value, "xy");
}

TEST(StreamValues, RichTextIsEmbeddedInItsOwnDelimitedForm) {
  TWPRtfStorage storage;
  storage.GetRtfText()->SetRtf("{\\rtf1 ahoj}");
  TMemoryStream stream;
  Write(&stream, &storage);
  Write(&stream, static_cast<const TWPRtfStorage*>(nullptr));
  Write(&stream, std::uint8_t(0x5A));
  // 0x0C is the 12 bytes of the RTF text. A null storage still writes the marker with length 0, so
  // the record is present and the reader stays in step.
  EXPECT_EQ(stream.Bytes(), "WPRT\x0C\0\0\0{\\rtf1 ahoj}WPRT\0\0\0\0\x5A"s);

  stream.SetPosition(0);
  TWPRtfStorage back;
  Read(&stream, &back);
  EXPECT_EQ(back.GetRtfText()->GetRtf(), "{\\rtf1 ahoj}");
  // A null target reads past the record without storing it; the byte 0x5A behind it shows that the
  // position is right.
  Read(&stream, static_cast<TWPRtfStorage*>(nullptr));
  std::uint8_t after = 0;
  Read(&stream, after);
  EXPECT_EQ(after, 0x5A);
}

}  // namespace
