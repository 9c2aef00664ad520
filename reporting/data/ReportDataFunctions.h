#pragma once

// Fills the report function registry's slots of the report data functions by their template
// names, and declares the records they need beyond the report's own. Called once at start-up,
// after the registry has made its slots.
void InstallReportDataFunctions();
