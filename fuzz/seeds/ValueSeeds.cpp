// Values as records store them: expressions, embedded files, rich text, dates, the stream
// primitives, and the variants made of them.
#include "SeedFolder.h"

#include "core/data/KXFile.h"
#include "core/data/KXStreamIO.h"
#include "core/numbers/KXExpression.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <cstdint>
#include <iterator>

namespace {

const char* const kValueRtf = R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 V\'fdm\'ecra \b 120\b0  m\u178?\par})";

template <typename Value>
std::string Written(const Value& value) {
  TMemoryStream stream;
  Write(&stream, value);
  return stream.Bytes();
}

std::string Written(TKXDateTime& date) {
  TMemoryStream stream;
  date.Write(&stream);
  return stream.Bytes();
}

TKXExpression WithBlock(const char* text) {
  TKXExpression expression(text);
  expression.SetBlock("\x01\x02\x03", 3);
  return expression;
}

TKXFile FileOf(const char* name, std::string_view content) {
  TKXFile file;
  TMemoryStream stream;
  stream.WriteBuffer(content.data(), content.size());
  file.SetStream(&stream);
  file.ChangeName(name);
  return file;
}

std::string StorageOf(const char* rtf) {
  TWPRtfStorage storage;
  storage.GetRtfText()->SetRtf(rtf);
  return Written(&storage);
}

void WriteExpressions(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "expression");
  const char* const texts[] = {"1+2*3", "(1,5+2)/-3", "-12.5", "2*(3+(4-1))/0", "1e3*2", " 7 "};
  for (std::size_t i = 0; i < std::size(texts); ++i) seeds.Add('0', "text-" + std::to_string(i), texts[i]);
  seeds.Add('1', "stored", Written(TKXExpression("12*3,5")));
  seeds.Add('1', "stored-block", Written(WithBlock("(2+3)*4")));
}

void WriteFiles(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "embedded_file");
  seeds.Add("named", Written(FileOf("fotografie.jpg", "\xFF\xD8\xFF\xE0 JFIF")));
  seeds.Add("czech-name", Written(FileOf("výpis z katastru.pdf"_cp, "%PDF-1.4\n")));
  seeds.Add("empty", Written(TKXFile()));
}

void WriteRichText(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "rich_text");
  seeds.Add("text", StorageOf(kValueRtf));
  seeds.Add("empty", StorageOf(""));
}

void WriteDates(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "date_time");
  const char* const texts[] = {"24.12.2024", "1. ledna 2024", "24/12/24", "24-12-2024", "2024-12-24T10:30:00+01:00",
                               "10:30:15",   "29.2.2023",     "7. září 1999 odpoledne"_cp};
  for (std::size_t i = 0; i < std::size(texts); ++i) seeds.Add('0', "text-" + std::to_string(i), texts[i]);
  TKXDateTime date;
  date.EncodeDate(2024, 12, 24);
  date.EncodeTime(10, 30, 15, 500);
  seeds.Add('1', "stored", Written(date));
}

// Each value goes after the byte that chooses its reader (see StreamValuesFuzz.cpp).
void WriteStreamValues(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "stream_values");
  constexpr std::uint8_t kBufferOf32 = 4 << 3;
  TMemoryStream stream;
  Write(&stream, std::uint8_t(0));
  Write(&stream, TKXString("Kupní smlouva"_cp));
  Write(&stream, std::uint8_t(1));
  Write(&stream, std::uint16_t(4));
  WriteBuffer(&stream, "Brno", 4);
  Write(&stream, std::uint8_t(2 | kBufferOf32));
  Write(&stream, "parcela", 0xFFFFFFFF);
  Write(&stream, std::uint8_t(3 | kBufferOf32));
  WriteShort(&stream, "LV 123", 255);
  Write(&stream, std::uint8_t(4));
  Write(&stream, "výměra"_cp, 0xFFFFFFFF);
  Write(&stream, std::uint8_t(5));
  Write(&stream, std::uint8_t(16));
  WriteShort(&stream, "atom", 255);
  Write(&stream, std::uint8_t(5));
  Write(&stream, std::uint8_t(0));
  Write(&stream, std::uint16_t(42));
  Write(&stream, std::uint8_t(6));
  Write(&stream, std::uint16_t(3));
  WriteBuffer(&stream, "abc", 3);
  Write(&stream, std::uint8_t(7));
  Write(&stream, 1234.5);
  seeds.Add("every-reader", stream.Bytes());
}

void WriteVariants(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "variant");
  seeds.Add('0', "number", "12,5");
  seeds.Add('0', "text", "Praha 4"_cp);
  seeds.Add('1', "expression", Written(WithBlock("3*4")));
  seeds.Add('2', "file", Written(FileOf("plan.dwg", "AC1015")));
  seeds.Add('3', "rich-text", StorageOf(kValueRtf));
}

}  // namespace

void WriteValueSeeds(const std::filesystem::path& corpus) {
  WriteExpressions(corpus);
  WriteFiles(corpus);
  WriteRichText(corpus);
  WriteDates(corpus);
  WriteStreamValues(corpus);
  WriteVariants(corpus);
}
