/*
 * Checks the binary form in which rich text is stored: the tag WPRT, a four-byte length and the
 * RTF bytes. The form is written and read inside other data, fed damaged input, and asked for
 * under another format name. The last test covers copying between storages through their text
 * objects.
 */
#include "platform/wp/RtfStorage.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

const std::string kRtf = "{\\rtf1\\ansi\\ansicpg1250 Žluťoučký kůň}"_cp;

TMemoryStream StreamOf(const std::string& bytes) {
  TMemoryStream stream;
  stream.Write(bytes.data(), bytes.size());
  // Writing leaves the position at the end, so it is put back for the reader.
  stream.SetPosition(0);
  return stream;
}

TEST(RtfStorage, ANewStorageIsEmptyAndStoresAsTagAndZeroLength) {
  const TWPRtfStorage storage;
  EXPECT_TRUE(storage.IsEmpty());
  TMemoryStream stream;
  storage.SaveToStream(stream);
  // The s suffix keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(stream.Bytes(), "WPRT\0\0\0\0"s);
}

TEST(RtfStorage, TheStoredFormDelimitsItselfInsideOtherData) {
  TWPRtfStorage storage;
  storage.GetRtfText()->SetRtf(kRtf);
  TMemoryStream stream;
  stream.Write("<", 1);
  storage.SaveToStream(stream);
  stream.Write(">", 1);
  const auto length = std::uint32_t(kRtf.size());
  EXPECT_EQ(stream.Bytes(), "<WPRT" + std::string(reinterpret_cast<const char*>(&length), 4) + kRtf + ">");

  stream.SetPosition(1);
  TWPRtfStorage back;
  back.LoadFromStream(stream, "");
  EXPECT_EQ(back.GetRtfText()->GetRtf(), kRtf);
  // Loading must stop right after the counted bytes and leave the closing ">" unread.
  EXPECT_EQ(stream.Remaining(), 1);
}

TEST(RtfStorage, DamagedFormsRaiseAndLeaveTheStorageAsItWas) {
  // A wrong tag, a tag cut short, a length cut short, five bytes promised with four there, and a
  // huge length with no data.
  const std::string cases[] = {
      "WPRX\0\0\0\0"s,
      "WPR"s,
      "WPRT\0\0"s,
      "WPRT\5\0\0\0abcd"s,
      "WPRT\xFF\xFF\xFF\xFF"s,
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    TWPRtfStorage storage;
    storage.GetRtfText()->SetRtf("{\\rtf1 x}");
    TMemoryStream stream = StreamOf(bytes);
    EXPECT_THROW(storage.LoadFromStream(stream, ""), EReadError);
    EXPECT_EQ(storage.GetRtfText()->GetRtf(), "{\\rtf1 x}");
  }
}

TEST(RtfStorage, OnlyTheOwnFormCanBeLoaded) {
  TWPRtfStorage storage;
  TMemoryStream stream = StreamOf("WPRT\0\0\0\0"s);
  EXPECT_THROW(storage.LoadFromStream(stream, "RTF"), EReadError);
  // The foreign format name is refused before a byte is consumed.
  EXPECT_EQ(stream.GetPosition(), 0);
}

TEST(RtfStorage, TheTextObjectCopiesRichTextBetweenStorages) {
  TWPRtfStorage source;
  TWPRtfStorage target;
  source.GetRtfText()->SetRtf(kRtf);
  target.GetRtfText()->Assign(source.GetRtfText());
  EXPECT_EQ(target.GetRtfText()->GetRtf(), kRtf);
  source.Clear();
  EXPECT_TRUE(source.IsEmpty());
  EXPECT_EQ(target.GetRtfText()->GetRtf(), kRtf);

  target.GetRtfText()->Assign(target.GetRtfText());
  EXPECT_EQ(target.GetRtfText()->GetRtf(), kRtf);
  target.GetRtfText()->Assign(nullptr);
  EXPECT_TRUE(target.IsEmpty());
}

}  // namespace
