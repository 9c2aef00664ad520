/*
 * Checks that one assignment to TKXVariant fills every representation of the value: bool,
 * unsigned, signed, double and text, plus the expression, file or rich text. ExpectRepresentation
 * compares the plain ones together, so a value left over from an earlier assignment is noticed. A
 * representation that cannot hold the value gets its empty value. Texts and doubles depend on the
 * global FormatSettings, which SeparatorScope sets and restores.
 */
#include "core/classes/KXVariant.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/wp/RtfStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace {

// What the integer representations hold when the value does not fit them or there is none. Both
// are also ordinary numbers of their type, so a reader cannot tell -2^63 from an empty signed
// value.
constexpr std::uint64_t kNoUnsigned = 0xFFFFFFFFFFFFFFFFull;
constexpr std::int64_t kNoSigned = std::numeric_limits<std::int64_t>::min();

struct Representation {
  TKXVariant::Type type;
  bool boolValue;
  std::uint64_t unsignedValue;
  std::int64_t signedValue;
  double doubleValue;  // NaN for the empty one
  const char* text;
};

void ExpectRepresentation(const TKXVariant& v, const Representation& r) {
  EXPECT_EQ(v.type, r.type);
  EXPECT_EQ(v.boolValue, r.boolValue);
  EXPECT_EQ(v.unsignedValue, r.unsignedValue);
  EXPECT_EQ(v.signedValue, r.signedValue);
  // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct empty double.
  if (std::isnan(r.doubleValue)) {
    EXPECT_TRUE(std::isnan(v.doubleValue));
  } else {
    EXPECT_EQ(v.doubleValue, r.doubleValue);
  }
  EXPECT_EQ(AnsiString(v.text), r.text);
}

// Sets the user's decimal separator for one test.
class SeparatorScope {
 public:
  // The initializer saves the global before the body overwrites it. The destructor puts it back
  // even when an ASSERT leaves the test early; otherwise later tests would read numbers with the
  // wrong separator.
  explicit SeparatorScope(TFormatSettings settings) : previous_(FormatSettings) { FormatSettings = settings; }
  ~SeparatorScope() { FormatSettings = previous_; }

 private:
  TFormatSettings previous_;
};

TKXFile FileWith(const std::string& name, const std::string& bytes) {
  TKXFile file;
  TMemoryStream content;
  content.Write(bytes.data(), bytes.size());
  // The stream dies with this function, so the file must hold its own copy of the bytes when it is
  // returned.
  file.SetStream(&content);
  file.ChangeName(name);
  return file;
}

const double NaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(KXVariant, StartsEmpty) {
  const TKXVariant v;
  ExpectRepresentation(v, {TKXVariant::vtNone, false, kNoUnsigned, kNoSigned, NaN, ""});
  EXPECT_TRUE(v.expression.IsEmpty());
  EXPECT_TRUE(v.file.IsEmpty());
  EXPECT_EQ(v.richText, nullptr);
  // isnan accepts any NaN; this pins the exact bits, a positive quiet NaN without payload.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(v.doubleValue), 0x7FF8000000000000ull);
}

TEST(KXVariant, IntegersFillEveryRepresentation) {
  TKXVariant v;
  v = std::int32_t(-5);
  ExpectRepresentation(v, {TKXVariant::vtInt32, true, kNoUnsigned, -5, -5, "-5"});
  v = std::int8_t(7);
  ExpectRepresentation(v, {TKXVariant::vtInt8, true, 7, 7, 7, "7"});
  v = std::int16_t(0);
  ExpectRepresentation(v, {TKXVariant::vtInt16, false, 0, 0, 0, "0"});
  v = std::int64_t(-9000000000);
  ExpectRepresentation(v, {TKXVariant::vtInt64, true, kNoUnsigned, -9000000000, -9000000000.0, "-9000000000"});
  v = std::uint8_t(200);
  ExpectRepresentation(v, {TKXVariant::vtUInt8, true, 200, 200, 200, "200"});
  v = std::uint16_t(0);
  ExpectRepresentation(v, {TKXVariant::vtUInt16, false, 0, 0, 0, "0"});
  v = std::uint32_t(4000000000u);
  ExpectRepresentation(v, {TKXVariant::vtUInt32, true, 4000000000u, 4000000000, 4000000000.0, "4000000000"});
  v = std::uint64_t(1) << 63;
  // 2^63 is one above the largest signed value, so the signed representation and the text are
  // empty. The double is exact, being a power of two.
  ExpectRepresentation(v, {TKXVariant::vtUInt64, true, std::uint64_t(1) << 63, kNoSigned, 9223372036854775808.0, ""});
  v = std::uint64_t(12345678901234);
  ExpectRepresentation(v, {TKXVariant::vtUInt64, true, 12345678901234, 12345678901234, 12345678901234.0,
                           "12345678901234"});
  v = true;
  // A bool gives integers but no double.
  ExpectRepresentation(v, {TKXVariant::vtBool, true, 1, 1, NaN, "true"});
  v = false;
  ExpectRepresentation(v, {TKXVariant::vtBool, false, 0, 0, NaN, "false"});
}

TEST(KXVariant, EmptyValuesGiveTheEmptyRepresentation) {
  TKXVariant v;
  // An empty constant still sets the type it was assigned as; just the representations become
  // empty.
  const auto expectEmpty = [&v](TKXVariant::Type type) {
    ExpectRepresentation(v, {type, false, kNoUnsigned, kNoSigned, NaN, ""});
  };
  v = kEmptyByte;
  expectEmpty(TKXVariant::vtUInt8);
  v = kEmptyWord;
  expectEmpty(TKXVariant::vtUInt16);
  v = kEmptyDword;
  expectEmpty(TKXVariant::vtUInt32);
  v = kEmptyQword;
  expectEmpty(TKXVariant::vtUInt64);
  v = kEmptyInt8;
  expectEmpty(TKXVariant::vtInt8);
  v = kEmptyInt16;
  expectEmpty(TKXVariant::vtInt16);
  v = kEmptyInt32;
  expectEmpty(TKXVariant::vtInt32);
  v = kEmptyInt64;
  expectEmpty(TKXVariant::vtInt64);
  v = KX_NaN;
  expectEmpty(TKXVariant::vtDouble);
}

TEST(KXVariant, DoublesTruncateIntoTheIntegers) {
  const SeparatorScope czech(TFormatSettings::Czech());
  TKXVariant v;
  v = -2.75;
  // The fraction is cut toward zero, so -2.75 gives -2 and not -3; a negative number has no
  // unsigned value.
  ExpectRepresentation(v, {TKXVariant::vtDouble, true, kNoUnsigned, -2, -2.75, "-2,75"});
  // The bool is not a plain test for nonzero: 0.00005 counts as false and 0.0001 as true. The
  // integers are still a real 0, not the empty value.
  v = 0.00005;
  EXPECT_FALSE(v.boolValue);
  EXPECT_EQ(v.unsignedValue, 0u);
  v = 0.0001;
  EXPECT_TRUE(v.boolValue);
  // 2^63 no longer fits the signed range but fits the unsigned one; 2^64 below exceeds that as
  // well.
  v = 9223372036854775808.0;
  EXPECT_EQ(v.signedValue, kNoSigned);
  EXPECT_EQ(v.unsignedValue, std::uint64_t(1) << 63);
  v = 18446744073709551616.0;
  EXPECT_EQ(v.unsignedValue, kNoUnsigned);
  v = -9223372036854775808.0;
  EXPECT_EQ(v.signedValue, kNoSigned);
  v = 1e300;
  ExpectRepresentation(v, {TKXVariant::vtDouble, true, kNoUnsigned, kNoSigned, 1e300, "1E300"});
}

TEST(KXVariant, TextsAreReadWithTheUsersSeparator) {
  TKXVariant v;
  {
    const SeparatorScope czech(TFormatSettings::Czech());
    v = TKXString("2,5");
    ExpectRepresentation(v, {TKXVariant::vtText, true, 2, 2, 2.5, "2,5"});
    // With a decimal comma set, "2.5" is not a number. The text is kept and the numbers are empty.
    v = TKXString("2.5");
    ExpectRepresentation(v, {TKXVariant::vtText, false, kNoUnsigned, kNoSigned, NaN, "2.5"});
  }
  {
    const SeparatorScope invariant(TFormatSettings::Invariant());
    v = TKXString("2.5");
    ExpectRepresentation(v, {TKXVariant::vtText, true, 2, 2, 2.5, "2.5"});
    v = TKXString("0.00005");
    EXPECT_FALSE(v.boolValue);
    v = TKXString("0.0001");
    EXPECT_TRUE(v.boolValue);
  }
  v = TKXString("abc");
  ExpectRepresentation(v, {TKXVariant::vtText, false, kNoUnsigned, kNoSigned, NaN, "abc"});
  // The source is a member that the assignment itself rewrites, so it must not be cleared before
  // it is copied.
  v = v.text;
  EXPECT_EQ(AnsiString(v.text), "abc");
}

TEST(KXVariant, ExpressionsGiveTheirValue) {
  const SeparatorScope invariant(TFormatSettings::Invariant());
  TKXVariant v;
  v = TKXExpression("2*3");
  ExpectRepresentation(v, {TKXVariant::vtExpression, true, 6, 6, 6, "2*3"});
  EXPECT_EQ(AnsiString(v.expression), "2*3");
  v = TKXExpression("0.00005");
  EXPECT_FALSE(v.boolValue);
  v = TKXExpression("0.0001");
  EXPECT_TRUE(v.boolValue);
  v = TKXExpression("2*");
  // An expression that cannot be evaluated leaves the text empty too, but its source stays in
  // v.expression.
  ExpectRepresentation(v, {TKXVariant::vtExpression, false, kNoUnsigned, kNoSigned, NaN, ""});
  EXPECT_EQ(AnsiString(v.expression), "2*");
  v = std::int32_t(1);
  EXPECT_TRUE(v.expression.IsEmpty());
}

TEST(KXVariant, FilesAndRichTextAreOwnedCopies) {
  TKXVariant v;
  v = std::int32_t(3);
  v = FileWith("a.txt", "abc");
  ExpectRepresentation(v, {TKXVariant::vtFile, false, kNoUnsigned, kNoSigned, NaN, ""});
  EXPECT_EQ(v.file.FileName(), "a.txt");
  EXPECT_EQ(v.file.GetFile()->Bytes(), "abc");

  {
    // The inner scope destroys the storage before the checks, so the variant must have copied it.
    TWPRtfStorage storage;
    storage.GetRtfText()->SetRtf("{\\rtf1 x}");
    v = &storage;
  }
  EXPECT_EQ(v.type, TKXVariant::vtRichText);
  ASSERT_NE(v.richText, nullptr);
  EXPECT_EQ(v.richText->GetRtfText()->GetRtf(), "{\\rtf1 x}");
  EXPECT_TRUE(v.file.IsEmpty());

  // The source is the storage the variant owns; releasing it before copying would read a destroyed
  // object.
  v = v.richText.get();
  ASSERT_NE(v.richText, nullptr);
  EXPECT_EQ(v.richText->GetRtfText()->GetRtf(), "{\\rtf1 x}");

  const TKXVariant copy(v);
  ASSERT_NE(copy.richText, nullptr);
  // Different pointers show a deep copy, so either variant can be changed or destroyed alone.
  EXPECT_NE(copy.richText.get(), v.richText.get());
  EXPECT_EQ(copy.richText->GetRtfText()->GetRtf(), "{\\rtf1 x}");

  v = static_cast<const TWPRtfStorage*>(nullptr);
  EXPECT_EQ(v.richText, nullptr);
  v = 1.5;
  EXPECT_EQ(v.richText, nullptr);

  v = FileWith("b.bin", "xyz");
  v = v.file;
  EXPECT_EQ(v.file.GetFile()->Bytes(), "xyz");
  TKXVariant assigned;
  assigned = v;
  EXPECT_EQ(assigned.type, TKXVariant::vtFile);
  EXPECT_EQ(assigned.file.GetFile()->Bytes(), "xyz");
  // Overwriting v drops its file, while the earlier copy in assigned keeps its own.
  v = std::int32_t(1);
  EXPECT_TRUE(v.file.IsEmpty());
  EXPECT_FALSE(assigned.file.IsEmpty());
}
