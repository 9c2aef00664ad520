/*
 * Encodes and decodes bytes through the stream, library string, character array and file object
 * forms and compares the results with known texts or with each other. Helpers wrap the calls, so
 * that a test passes and receives plain strings. Further tests fix where lines break, which stream
 * positions count and what happens to characters outside the alphabet.
 */
#include "core/codecs/Base64.h"

#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>

namespace {

using namespace std::string_literals;

// Writing leaves the position at the end, and the encoder starts from the current position, so
// without the rewind it would find nothing to encode.
void Fill(TMemoryStream& stream, const std::string& bytes) {
  stream.Clear();
  stream.WriteBuffer(bytes.data(), bytes.size());
  stream.SetPosition(0);
}

std::string Encoded(const std::string& bytes, std::int32_t lineLength, EBase64_LineBreak lineBreak) {
  TMemoryStream input;
  Fill(input, bytes);
  return EncodeBase64(&input, lineLength, lineBreak);
}

std::string Decoded(const std::string& text) {
  TMemoryStream input, output;
  Fill(input, text);
  DecodeBase64(&input, &output);
  return output.Bytes();
}

// The character-array form, with the zero byte after the data checked.
std::string DecodedArray(const std::string& text, std::size_t expectedLength) {
  // The array is allocated by the decoder and belongs to the caller. It carries no length and may
  // hold zero bytes as data, hence the expected length as a parameter.
  std::unique_ptr<char[]> bytes(DecodeBase64(text));
  EXPECT_EQ(bytes[expectedLength], '\0') << text;
  return std::string(bytes.get(), expectedLength);
}

TKXString Library(const std::string& bytes) { return TKXString(bytes); }

std::string AllBytes() {
  std::string bytes(256, '\0');
  for (int i = 0; i < 256; ++i) bytes[i] = char(i);
  return bytes;
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string PseudoRandomBytes(std::size_t size) {
  std::mt19937 generator(5);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = char(generator() & 0xFF);
  return bytes;
}

struct Base64Vector {
  std::string bytes;
  std::string text;
};

// RFC 4648, section 10, and the three letters of the classic example.
const Base64Vector kBase64Vectors[] = {
    {"", ""},         {"f", "Zg=="},       {"fo", "Zm8="},    {"foo", "Zm9v"},   {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"Man", "TWFu"}, {"Ma", "TWE="}, {"M", "TQ=="},
};

TEST(Base64, EncodesTheStandardVectorsInEveryForm) {
  for (const Base64Vector& v : kBase64Vectors) {
    SCOPED_TRACE(v.bytes);
    // A line of 80 is longer than any text in the table, so no break may appear.
    EXPECT_EQ(Encoded(v.bytes, 80, lbCRLF), v.text);
    EXPECT_EQ(std::string(AnsiString(EncodeBase64(Library(v.bytes)))), v.text);
    TKXFile file;
    TMemoryStream content;
    Fill(content, v.bytes);
    file.SetStream(&content);
    EXPECT_EQ(EncodeBase64(&file, 80), v.text);
  }
}

TEST(Base64, DecodesTheStandardVectorsInEveryForm) {
  for (const Base64Vector& v : kBase64Vectors) {
    SCOPED_TRACE(v.text);
    EXPECT_EQ(Decoded(v.text), v.bytes);
    EXPECT_EQ(DecodedArray(v.text, v.bytes.size()), v.bytes);
    EXPECT_EQ(std::string(AnsiString(DecodeBase64(Library(v.text)))), v.bytes);
    TKXFile file;
    DecodeBase64(v.text, &file);
    EXPECT_EQ(file.GetFile()->Bytes(), v.bytes);
  }
}

TEST(Base64, EveryByteValueSurvivesTheRoundTrip) {
  // 256 leaves a remainder of 1 when divided by 3, so the repeated 100 bytes fall on other places
  // within their groups of three. The total of 356 leaves 2, which also brings in padding.
  const std::string bytes = AllBytes() + AllBytes().substr(0, 100);
  const std::string text = Encoded(bytes, 76, lbLF);
  EXPECT_EQ(Decoded(text), bytes);
  EXPECT_EQ(DecodedArray(text, bytes.size()), bytes);

  // Room is made first and the bytes are copied in, so the zero among them cannot end the text
  // early.
  TKXString library(std::uint32_t(bytes.size()), TKXString::kDefaultStep);
  std::copy(bytes.begin(), bytes.end(), library.Data());
  // The library string form breaks no lines, the same as a line length of 0.
  EXPECT_EQ(std::string(AnsiString(EncodeBase64(library))), Encoded(bytes, 0, lbCRLF));

  TKXFile file;
  file.ChangeName("data.bin");
  DecodeBase64(text, &file);
  EXPECT_EQ(file.GetFile()->Bytes(), bytes);
  // Decoding replaces the content and leaves the file name alone.
  EXPECT_EQ(file.FileName(), "data.bin");
  EXPECT_EQ(EncodeBase64(&file, 76), Encoded(bytes, 76, lbCRLF));
  EXPECT_EQ(file.GetFile()->GetPosition(), 0);
}

// The groups give "M", nothing and "Man", so the "a" after the zero is lost. The stream decoder
// keeps all nine bytes.
TEST(Base64, TheLibraryStringDecoderStopsEachGroupAtAZeroByte) {
  // "TQBh" is M, 0, a; "AAAA" three zero bytes.
  EXPECT_EQ(std::string(AnsiString(DecodeBase64(Library("TQBhAAAATWFu")))), "MMan");
  EXPECT_EQ(Decoded("TQBhAAAATWFu"), "M\0a\0\0\0Man"s);
}

struct LineCase {
  std::size_t bytes;
  std::int32_t lineLength;
  EBase64_LineBreak lineBreak;
  std::string layout;  // "L" a line of 80 characters, digits a shorter line, "|" the break
};

// Draws the text as its line lengths and breaks. After a final break start equals the size and the
// loop ends, so "L|" means a full line with its break and no empty line follows.
std::string Layout(const std::string& text) {
  std::string layout;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    const std::size_t length = (end == std::string::npos ? text.size() : end) - start;
    layout += length == 80 ? "L" : std::to_string(length);
    if (end == std::string::npos) break;
    const bool crlf = text.compare(end, 2, "\r\n") == 0;
    layout += crlf ? "|" : "/";
    start = end + (crlf ? 2 : 1);
  }
  return layout;
}

// Found by the test library through the type's namespace and used to describe a parameter when a
// case fails.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.bytes << " bytes, line " << c.lineLength << ", break " << int(c.lineBreak);
}

class Base64Lines : public testing::TestWithParam<LineCase> {};

// A full last line gets its break too: 120 bytes make 160 characters, "L|L|", while 57 bytes make
// 76 and get none. The length is rounded down to a multiple of four, 83 to 80, but not below 4.
// Zero, a negative length or an unknown kind of break gives one unbroken line.
TEST_P(Base64Lines, BreakAfterEveryFullLine) {
  const LineCase& c = GetParam();
  EXPECT_EQ(Layout(Encoded(PseudoRandomBytes(c.bytes), c.lineLength, c.lineBreak)), c.layout);
}

// "|" is CR LF, "/" LF alone.
INSTANTIATE_TEST_SUITE_P(
    Table, Base64Lines,
    testing::Values(LineCase{120, 80, lbCRLF, "L|L|"}, LineCase{100, 80, lbCRLF, "L|56"}, LineCase{60, 80, lbCRLF, "L|"},
                    LineCase{59, 80, lbCRLF, "L|"}, LineCase{58, 80, lbCRLF, "L|"}, LineCase{57, 80, lbCRLF, "76"},
                    LineCase{120, 80, lbLF, "L/L/"}, LineCase{120, 83, lbLF, "L/L/"}, LineCase{120, 80, lbNone, "160"},
                    LineCase{120, 80, EBase64_LineBreak(7), "160"}, LineCase{7, 1, lbLF, "4/4/4/"},
                    LineCase{7, 2, lbLF, "4/4/4/"}, LineCase{7, 3, lbCRLF, "4|4|4|"}, LineCase{120, 0, lbCRLF, "160"},
                    LineCase{120, -4, lbCRLF, "160"}, LineCase{0, 80, lbCRLF, ""}));

TEST(Base64, LargeStreamsBreakLinesAcrossPieces) {
  const std::string bytes = PseudoRandomBytes(100000);
  const std::string text = Encoded(bytes, 80, lbCRLF);
  // 100000 bytes make 33334 groups, 133336 characters. That is 1666 full lines with a
  // two-character break each and a last line of 56 without one.
  EXPECT_EQ(text.size(), 133336u + 2 * 1666);
  for (std::size_t line = 0; line + 82 <= text.size(); line += 82) ASSERT_EQ(text.compare(line + 80, 2, "\r\n"), 0);
  EXPECT_EQ(Decoded(text), bytes);
}

TEST(Base64, StreamEncoderWorksFromAndToTheCurrentPositions) {
  TMemoryStream input, output;
  Fill(input, "xxMan");
  input.SetPosition(2);
  Fill(output, "HEAD:old text that is longer");
  // Encoding starts behind "HEAD:" and cuts off the rest of the longer old text after its four
  // characters.
  output.SetPosition(5);
  EncodeBase64(&input, &output, 80, lbCRLF);
  EXPECT_EQ(output.Bytes(), "HEAD:TWFu");
  EXPECT_EQ(output.GetPosition(), 9);
  EXPECT_EQ(input.GetPosition(), 5);

  // From position 3 only "an" is left, which encodes to "YW4=".
  input.SetPosition(3);
  EXPECT_EQ(EncodeBase64(&input, 80, lbCRLF), "YW4=");
}

TEST(Base64, StreamDecoderReplacesTheOutputAndReadsFromTheStart) {
  TMemoryStream input, output;
  Fill(input, "TWFu\r\nTWE=\r\n");
  // The position 6 must have no effect: unlike the encoder, the decoder rewinds its input.
  input.SetPosition(6);
  Fill(output, "old content, longer than the result");
  DecodeBase64(&input, &output);
  EXPECT_EQ(output.Bytes(), "ManMa");
  EXPECT_EQ(output.GetPosition(), 5);
}

// Skipped characters, the padding sign among them, do not disturb the grouping. Letters left at
// the end give one byte less than their number: "TQ" gives "M", "TWE" gives "Ma", and a lone "T"
// holds too few bits for a byte.
TEST(Base64, CharactersOutsideTheAlphabetAreSkipped) {
  const std::pair<std::string, std::string> cases[] = {
      {"TWFu\r\n", "Man"},   {"T W-F\tu", "Man"},   {"=T=W=F=u=", "Man"},    {"TW\xFF\x80" "Fu", "Man"},
      {"TWFu====", "Man"},   {"TWFuT", "Man"},      {"TWFuTW", "ManM"},      {"TWE", "Ma"},
      {"====", ""},          {"\r\n", ""},          {"T", ""},               {"TQ", "M"},
  };
  for (const auto& [text, bytes] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Decoded(text), bytes);
    EXPECT_EQ(DecodedArray(text, bytes.size()), bytes);
    EXPECT_EQ(std::string(AnsiString(DecodeBase64(Library(text)))), bytes);
  }
}

TEST(Base64, TextSplitIntoAnyLinesDecodesTheSame) {
  const std::string bytes = PseudoRandomBytes(1000);
  for (std::int32_t lineLength = 1; lineLength <= 90; lineLength += 7)
    for (EBase64_LineBreak lineBreak : {lbCRLF, lbLF}) {
      SCOPED_TRACE(lineLength);
      const std::string text = Encoded(bytes, lineLength, lineBreak);
      EXPECT_EQ(Decoded(text), bytes);
      EXPECT_EQ(DecodedArray(text, bytes.size()), bytes);
    }
}

TEST(Base64, CharacterArrayOfAnEmptyTextHoldsTheZeroByte) {
  std::unique_ptr<char[]> bytes(DecodeBase64(AnsiString()));
  EXPECT_EQ(bytes[0], '\0');
}

// Every text whose length leaves a remainder gets three bytes of room for it; texts made only
// of alphabet characters fill the array as far as it goes.
TEST(Base64, CharacterArrayFitsDenseTexts) {
  for (std::size_t length = 1; length <= 13; ++length) {
    const std::string text = std::string("TWFuTWFuTWFuT").substr(0, length);
    // Seven characters give 3 + 2 = 5 bytes, five give 3 + 0 = 3.
    const std::size_t bytes = length / 4 * 3 + (length % 4 ? length % 4 - 1 : 0);
    EXPECT_EQ(DecodedArray(text, bytes), std::string("ManManManM").substr(0, bytes)) << length;
  }
}

}  // namespace
