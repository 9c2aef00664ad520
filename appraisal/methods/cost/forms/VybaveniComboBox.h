#pragma once

#include <cstdint>

class QWidget;

// Adds to a combo box the equipment catalogue's items offered for a construction element in
// a building-type row under a valuation decree, each with its standard's icon; a control that
// is not a combo box is left alone.
void FillVybaveniComboBox(QWidget* control, std::uint32_t decreeCode, std::uint8_t categoryCode, std::uint8_t element,
                          std::uint16_t row);
