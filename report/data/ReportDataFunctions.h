#pragma once

// Fills the report function registry's slots of the report data functions by their template
// names. Called once at start-up; the records they push are the registry's and, for the
// credit bank's protocol, those of RegisterCredTitleClasses.
void InstallReportDataFunctions();
