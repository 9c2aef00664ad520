#pragma once

#include <functional>

class QPagedPaintDevice;
struct TReportText;
struct TWPPrintParameters;

// Prints copies 1 to copies of a report, each as a job of its own on the device the caller
// gives for it (null stops), with PrintCopyText set to the copy's number before the job so
// that the field "VYHOTOVENI" shows it; no copies print nothing. Answers the jobs printed.
int PrintCopies(const TReportText& report, const TWPPrintParameters& parameters, int copies,
                const std::function<QPagedPaintDevice*(int copy)>& deviceForCopy);
