#pragma once

#include "services/banks/legacy/LegacyMethodologyTable.h"

// The method-descriptor, variant and section maps of the eight sets of older methodologies,
// each ended by its end pair.
extern const LegacyNamePair kSpMethodMap[];
extern const LegacyNamePair kHbMethodMap[];
extern const LegacyNamePair kMbMethodMap[];
extern const LegacyNamePair kBhMethodMap[];
extern const LegacyNamePair kCkMethodMap[];
extern const LegacyNamePair kRfMethodMap[];
extern const LegacyNamePair kBwMethodMap[];
extern const LegacyNamePair kGvMethodMap[];

extern const LegacyNamePair kSpVariantMap[];
extern const LegacyNamePair kHbVariantMap[];
extern const LegacyNamePair kMbVariantMap[];
extern const LegacyNamePair kBhVariantMap[];
extern const LegacyNamePair kCkVariantMap[];
extern const LegacyNamePair kRfVariantMap[];
extern const LegacyNamePair kBwVariantMap[];
extern const LegacyNamePair kGvVariantMap[];

extern const LegacyNamePair kSpSectionMap[];
extern const LegacyNamePair kHbSectionMap[];
extern const LegacyNamePair kMbSectionMap[];
extern const LegacyNamePair kBhSectionMap[];
extern const LegacyNamePair kCkSectionMap[];
extern const LegacyNamePair kRfSectionMap[];
extern const LegacyNamePair kBwSectionMap[];
// The general methodologies' sections: 21 named rows, then the rows of every decree number,
// made on the first call.
const LegacyNamePair* GvSectionMap();
