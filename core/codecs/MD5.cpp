/*
 * Computes MD5 digests of byte sequences, whole files and strings. A caller's MD5_CTX carries
 * everything between calls: MD5Update gathers bytes in its input block, and each full block goes
 * through TransformBlock and MD5Transform into the chaining state. MD5Final sends the padding and
 * the length through the same MD5Update, then writes the state out as the digest. md5file and
 * GetMD5Hash run that whole sequence themselves.
 */
#include "core/codecs/MD5.h"

#include "platform/rtl/files/Stream.h"

#include <bit>
#include <memory>

namespace {

// floor(2^32 * |sin(i + 1)|) for the 64 steps.
constexpr std::uint32_t kSine[64] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

// Left rotations of the four steps of each pass.
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

constexpr std::uint32_t kInitial[4] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
// How far a seed moves each initial word.
constexpr std::uint32_t kSeedFactor[4] = {11, 71, 37, 97};

constexpr std::uint32_t kMd5FilePiece = 2048;

// Passes 0 and 1 choose bit by bit between two words: b selects c or d in pass 0, d selects b or c
// in pass 1.
std::uint32_t PassFunction(int pass, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  switch (pass) {
    case 0:
      return (b & c) | (~b & d);
    case 1:
      return (b & d) | (c & ~d);
    case 2:
      return b ^ c ^ d;
    default:
      return c ^ (b | ~d);
  }
}

// The factors 5, 3 and 7 are odd, so each pass still uses all sixteen words once, only in another
// order. Pass 1, step 3 takes word (15 + 1) % 16 = 0.
int MessageWord(int pass, int step) {
  switch (pass) {
    case 0:
      return step;
    case 1:
      return (5 * step + 1) % 16;
    case 2:
      return (3 * step + 5) % 16;
    default:
      return (7 * step) % 16;
  }
}

// Shifting instead of copying memory keeps the result independent of the machine's byte order:
// 0x67452301 is stored as 01 23 45 67.
void StoreLittleEndian(std::uint32_t word, std::uint8_t* out) {
  for (int i = 0; i < 4; ++i) out[i] = std::uint8_t(word >> (8 * i));
}

std::uint32_t LoadLittleEndian(const std::uint8_t* in) {
  return std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24;
}

// Turns a null path or a failed open into a null pointer, so md5file can return before it touches
// the context.
std::unique_ptr<TFileStream> OpenForReading(const char* path) {
  if (!path) return nullptr;
  try {
    return std::make_unique<TFileStream>(path, fmOpenRead | fmShareDenyWrite);
  } catch (const EStreamError&) {
    return nullptr;
  }
}

void TransformBlock(MD5_CTX* context) {
  std::uint32_t words[16];
  for (int i = 0; i < 16; ++i) words[i] = LoadLittleEndian(context->input + 4 * i);
  MD5Transform(context->state, words);
}

}  // namespace

void MD5Init(MD5_CTX* context, std::uint32_t seed) {
  context->count[0] = 0;
  context->count[1] = 0;
  // The sum wraps at 32 bits. Seed 1 turns the first word into 0x67452301 + 11 = 0x6745230C.
  for (int i = 0; i < 4; ++i) context->state[i] = kInitial[i] + seed * kSeedFactor[i];
}

void MD5Update(MD5_CTX* context, const std::uint8_t* data, std::uint32_t length) {
  // The count is in bits, so the fill of the block follows from it and is not stored: 520 bits are
  // 65 bytes, one of them in the current block.
  std::uint32_t filled = (context->count[0] >> 3) & 0x3F;
  const std::uint32_t bits = length << 3;
  // An unsigned sum smaller than its old value has wrapped, which is the carry into the high word.
  // The three bits that length << 3 loses are added there separately, as length >> 29.
  if (context->count[0] + bits < context->count[0]) ++context->count[1];
  context->count[0] += bits;
  context->count[1] += length >> 29;
  for (std::uint32_t i = 0; i < length; ++i) {
    context->input[filled++] = data[i];
    if (filled == 64) {
      TransformBlock(context);
      filled = 0;
    }
  }
}

void MD5Final(MD5_CTX* context) {
  std::uint8_t length[8];
  // The length is saved before padding, because MD5Update counts the padding bytes too.
  StoreLittleEndian(context->count[0], length);
  StoreLittleEndian(context->count[1], length + 4);
  const std::uint32_t filled = (context->count[0] >> 3) & 0x3F;
  // At least one byte is added, and 8 remain free in the last block for the length: 55 filled
  // bytes take 1 byte of padding, while 56 take 64 and run into another block.
  const std::uint32_t padding = filled < 56 ? 56 - filled : 120 - filled;
  std::uint8_t pad[64] = {0x80};
  MD5Update(context, pad, padding);
  MD5Update(context, length, sizeof length);
  for (int i = 0; i < 4; ++i) StoreLittleEndian(context->state[i], context->digest + 4 * i);
}

void MD5Transform(std::uint32_t state[4], const std::uint32_t words[16]) {
  std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (int pass = 0; pass < 4; ++pass) {
    for (int step = 0; step < 16; ++step) {
      const int i = 16 * pass + step;
      const std::uint32_t sum = a + PassFunction(pass, b, c, d) + words[MessageWord(pass, step)] + kSine[i];
      a = d;
      d = c;
      c = b;
      // The sum was formed before the words moved, and b still holds its old value here, which c
      // has just received.
      b += std::rotl(sum, kShift[pass][step % 4]);
    }
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

std::int32_t md5file(const char* path, std::uint32_t seed, MD5_CTX* context) {
  std::unique_ptr<TFileStream> file = OpenForReading(path);
  if (!file) return 0;
  MD5Init(context, seed);
  std::uint8_t piece[kMd5FilePiece];
  std::int64_t total = 0;
  std::size_t read = 0;
  // A piece shorter than 2048 bytes ends the loop. When the last piece is full, one more read
  // brings 0 bytes, which leave the digest as it is.
  do {
    read = file->Read(piece, kMd5FilePiece);
    MD5Update(context, piece, std::uint32_t(read));
    total += std::int64_t(read);
  } while (read == kMd5FilePiece);
  MD5Final(context);
  return total > INT32_MAX ? INT32_MAX : std::int32_t(total);
}

AnsiString GetMD5Hash(const AnsiString& text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  MD5_CTX context;
  MD5Init(&context, 0);
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  for (std::size_t left = text.size(); left > 0;) {
    // MD5Update takes a 32-bit length, so a longer text goes in pieces; the context carries the
    // partly filled block from one to the next.
    const std::uint32_t piece = left > UINT32_MAX ? UINT32_MAX : std::uint32_t(left);
    MD5Update(&context, data, piece);
    data += piece;
    left -= piece;
  }
  MD5Final(&context);
  AnsiString hex;
  for (std::uint8_t byte : context.digest) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}
