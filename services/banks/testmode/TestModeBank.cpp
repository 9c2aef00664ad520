/*
 * Describes the test mode as a bank record made of constants: one methodology and the switches of
 * its panels, findings, comparison and land parts. The record is built once, on first use, and
 * callers share it by reference.
 */
#include "services/banks/testmode/TestModeBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"

namespace {

// Namespace scope gives the array static storage, so it lasts as long as the record that names it.
constexpr TBankMethodology kTestModeBankMethodologies[] = {
    {.code = 9999,
     .name = "Corvina-Ard (testovací režim)"_cp,
     .title = {.logo = "logo.bmp", .bankFields = TitleBankFields::ContactAndPurpose},
     .riskBit = 0},
};

}  // namespace

const TBank& TestModeBank() {
  // The initializer may take the address of bank while bank is still being built, which makes the
  // record its own serviceBank. That pointer stays valid because the object is static and is never
  // copied here. Members left out of the braces keep their defaults.
  static const TBank bank{
      .description = {.id = "testmode", .group = 999, .methodologies = kTestModeBankMethodologies,
                      .sending = {.landMethods = true},
                                          .protocols = {.taken = false, .orderPanel = true,
                                                        .kinds = kStateProtocolOnly},
                                          .titlePanels = {.inPresenceOf = true, .count = true},
                                          .findings = {.cadastralDetails = true, .valuationApproach = true},
                                          .recapitulation = {.commentHeading = chStandard, .priceVariants = true},
                                          .comparison = {.headerPanels = true, .userDefinitions = false,
                                                         .byBuiltUpVolume = true, .directComparison = true,
                                                         .verbalComparison = true, .verbalComparisonOfUnits = true},
                                          .land = {.unitLandPriced = true},
                      .serviceBank = &bank}};
  return bank;
}
