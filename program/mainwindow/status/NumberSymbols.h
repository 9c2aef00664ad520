#pragma once

class TKXDataObject;
class TKXReporter;

// Copies the number signs chosen in the print options (group "Print": "Symbol div", "Symbol
// mul", "Symbol dec", "Symbol tis", "Symbol cur") into a report engine. A value outside the
// choices counts as the first choice.
void ApplyNumberSymbols(TKXReporter& reporter, TKXDataObject& printOptions);
