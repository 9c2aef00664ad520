#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;

// The choices and checks of the cost assessment's page that need no window.

// The codes of "Typ konstrukce" the page offers, in the order it shows them, for the
// methodology group and the building class.
std::vector<std::uint8_t> ConstructionTypeChoices(std::uint16_t methodologyGroup, std::uint8_t buildingClass);

// The way of giving the costs chosen for an assessment that has none yet (255); the internal
// users of the banks whose assessment may take the simplified way start from it.
std::uint8_t DefaultConstructionType(std::uint16_t methodologyGroup, std::uint8_t buildingClass, bool internalUser);

// The assessment's "Typ konstrukce"; one not chosen yet (255) is set to the default first.
std::uint8_t SettledConstructionType(TKXDataObject& assessment, std::uint16_t methodologyGroup,
                                     std::uint8_t buildingClass, bool internalUser);

// Why the construction type may not be chosen; empty when it may. identificationMode is
// "Listy vlastnictvi"."Identifikace mode"; hasFutureCostMethod whether the appraisal has the
// cost method of the main buildings for the future state.
AnsiString ConstructionTypeRefusal(std::uint8_t type, std::uint16_t methodologyGroup, std::uint8_t identificationMode,
                                   bool hasFutureCostMethod);

// Why a completion typed into a construction line is refused; empty when it is accepted.
AnsiString ConstructionCompletionRefusal(double completion);

// Why the date the proceedings started is refused (the date parser's own reason for a text that
// is no date); empty when it is accepted. An empty text is accepted.
AnsiString ProceedingsDateRefusal(const AnsiString& text);
