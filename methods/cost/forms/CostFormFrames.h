#pragma once

// The cost forms' start-up: installs the makers of the valuation frames this library holds
// (the ČKOM yield frame).
void InstallCostFormFrames();
