#pragma once

#include <cstdint>

class TKXDataObject;
struct CoefficientRow;

// Applies a template of coefficient definitions to the market comparison's data
// ("DC_POROVNAVACI_TRH"). Definitions that exist are kept and only relabelled by their
// position, in the definitions and in every comparable. An empty list is filled from the
// template: each comparable loses its coefficients, its total coefficient "KC" becomes 1.0
// and its adjusted unit price "UCena" its unit price "JCena" (when it has one), and then the
// definitions and every comparable get one coefficient of each template row, labelled by its
// position ("F" in factor mode, else "K"). Returns the number of definitions.
std::uint16_t ApplyCoefficientTemplate(TKXDataObject& data, const CoefficientRow* table, bool factorMode);
