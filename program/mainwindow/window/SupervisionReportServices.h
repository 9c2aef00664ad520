#pragma once

// The BH supervision page's report through the main window's report engine and output: the
// template "Supervize BH" under the print options' profile and number symbols, its A4 PDF and
// its text document with the page options' margins, headers and footers.
void InstallSupervisionReportServices();
