#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <optional>

class TKXReview;

// The price-index line of one appraisal read from the file at path: the 89 fields, each
// followed by "|" and the last by CR LF. Nothing for an appraisal whose property type the
// index does not take. Raises Exception "Není vyplněna věcná hodnota." when a building has no
// cost valuation, "Není vyplněno ocenění pozemku." when a property with land has no land
// valuation.
std::optional<AnsiString> PriceIndexLine(TKXReview& appraisal, const AnsiString& path);
