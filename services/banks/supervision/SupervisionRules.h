#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <optional>
#include <vector>

class TKXDataObject;
class TKXReview;

// The rules of the BH supervision page "Supervize" without its window: what the page takes over
// from the appraisal, what its choices set, what it shows and what it accepts. "supervision" is
// the appraisal's "SupervizeBH".

// Takes over the location from the title deeds, the supervisor's name, the usual prices, the
// cost, comparison and yield values (kept for purposes 8 and 9, where the supervisor enters
// them; land takes only its land value), the remaining life (unless entered by hand), the share
// of non-residential areas, the budget, the land's area, the report texts and, for a flat, the
// pledge value per square metre.
void RefreshSupervisionFromAppraisal(TKXReview& appraisal, TKXDataObject& supervision);

// The fee of the choice (1: 1750, 2: 2400, 3: 4800 Kč) into "Poplatek"; true when the fee is
// entered by hand (choice 0), which leaves "Poplatek" as it is.
bool ApplySupervisionFee(TKXDataObject& supervision, std::uint32_t choice);
// The recommended load of the choice (0 to 4: 60 to 100 %) into "Doporucene zatizeni".
void ApplySupervisionLoad(TKXDataObject& supervision, std::uint32_t choice);
// "Doba zivotnosti": the remaining life (empty counts 0) after the year.
void ApplySupervisionLifeYear(TKXDataObject& supervision, int currentYear);
// The client and the contract numbers from the title page's orderer.
void TakeSupervisionClientFromOrderer(TKXDataObject& root, TKXDataObject& supervision);

// What the page shows for a purpose of the assessment.
struct SupervisionPurposeView {
  bool appraisalNumberVisible;  // "Odhad:" (purpose 8)
  bool valuesEditable;          // the cost, comparison and yield values (8, 9)
  bool locationVisible;         // "Lokalita - prodejnost:" (1, 2, 5, 8, 9)
};
SupervisionPurposeView SupervisionPurposeLayout(std::uint8_t purpose);

// The refusals of the contract numbers and of the supervision date (code page 1250); nothing
// when the text is accepted.
std::optional<AnsiString> CheckSupervisionContractNumbers(const AnsiString& text);
std::optional<AnsiString> CheckSupervisionDate(const AnsiString& text);

// The contract numbers of the text: split at ",", each trimmed, up to the first empty one.
// Raises Exception naming the first one that is not a whole number, before anything is done
// with the others.
std::vector<std::uint32_t> SupervisionContractNumbers(const AnsiString& text);
