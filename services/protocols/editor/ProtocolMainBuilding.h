#pragma once

#include "appraisal/identification/texts/ChoiceTable.h"

#include <cstdint>

class TKXDataObject;
class TKXReview;

// "Hlavní stavba:" of a standalone protocol ("IdxStavbaProtokolLV"): the units (property type
// groups 2 and 3) or the buildings of the title deeds. With the title-deed identification of
// the current and the future state, those of the functional unit of the future state's deeds
// "Listy vlastnictvi BS"; otherwise the deeds' used and validated ones. root is the appraisal's
// root record.
ChoiceTable ProtocolMainBuildingChoices(TKXDataObject& root, std::int16_t methodology, std::int16_t propertyType);

// A building chosen: the appraisal's valued other structures follow the title deeds again.
void ProtocolMainBuildingChosen(TKXReview& review);
