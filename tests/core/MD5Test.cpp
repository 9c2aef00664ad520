/*
 * Checks MD5 against known digests by three routes that must agree: GetMD5Hash over a whole
 * message, an MD5_CTX driven by hand, and md5file over a file on disk. By hand the order is
 * MD5Init, any number of MD5Update calls, then MD5Final, after which the digest field holds the
 * result. The remaining cases cover the bit counter, the seed argument, path encoding and files
 * that cannot be read.
 */
#include "core/codecs/MD5.h"

#include "DigestTesting.h"
#include "platform/rtl/text/Cp1250.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string Hex(const MD5_CTX& context) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t byte : context.digest) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

// Fed in pieces of the given size, to cross block boundaries at every offset.
std::string InPieces(const std::string& message, std::size_t piece) {
  MD5_CTX context;
  MD5Init(&context, 0);
  // The last piece is cut to what remains: 80 bytes in pieces of 63 go in as 63 and 17. An empty
  // message skips the loop, so MD5Final directly follows MD5Init.
  for (std::size_t at = 0; at < message.size(); at += piece)
    MD5Update(&context, DigestInput(message) + at, std::uint32_t(std::min(piece, message.size() - at)));
  MD5Final(&context);
  return Hex(context);
}

// Byte i holds i modulo 256, so 256 bytes contain each byte value once, zero included, and 5000
// bytes are 19 full rounds plus 136 bytes.
std::string Counting(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = char(i % 256);
  return bytes;
}

// The test suite of RFC 1321, then lengths around the padding boundaries.
const DigestVector kMD5Vectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
    {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
    {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
    {std::string(119, 'a'), "8a7bd0732ed6a28ce75f6dabc90e1613"},
    {std::string(120, 'a'), "5f61c0ccad4cac44c75ff505e1f1e537"},
    {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    {Counting(256), "e2c865db4162bed963bfaa9ef6ac18f0"},
    {Counting(5000), "d00321d3eb2086742076e4386efbefb4"},
};

TEST(MD5, GivesTheDigestsOfTheStandard) {
  for (const DigestVector& v : kMD5Vectors) {
    SCOPED_TRACE(v.message.size());
    EXPECT_EQ(GetMD5Hash(v.message), v.digest);
    EXPECT_EQ(InPieces(v.message, 1), v.digest);
    EXPECT_EQ(InPieces(v.message, 63), v.digest);
  }
}

TEST(MD5, HashesCodePage1250Bytes) {
  EXPECT_EQ(GetMD5Hash(cp1250::FromUtf8("příloha")), "61de5ca9bc3ec3691ea50f9d8449a32b");
}

TEST(MD5, BitCountCarriesIntoTheHighWord) {
  MD5_CTX context;
  MD5Init(&context, 0);
  // The count is kept in bits, low word first. Starting 8 below 2^32, one more byte adds 8 bits,
  // which wraps the low word to 0 and carries 1 into the high word.
  context.count[0] = 0xFFFFFFF8u;
  const std::uint8_t byte = 0;
  MD5Update(&context, &byte, 1);
  EXPECT_EQ(context.count[0], 0u);
  EXPECT_EQ(context.count[1], 1u);
}

TEST(MD5, ANonZeroSeedMovesTheResult) {
  MD5_CTX seeded;
  MD5Init(&seeded, 1);
  MD5Final(&seeded);
  // Nothing was fed in, so the seed is the only difference from entry 0, which must stay the empty
  // message.
  EXPECT_NE(Hex(seeded), kMD5Vectors[0].digest);
}

TEST(MD5, HashesFiles) {
  TempDir dir;
  for (std::size_t size : {std::size_t(0), std::size_t(3), std::size_t(2047), std::size_t(2048), std::size_t(5000)}) {
    SCOPED_TRACE(size);
    const std::string content = size == 3 ? std::string("abc") : Counting(size);
    const std::string path = dir.Write("soubor.bin", content);
    MD5_CTX context;
    // The return value is the number of bytes hashed, so an empty file gives 0 just as a missing
    // one does.
    EXPECT_EQ(md5file(path.c_str(), 0, &context), std::int32_t(size));
    EXPECT_EQ(Hex(context), GetMD5Hash(content));
  }
}

TEST(MD5, TakesCodePage1250Paths) {
  TempDir dir;
  dir.Write("příloha.txt", "abc");
  // The file is created under its UTF-8 name, but md5file is given the same path in code page 1250
  // bytes.
  const AnsiString path = cp1250::FromUtf8(dir.File("příloha.txt"));
  MD5_CTX context;
  EXPECT_EQ(md5file(path.c_str(), 0, &context), 3);
  EXPECT_EQ(Hex(context), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5, LeavesTheRecordAloneForAMissingFile) {
  TempDir dir;
  MD5_CTX context;
  // A known fill makes a write to any field show up in the final comparison, which matters because
  // the returned 0 alone does not tell failure from an empty file.
  std::memset(&context, 0xAB, sizeof context);
  MD5_CTX before = context;
  EXPECT_EQ(md5file(dir.File("missing.bin").c_str(), 0, &context), 0);
  EXPECT_EQ(md5file(dir.Path().c_str(), 0, &context), 0);
  EXPECT_EQ(md5file(nullptr, 0, &context), 0);
  EXPECT_EQ(std::memcmp(&context, &before, sizeof context), 0);
}

}  // namespace
