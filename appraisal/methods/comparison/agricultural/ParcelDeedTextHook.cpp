/*
 * Holds the installed title-deed writer in one process-wide pointer; whoever fetches it must test
 * for null before calling it.
 */
#include "appraisal/methods/comparison/agricultural/ParcelDeedTextHook.h"

namespace {

ParcelDeedTextWriter installedParcelDeedTextWriter = nullptr;

}  // namespace

void InstallParcelDeedTextWriter(ParcelDeedTextWriter writer) { installedParcelDeedTextWriter = writer; }

ParcelDeedTextWriter InstalledParcelDeedTextWriter() { return installedParcelDeedTextWriter; }
