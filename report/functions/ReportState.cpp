/*
 * Holds one flag for the whole program: whether the report is printing the future state. The
 * switches set it and return null, so nothing is pushed; the conditions and names read it when
 * called, so a switch affects only later look-ups.
 */
#include "report/functions/ReportState.h"

namespace {

bool reportFuture = false;

}  // namespace

void ResetReportState() { reportFuture = false; }

TKXDataObject* ResetPlugins(TDataStack&) {
  reportFuture = false;
  return nullptr;
}

TKXDataObject* SetPresent(TDataStack&) {
  reportFuture = false;
  return nullptr;
}

TKXDataObject* SetFuture(TDataStack&) {
  reportFuture = true;
  return nullptr;
}

bool IsPresent(const char*, TDataStack&, const char*) { return !reportFuture; }

bool IsFuture(const char*, TDataStack&, const char*) { return reportFuture; }

const char* ReportObjectsName() { return reportFuture ? "ObjectsF" : "Objects"; }

const char* ReportUnitOverviewName() { return reportFuture ? "Prehled jednotek BS" : "Prehled jednotek"; }
