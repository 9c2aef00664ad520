#pragma once

#include "framework/controls/KXDocumentContext.h"

#include <cstdint>

class QWidget;

// The year of valuation of the control's appraisal, or the current year.
std::uint16_t ValuationYear(QWidget* control);
