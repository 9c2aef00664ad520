#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <functional>
#include <vector>

class TKXDataObject;

// The kind (RiskDefinitionKind) and texts of the risk question of a group for the appraisal;
// the export asks ListRiskDefinitions, tests give their own questions.
using ZaziRiskDefinitions =
    std::function<std::uint8_t(std::uint8_t group, std::uint8_t question, std::vector<TKXString>& texts)>;

// The name of the risk row that an answer of a question of that kind makes; false when the
// answer makes no row. A multiple choice (kind 3) joins the texts of the bits set, in order,
// by ";".
bool ZaziRiskName(std::uint8_t kind, std::uint8_t answer, const std::vector<TKXString>& texts, TKXString& name);

// "Id" of a row: sixteen a group, the question counted modulo 16.
std::uint16_t ZaziRiskId(std::uint8_t group, std::uint8_t question);

// The risk bit set "Rizika" of the appraisal's risks record ("Rizika" of the root).
std::uint32_t ZaziRiskBits(TKXDataObject& risks);

// Appends the rows of the four groups' answers to the export record's lists "Rizika Pravo",
// "Rizika Misto", "Rizika Bremena" and "Rizika Stav" and returns the risk bit set. Without
// definitions the appraisal's own (ListRiskDefinitions of the root) are asked.
std::uint32_t FillZaziRisks(TKXDataObject& root, TKXDataObject& record, TKXDataObject& risks,
                            const ZaziRiskDefinitions& definitions = {});
