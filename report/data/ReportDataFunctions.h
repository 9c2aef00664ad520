#pragma once

// Fills the report function registry's slots of the report data functions by their template
// names. Called once at start-up; the records they push are the registry's (the banks' own
// records are registered by the banks, whose functions the report takes from their descriptions).
void InstallReportDataFunctions();
