#include "platform/mail/MailAddress.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

struct AddressCase {
  const char* field;
  bool valid;
};

class MailAddressValidTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(MailAddressValidTest, AcceptsOnlyWellShapedAddresses) {
  EXPECT_EQ(MailAddressValid(GetParam().field), GetParam().valid) << '"' << GetParam().field << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MailAddressValidTest,
    ::testing::Values(AddressCase{"a@b.cz", true},                // six characters, the shortest valid
                      AddressCase{"a@b.c", false},                // five: too short
                      AddressCase{"@ab.cz", false},               // nothing before "@"
                      AddressCase{"ab@.cz", false},               // "." right after "@"
                      AddressCase{"abc@bcd.", false},             // domain ends with "."
                      AddressCase{"abc@bcd.c", false},            // "." and one character
                      AddressCase{"abcdef", false},               // no "@"
                      AddressCase{"abc@bcdef", false},            // no "." in the domain
                      AddressCase{"jan.novak@posta.cz", true},
                      AddressCase{"Jan Novak <jan@posta.cz>", true},
                      AddressCase{"jan@posta.cz;eva@posta.cz", true},  // two good ones joined
                      AddressCase{"jan@posta.cz; eva@posta.cz;", true},
                      AddressCase{"jan@posta.cz;eva", false},          // the second one is bad
                      AddressCase{"jan@posta.cz;;eva@posta.cz", false}));

// A line break or any other control character would let the field add headers of its own.
TEST(MailAddressValidTest, RefusesEveryControlCharacter) {
  for (const char* field : {"jan@posta.cz\r\nBcc: all@everyone.cz", "jan@posta.cz\nX: y", "jan@po\tsta.cz",
                            "jan@posta.cz\r", "jan\x7f@posta.cz"})
    EXPECT_FALSE(MailAddressValid(field)) << field;
  EXPECT_FALSE(MailAddressValid(AnsiString("jan@posta.cz\0x@y.cz", 19)));
}

TEST(MailAddressListTest, GivesTheBareBoxesOfEveryPart) {
  EXPECT_EQ(MailAddressList(" Jan Novák <jan@posta.cz>; eva@posta.cz ,, <x@y.cz>"_cp),
            (std::vector<AnsiString>{"jan@posta.cz", "eva@posta.cz", "x@y.cz"}));
  EXPECT_TRUE(MailAddressList(" ; ").empty());
}

}  // namespace
