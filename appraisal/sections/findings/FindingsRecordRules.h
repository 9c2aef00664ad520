#pragma once

#include "appraisal/document/common/EnergyCertificateFigures.h"

#include <cstdint>

class TKXDataObject;

// What the user's changes in the findings section write into the findings record ("Nalez").

// The items of a reconstruction panel: the standard and the group 2 panel share theirs, the
// unit panel has its own.
struct TReconstructionItems {
  const char* bits;
  const char* totalYear;
  const char* partialYear;
};
inline constexpr TReconstructionItems kBuildingReconstruction{"Rekonstrukce", "Rok celkove rekonstrukce",
                                                              "Rok dilci rekonstrukce"};
inline constexpr TReconstructionItems kUnitReconstruction{"Rekonstrukce J", "Rok celkove rekonstrukce J",
                                                          "Rok dilci rekonstrukce J"};

// Bit 0 "celková", bit 1 "dílčí"; the part boxes follow.
inline constexpr std::uint32_t kTotalReconstructionBit = 1;
inline constexpr std::uint32_t kPartialReconstructionBit = 2;

// The user checked "celková": it alone stays checked.
void CheckTotalReconstruction(TKXDataObject& findings, const TReconstructionItems& items);
// The user checked "dílčí": it alone stays checked and the total year goes.
void CheckPartialReconstruction(TKXDataObject& findings, const TReconstructionItems& items);
// After the user's change of either box: the year of a box that is not checked goes.
void EmptyUnusedReconstructionYears(TKXDataObject& findings, const TReconstructionItems& items);
// Whether a part's row of the group 2 panel shows: its box and "dílčí" are checked.
bool Group2PartRowShown(std::uint32_t bits, int partBit);

// The assessment of the energy demand after the user chose the certificate's category: 4
// "zohledněna v TH/OC dle PENB" for a category A to G, else 1 "zohledněna v TH/OC".
std::uint32_t EnergyDemandForCertificate(std::int8_t category);

// The EU taxonomy criterion 4 ("není") has no year.
inline constexpr std::uint32_t kNoTaxonomyCriterion = 4;
void TaxonomyCriterionChanged(TKXDataObject& findings, std::uint32_t criterion);

// The lease block: the evaluation shows for a lease (value above 1), the comment for any answer.
bool LeaseEvaluationShown(std::uint8_t lease);
bool LeaseCommentShown(std::uint8_t lease);

// What a user's change of the access kinds does about the recapitulation's access condition
// (kind 0), under the methodology's suitability mode (3 and 4 keep conditions on a sheet).
enum class TAccessConditionStep : std::uint8_t { none, offer, remove };
// Every such change offers the condition again, also while one is on the card.
TAccessConditionStep AccessConditionStep(std::uint8_t suitabilityMode, std::uint32_t accessKinds);
