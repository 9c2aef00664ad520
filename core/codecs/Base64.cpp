#include "core/codecs/Base64.h"

#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The sextet of each byte, or -1 for a byte outside the alphabet.
constexpr std::array<signed char, 256> kSextets = [] {
  std::array<signed char, 256> table{};
  table.fill(-1);
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<signed char>(i);
  return table;
}();

// Bytes taken from a stream at a time; a multiple of 3, so only the last piece has a short group.
constexpr std::size_t kPiece = 3 * 4096;

const char* BreakText(EBase64_LineBreak lineBreak) {
  switch (lineBreak) {
    case lbCRLF:
      return "\r\n";
    case lbLF:
      return "\n";
    default:
      return "";
  }
}

// Turns groups of three bytes into text, breaking the lines as it goes.
class Encoder {
 public:
  Encoder(std::int32_t lineLength, EBase64_LineBreak lineBreak)
      : groupsPerLine_(lineLength <= 0 ? 0 : std::max(1, int(lineLength / 4))), break_(BreakText(lineBreak)) {}

  // Every group but the last must be whole.
  void Encode(const unsigned char* bytes, std::size_t count) {
    for (; count >= 3; bytes += 3, count -= 3) Group(bytes, 3);
    if (count > 0) Group(bytes, int(count));
  }

  std::string& Text() { return text_; }

 private:
  void Group(const unsigned char* bytes, int count) {
    const unsigned b0 = bytes[0], b1 = count > 1 ? bytes[1] : 0, b2 = count > 2 ? bytes[2] : 0;
    text_ += kBase64Alphabet[b0 >> 2];
    text_ += kBase64Alphabet[(b0 & 0x03) << 4 | b1 >> 4];
    text_ += count > 1 ? kBase64Alphabet[(b1 & 0x0F) << 2 | b2 >> 6] : '=';
    text_ += count > 2 ? kBase64Alphabet[b2 & 0x3F] : '=';
    if (groupsPerLine_ > 0 && ++groupsInLine_ == groupsPerLine_) {
      text_ += break_;
      groupsInLine_ = 0;
    }
  }

  int groupsPerLine_;
  const char* break_;
  int groupsInLine_ = 0;
  std::string text_;
};

// Gathers alphabet characters into groups of four and hands each group's bytes to a sink;
// every other character is skipped.
class Decoder {
 public:
  template <class Sink>
  void Feed(const char* text, std::size_t length, Sink&& sink) {
    for (std::size_t i = 0; i < length; ++i) {
      const int sextet = kSextets[static_cast<unsigned char>(text[i])];
      if (sextet < 0) continue;
      bits_ = bits_ << 6 | std::uint32_t(sextet);
      if (++count_ == 4) Flush(sink);
    }
  }

  // A short last group yields one byte fewer than it has characters; a lone one yields none.
  template <class Sink>
  void Finish(Sink&& sink) {
    if (count_ > 0) Flush(sink);
  }

 private:
  template <class Sink>
  void Flush(Sink& sink) {
    const std::uint32_t bits = bits_ << 6 * (4 - count_);
    const char bytes[3] = {char(bits >> 16), char(bits >> 8), char(bits)};
    sink(bytes, std::size_t(count_ - 1));
    bits_ = 0;
    count_ = 0;
  }

  std::uint32_t bits_ = 0;
  int count_ = 0;
};

template <class Sink>
void DecodeText(const char* text, std::size_t length, Sink&& sink) {
  Decoder decoder;
  decoder.Feed(text, length, sink);
  decoder.Finish(sink);
}

// Decodes the whole input into the output, which it first clears.
void DecodeInto(TStream& input, TMemoryStream& output) {
  output.Clear();
  input.SetPosition(0);
  const auto write = [&output](const char* bytes, std::size_t count) { output.WriteBuffer(bytes, count); };
  Decoder decoder;
  char piece[kPiece];
  while (const std::size_t read = input.Read(piece, sizeof piece)) decoder.Feed(piece, read, write);
  decoder.Finish(write);
  output.SetSize(output.GetPosition());
}

}  // namespace

void EncodeBase64(TStream* input, TMemoryStream* output, std::int32_t lineLength, EBase64_LineBreak lineBreak) {
  Encoder encoder(lineLength, lineBreak);
  unsigned char piece[kPiece];
  std::size_t kept = 0;
  for (;;) {
    const std::size_t read = input->Read(piece + kept, sizeof piece - kept);
    kept += read;
    if (read == 0 || kept == sizeof piece) {
      encoder.Encode(piece, kept);
      output->WriteBuffer(encoder.Text().data(), encoder.Text().size());
      encoder.Text().clear();
      kept = 0;
    }
    if (read == 0) break;
  }
  output->SetSize(output->GetPosition());
}

AnsiString EncodeBase64(TMemoryStream* input, std::int32_t lineLength, EBase64_LineBreak lineBreak) {
  TMemoryStream text;
  EncodeBase64(input, &text, lineLength, lineBreak);
  return text.Bytes();
}

AnsiString EncodeBase64(TKXFile* file, std::int32_t lineLength) {
  TMemoryStream* content = file->GetFile();
  AnsiString text = EncodeBase64(content, lineLength, lbCRLF);
  content->SetPosition(0);
  return text;
}

TKXString EncodeBase64(const TKXString& text) {
  Encoder encoder(0, lbNone);
  encoder.Encode(reinterpret_cast<const unsigned char*>(text.c_str()), text.Length());
  return TKXString(encoder.Text());
}

void DecodeBase64(TStream* input, TMemoryStream* output) { DecodeInto(*input, *output); }

void DecodeBase64(const AnsiString& text, TKXFile* file) {
  TMemoryStream* content = file->GetFile();
  content->Clear();
  const auto write = [content](const char* bytes, std::size_t count) { content->WriteBuffer(bytes, count); };
  DecodeText(text.data(), text.size(), write);
  content->SetSize(content->GetPosition());
  content->SetPosition(0);
}

char* DecodeBase64(const AnsiString& text) {
  // Room for three bytes per four characters, whichever of them are in the alphabet.
  const std::size_t capacity = text.size() / 4 * 3 + (text.size() % 4 ? 3 : 0) + 1;
  auto bytes = std::make_unique<char[]>(capacity);
  std::size_t written = 0;
  DecodeText(text.data(), text.size(), [&](const char* group, std::size_t count) {
    for (std::size_t i = 0; i < count && written + 1 < capacity; ++i) bytes[written++] = group[i];
  });
  bytes[written] = '\0';
  return bytes.release();
}

TKXString DecodeBase64(const TKXString& text) {
  TKXString decoded;
  DecodeText(text.c_str(), text.Length(), [&decoded](const char* group, std::size_t count) {
    for (std::size_t i = 0; i < count && group[i] != '\0'; ++i) decoded += group[i];
  });
  return decoded;
}
