/*
 * Computes SHA-1 digests and formats them as text. CSHA1::Update collects bytes in m_buffer and
 * passes full blocks to Transform, which folds them into m_state; HashFile feeds a file through
 * the same path. Final pads the message, stores the digest in m_digest and wipes the working data,
 * so the report methods read only m_digest and give a meaningful result only after Final.
 * SHA1Report runs the whole sequence on one memory range.
 */
#include "core/codecs/SHA1.h"

#include "platform/rtl/files/Stream.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

namespace {

constexpr std::uint32_t kInitialState[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
constexpr std::uint32_t kSha1FilePiece = 8000;
constexpr char kUnknownReport[] = "Error: Unknown report type!";

// Steps 0 to 19 let b choose between c and d, steps 40 to 59 take the majority of the three bits,
// and the other two ranges use their parity.
std::uint32_t StepFunction(int step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  if (step < 20) return (b & c) | (~b & d);
  if (step < 40) return b ^ c ^ d;
  if (step < 60) return (b & c) | (b & d) | (c & d);
  return b ^ c ^ d;
}

std::uint32_t StepConstant(int step) {
  if (step < 20) return 0x5A827999;
  if (step < 40) return 0x6ED9EBA1;
  if (step < 60) return 0x8F1BBCDC;
  return 0xCA62C1D6;
}

// Moves the caller's pointer on by two and writes no zero byte, so calls can follow one another.
void AppendHex(char*& out, std::uint8_t byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  *out++ = kDigits[byte >> 4];
  *out++ = kDigits[byte & 0x0F];
}

// Writes the digest in a known form and returns the length, or -1 for an unknown form.
int FormatDigest(const std::uint8_t (&digest)[20], std::uint8_t form, char (&text)[SHA1_REPORT_SIZE]) {
  char* out = text;
  for (int i = 0; i < 20; ++i) {
    switch (form) {
      case SHA1_REPORT_GROUPED:
        // Spaces go before bytes 4, 8, 12 and 16, which makes 40 digits and 4 spaces.
        if (i != 0 && i % 4 == 0) *out++ = ' ';
        AppendHex(out, digest[i]);
        break;
      case SHA1_REPORT_DECIMAL:
        if (i != 0) *out++ = ' ';
        // to_chars writes neither leading zeros nor a zero byte. The longest result is 20 numbers
        // of 3 digits and 19 spaces, 79 characters, so it fits the array.
        out = std::to_chars(out, text + sizeof text, unsigned(digest[i])).ptr;
        break;
      case SHA1_REPORT_PLAIN:
        AppendHex(out, digest[i]);
        break;
      default:
        return -1;
    }
  }
  return int(out - text);
}

}  // namespace

CSHA1::CSHA1() : m_block(m_workspace) { Reset(); }

CSHA1::~CSHA1() { Reset(); }

// Leaves m_buffer as it is: with a count of 0 Update starts filling at its first byte, so older
// bytes there are never hashed.
void CSHA1::Reset() {
  std::memcpy(m_state, kInitialState, sizeof m_state);
  m_count[0] = 0;
  m_count[1] = 0;
}

void CSHA1::Transform(std::uint32_t* state, const std::uint8_t* buffer) {
  for (int i = 0; i < 16; ++i) {
    const std::uint8_t* word = buffer + 4 * i;
    // Words are read most significant byte first, the reverse of MD5.
    m_block[i] = std::uint32_t(word[0]) << 24 | std::uint32_t(word[1]) << 16 | std::uint32_t(word[2]) << 8 | word[3];
  }
  std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
  for (int step = 0; step < 80; ++step) {
    // The schedule is kept in sixteen words that are overwritten as the steps go.
    if (step >= 16) {
      std::uint32_t& w = m_block[step & 15];
      // Modulo 16 the slots step + 13, + 8 and + 2 are the words 3, 8 and 14 steps back, and w
      // still holds the one 16 steps back. Step 16 combines slots 13, 8, 2 and 0 and overwrites
      // slot 0.
      w = std::rotl(m_block[(step + 13) & 15] ^ m_block[(step + 8) & 15] ^ m_block[(step + 2) & 15] ^ w, 1);
    }
    const std::uint32_t t = std::rotl(a, 5) + StepFunction(step, b, c, d) + e + m_block[step & 15] + StepConstant(step);
    e = d;
    d = c;
    c = std::rotl(b, 30);
    b = a;
    a = t;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
}

void CSHA1::Update(const std::uint8_t* data, std::uint32_t length) {
  if (length == 0) return;
  std::uint32_t filled = (m_count[0] >> 3) & 63;
  const std::uint32_t bits = length << 3;
  m_count[0] += bits;
  // A sum below its addend has wrapped, so the carry goes to the high word.
  if (m_count[0] < bits) ++m_count[1];
  m_count[1] += length >> 29;

  std::uint32_t used = 0;
  if (filled + length > 63) {
    used = 64 - filled;
    std::memcpy(m_buffer + filled, data, used);
    Transform(m_state, m_buffer);
    // Whole blocks are hashed straight from the caller's data without a copy. With 60 bytes
    // waiting and 200 new ones, 4 complete the buffer, blocks follow at offsets 4, 68 and 132, and
    // the last 4 bytes are kept.
    for (; used + 63 < length; used += 64) Transform(m_state, data + used);
    filled = 0;
  }
  std::memcpy(m_buffer + filled, data + used, length - used);
}

bool CSHA1::HashFile(const char* path) {
  if (!path) return false;
  // Keep what came before, so a file that cannot be read to its end leaves no trace.
  std::uint32_t state[5], count[2];
  std::uint8_t buffer[64];
  // The three belong together: the count tells how many bytes of the buffer are waiting, so
  // restoring only some of them would corrupt a message begun before this call.
  std::memcpy(state, m_state, sizeof state);
  std::memcpy(count, m_count, sizeof count);
  std::memcpy(buffer, m_buffer, sizeof buffer);
  try {
    TFileStream file(path, fmOpenRead | fmShareDenyWrite);
    const std::int64_t size = file.GetSize();
    std::uint8_t piece[kSha1FilePiece];
    // The size is taken once, and left may end below zero: 20000 bytes are read as 8000, 8000 and
    // 4000, leaving -4000.
    for (std::int64_t left = size; left > 0; left -= kSha1FilePiece) {
      const std::uint32_t length = left < kSha1FilePiece ? std::uint32_t(left) : kSha1FilePiece;
      file.ReadBuffer(piece, length);
      Update(piece, length);
    }
  } catch (const EStreamError&) {
    std::memcpy(m_state, state, sizeof state);
    std::memcpy(m_count, count, sizeof count);
    std::memcpy(m_buffer, buffer, sizeof buffer);
    return false;
  }
  return true;
}

void CSHA1::Final() {
  std::uint8_t length[8];
  // The bit count is stored most significant byte first, high word before low, and has to be taken
  // before the padding below changes m_count.
  for (int i = 0; i < 8; ++i) length[i] = std::uint8_t(m_count[i < 4 ? 1 : 0] >> ((3 - (i & 3)) * 8));

  // A one bit, then zeros until 8 bytes short of a block boundary.
  static constexpr std::uint8_t kPadding[64] = {0x80};
  const std::uint32_t filled = (m_count[0] >> 3) & 63;
  // Padding takes 1 to 64 bytes: with 55 bytes waiting it is 1, with 56 it is 64, as the 8 length
  // bytes no longer fit in that block.
  Update(kPadding, filled < 56 ? 56 - filled : 120 - filled);
  Update(length, sizeof length);

  for (int i = 0; i < 20; ++i) m_digest[i] = std::uint8_t(m_state[i >> 2] >> ((3 - (i & 3)) * 8));

  std::memset(m_buffer, 0, sizeof m_buffer);
  std::memset(m_state, 0, sizeof m_state);
  std::memset(m_count, 0, sizeof m_count);
  std::memset(length, 0, sizeof length);
  // Overwrites the message words still in the workspace.
  Transform(m_state, m_buffer);
}

void CSHA1::ReportHash(char* report, std::uint8_t form) const {
  // The size passed on is the existing text plus 80 bytes, enough for any form and for the 28
  // bytes of the error text, so the bounded overload does not refuse for lack of room.
  if (report) ReportHash(report, std::strlen(report) + SHA1_REPORT_SIZE, form);
}

bool CSHA1::ReportHash(char* report, std::size_t size, std::uint8_t form) const {
  if (!report) return false;
  char text[SHA1_REPORT_SIZE];
  const int length = FormatDigest(m_digest, form, text);
  if (length < 0) {
    if (size < sizeof kUnknownReport) return false;
    std::memcpy(report, kUnknownReport, sizeof kUnknownReport);
    return true;
  }
  // Without a zero byte inside the buffer strnlen returns size, and the check below then refuses.
  const std::size_t existing = strnlen(report, size);
  // Reaching size is already too much, because the zero byte needs a place: the 44 grouped
  // characters fit an empty buffer of 45 bytes but not one of 44.
  if (existing + std::size_t(length) >= size) return false;
  std::memcpy(report + existing, text, std::size_t(length));
  report[existing + std::size_t(length)] = '\0';
  return true;
}

void CSHA1::GetHash(std::uint8_t* destination) const { std::memcpy(destination, m_digest, sizeof m_digest); }

AnsiString SHA1Report(const void* data, std::uint64_t size, std::uint8_t form) {
  CSHA1 sha;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    const auto piece = std::uint32_t(std::min<std::uint64_t>(size, UINT32_MAX));
    sha.Update(bytes, piece);
    bytes += piece;
    size -= piece;
  }
  sha.Final();
  // ReportHash appends, so the buffer has to start as an empty string.
  char report[SHA1_REPORT_SIZE] = {};
  sha.ReportHash(report, sizeof report, form);
  return report;
}
