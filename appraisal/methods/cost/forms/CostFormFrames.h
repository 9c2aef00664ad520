#pragma once

// The cost forms' start-up: installs the makers of the valuation frames this library holds
// (the cost-method frame, the simplified cost sheet and the ČKOM yield frame) and the CSV import
// wizards of its rooms, floors and unit-list frames.
void InstallCostFormFrames();
