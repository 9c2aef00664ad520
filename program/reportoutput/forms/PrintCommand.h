#pragma once

class QPrinter;
class QWidget;
struct TReportText;

// Prints a report as the print command does: the print dialog over the run's print settings
// record, then, on "Tisk", the chosen pages in the chosen number of copies, each copy a job of
// its own. "Možnosti" opens the printer's own dialog for the printer. Answers the jobs
// printed (0 when the dialog was cancelled or, told to the user, no printer is set up).
int PrintReportThroughDialog(const TReportText& report, QPrinter& printer, QWidget* parent);
