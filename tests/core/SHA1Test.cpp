/*
 * Checks CSHA1 against known digests, feeding it whole messages, single bytes, uneven pieces and
 * files. Data goes in through Update or HashFile, Final closes the computation, and only then do
 * ReportHash and GetHash give the result; Reset is needed before the object can hash something
 * new. The report tests pin down the text forms, the appending to existing text and the buffer
 * limits.
 */
#include "core/codecs/SHA1.h"

#include "DigestTesting.h"
#include "platform/rtl/files/NativePath.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

namespace {

std::string HashReport(const CSHA1& sha, std::uint8_t form) {
  // ReportHash appends to the text already present, so the buffer has to start as an empty string.
  char buffer[256] = {};
  sha.ReportHash(buffer, form);
  return buffer;
}

std::string Digest(const std::string& message) {
  CSHA1 sha;
  sha.Update(DigestInput(message), std::uint32_t(message.size()));
  sha.Final();
  return HashReport(sha, SHA1_REPORT_PLAIN);
}

// Bytes from a fixed generator, so the expected digests (taken from another SHA-1
// implementation) stay valid.
std::string PseudoRandomMessage(unsigned seed, std::size_t size) {
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  // The raw output of mt19937 is fixed by the C++ standard, whereas the distributions may differ
  // between libraries and would invalidate the stored digests.
  for (char& c : bytes) c = char(generator() & 0xFF);
  return bytes;
}

// Entry 0 must stay "abc", since later tests compare against it by index.
const DigestVector kSHA1Vectors[] = {
    {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
    {"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
    {std::string(55, 'a'), "C1C8BBDC22796E28C0E15163D20899B65621D65A"},
    {std::string(56, 'a'), "C2DB330F6083854C99D4B5BFB6E8F29F201BE699"},
    {std::string(63, 'a'), "03F09F5B158A7A8CDAD920BDDC29B81C18A551F5"},
    {std::string(64, 'a'), "0098BA824B5C16427BD7A1122A5A442A25EC644D"},
    {std::string(65, 'a'), "11655326C708D70319BE2610E8A57D9A5B959D3B"},
    {std::string(119, 'a'), "EE971065AAA017E0632A8CA6C77BB3BF8B1DFC56"},
    {std::string(120, 'a'), "F34C1488385346A55709BA056DDD08280DD4C6D6"},
    {std::string(1000000, 'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
    {PseudoRandomMessage(1, 1000), "1A2B28B2D993C610E44DDC80BEAB667E14711AFD"},
    {PseudoRandomMessage(2, 4097), "3F64D2A86E91B6A364B6AD16C9908AD3DDFC86AB"},
    {PseudoRandomMessage(3, 100000), "4A05053AA2225956E82ECA5EC7C3560EC4AE1055"},
    {PseudoRandomMessage(4, 12345), "0ACD895A54E230E517DA5EE12C77239C9378DCBC"},
};

TEST(SHA1, KnownMessagesGiveTheirDigests) {
  for (const DigestVector& v : kSHA1Vectors) EXPECT_EQ(Digest(v.message), v.digest) << "length " << v.message.size();
}

TEST(SHA1, PiecesOfAnyLengthGiveTheSameDigest) {
  std::mt19937 generator(7);
  for (const DigestVector& v : kSHA1Vectors) {
    // Leaves out only the message of a million bytes; the one of exactly 100000 still runs.
    if (v.message.size() > 100000) continue;
    CSHA1 byByte;
    for (char c : v.message) byByte.Update(reinterpret_cast<const std::uint8_t*>(&c), 1);
    byByte.Final();
    EXPECT_EQ(HashReport(byByte, SHA1_REPORT_PLAIN), v.digest) << "length " << v.message.size();

    CSHA1 uneven;
    for (std::size_t at = 0; at < v.message.size();) {
      // A draw can be 0, so this also covers empty updates. The position then stays put and the
      // next draw goes on from there.
      const std::size_t piece = std::min<std::size_t>(generator() % 200, v.message.size() - at);
      uneven.Update(DigestInput(v.message) + at, std::uint32_t(piece));
      at += piece;
    }
    uneven.Final();
    EXPECT_EQ(HashReport(uneven, SHA1_REPORT_PLAIN), v.digest) << "length " << v.message.size();
  }
}

TEST(SHA1, ReusingTheObjectNeedsReset) {
  CSHA1 sha;
  sha.Update(DigestInput("abc"), 3);
  sha.Final();
  // Without Reset this update continues from the finished state of the first run, so the same
  // three bytes give another digest.
  sha.Update(DigestInput("abc"), 3);
  sha.Final();
  EXPECT_NE(HashReport(sha, SHA1_REPORT_PLAIN), kSHA1Vectors[0].digest);
  sha.Reset();
  sha.Update(DigestInput("abc"), 3);
  sha.Final();
  EXPECT_EQ(HashReport(sha, SHA1_REPORT_PLAIN), kSHA1Vectors[0].digest);
}

// Each test gets its own object, already finalised over "abc", so it can ask for reports at once
// but must not feed in more data.
class SHA1Report : public ::testing::Test {
 protected:
  void SetUp() override {
    sha.Update(DigestInput("abc"), 3);
    sha.Final();
  }
  CSHA1 sha;
};

TEST_F(SHA1Report, FormsOfTheAbcDigest) {
  EXPECT_EQ(HashReport(sha, SHA1_REPORT_GROUPED), "A9993E36 4706816A BA3E2571 7850C26C 9CD0D89D");
  EXPECT_EQ(HashReport(sha, SHA1_REPORT_DECIMAL),
            "169 153 62 54 71 6 129 106 186 62 37 113 120 80 194 108 156 208 216 157");
  EXPECT_EQ(HashReport(sha, SHA1_REPORT_PLAIN), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  std::uint8_t raw[20];
  sha.GetHash(raw);
  EXPECT_EQ(raw[0], 169);
  EXPECT_EQ(raw[19], 157);
}

TEST(SHA1, LongestDecimalFormFitsTheMinimumBuffer) {
  // The digest of "49995" has no byte below 100: the decimal form at its longest.
  const std::string expected =
      "186 203 198 218 225 111 228 131 225 102 106 133 231 155 232 167 210 150 133 134";
  CSHA1 sha;
  sha.Update(DigestInput("49995"), 5);
  sha.Final();
  // Twenty three-digit numbers and 19 spaces make 79 characters, 80 with the terminator, which is
  // SHA1_REPORT_SIZE. The one extra byte is a guard that must still hold '#' afterwards.
  char exact[SHA1_REPORT_SIZE + 1];
  std::memset(exact, '#', sizeof exact);
  exact[0] = '\0';
  sha.ReportHash(exact, SHA1_REPORT_DECIMAL);
  EXPECT_EQ(std::string(exact), expected);
  EXPECT_EQ(expected.size(), SHA1_REPORT_SIZE - 1);
  EXPECT_EQ(exact[SHA1_REPORT_SIZE], '#');
}

TEST_F(SHA1Report, TextIsAppendedToTheBuffer) {
  char buffer[256] = "sha1=";
  sha.ReportHash(buffer, SHA1_REPORT_PLAIN);
  EXPECT_STREQ(buffer, "sha1=A9993E364706816ABA3E25717850C26C9CD0D89D");
}

TEST_F(SHA1Report, UnknownFormReplacesTheText) {
  char buffer[256] = "sha1=";
  // 3 is none of the known forms. Here the message overwrites the existing "sha1=" instead of
  // being appended to it.
  sha.ReportHash(buffer, 3);
  EXPECT_STREQ(buffer, "Error: Unknown report type!");
}

TEST_F(SHA1Report, SizedFormNeverWritesPastTheBuffer) {
  char buffer[50];
  std::memset(buffer, '#', sizeof buffer);
  buffer[0] = '\0';
  // The grouped form has 40 digits and 4 spaces, so it needs 45 bytes with the terminator. A size
  // of 44 is refused before anything is written, and 45 just fits.
  EXPECT_FALSE(sha.ReportHash(buffer, 44, SHA1_REPORT_GROUPED));
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], '#');
  EXPECT_TRUE(sha.ReportHash(buffer, 45, SHA1_REPORT_GROUPED));
  EXPECT_EQ(std::strlen(buffer), 44u);
  EXPECT_EQ(buffer[45], '#');

  // With no terminator inside the given size there is no end of text to append to. Both calls must
  // fail and leave all eight bytes alone, even for the unknown form, which would otherwise put its
  // error message there.
  char unterminated[8];
  std::memset(unterminated, 'z', sizeof unterminated);
  EXPECT_FALSE(sha.ReportHash(unterminated, sizeof unterminated, SHA1_REPORT_PLAIN));
  EXPECT_FALSE(sha.ReportHash(unterminated, sizeof unterminated, 3));
  EXPECT_EQ(std::string(unterminated, sizeof unterminated), "zzzzzzzz");
}

TEST(SHA1File, FileGivesTheDigestOfItsBytes) {
  TempDir dir;
  // Sizes sit at, just below and just above 8000, plus larger ones and the empty file. The size
  // doubles as the seed, so each file has different content.
  for (std::size_t size : {0, 1, 7999, 8000, 8001, 16000, 20000}) {
    const std::string bytes = PseudoRandomMessage(unsigned(size), size);
    const AnsiString path = FromNativePath(dir.Write("žluťoučký kůň.bin", bytes));
    CSHA1 sha;
    ASSERT_TRUE(sha.HashFile(path.c_str())) << size;
    // HashFile only feeds the bytes in, as Update does, so Final is still up to the caller.
    sha.Final();
    EXPECT_EQ(HashReport(sha, SHA1_REPORT_PLAIN), Digest(bytes)) << size;
  }
}

TEST(SHA1File, UnreadablePathLeavesTheObjectUnchanged) {
  TempDir dir;
  const AnsiString missing = FromNativePath(dir.File("chybí.bin"));
  const AnsiString folder = FromNativePath(dir.Path());
  CSHA1 sha;
  // The failed calls come in the middle of a message: if one of them changed the state, "ab"
  // followed by "c" would no longer give the digest of "abc".
  sha.Update(DigestInput("ab"), 2);
  EXPECT_FALSE(sha.HashFile(nullptr));
  EXPECT_FALSE(sha.HashFile(missing.c_str()));
  EXPECT_FALSE(sha.HashFile(folder.c_str()));
  sha.Update(DigestInput("c"), 1);
  sha.Final();
  EXPECT_EQ(HashReport(sha, SHA1_REPORT_PLAIN), kSHA1Vectors[0].digest);
}

}  // namespace
