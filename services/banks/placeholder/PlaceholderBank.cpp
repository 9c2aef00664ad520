/*
 * Assembles one bank's description from constant tables and hands out the same object on each
 * call.
 */
#include "services/banks/placeholder/PlaceholderBank.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"

namespace {

// The template flag is tied by its name to the place table below, so "IsNewMed2" has to change in
// both together.
constexpr TBankMethodology kPlaceholderBankMethodologies[] = {
    {.code = 1081,
     .name = ".......",
     .title = {.logo = "Soon.jpg", .bankFields = TitleBankFields::PurposeBits, .bankButton = true},
     .templateFlags = {"IsNewMed2"}},
};

// Every property type.
constexpr TBankPropertyTypes kPlaceholderPropertyTypes{};

constexpr TBankOptions kPlaceholderOptions{.key = "NewMed2",
                                           .savedRank = 18,
                                           .panelName = "NewMed2Panel",
                                           .pageRank = 15,
                                           .caption = "NewMed2",
                                           .numberEdit = "KXStringEdit26",
                                           .numberCaption = "Osobní číslo odhadce:"_cp};

// The places of the bank's template flags among the report's flags record's items.
constexpr TBankFlagPlace kPlaceholderFlagPlaces[] = {{"IsNewMed2", 31}};

}  // namespace

const TBank& PlaceholderBank() {
  // Built on the first call. The description points back at the object that holds it, which works
  // because a static keeps its address; a copy's serviceBank would still point to this one.
  static const TBank bank{
      .description = {.id = "placeholder", .group = 108, .methodologies = kPlaceholderBankMethodologies,
                      .costMethod = {.manualReadiness = false},
                      .propertyTypes = &kPlaceholderPropertyTypes,
                      .serviceBank = &bank,
                      .options = kPlaceholderOptions,
                      .flagPlaces = kPlaceholderFlagPlaces}};
  return bank;
}
