#pragma once

struct AppraisalExportContext;

// The position (target "Poloha": the coordinates as texts with a point, the address point) and
// the risks (target "Rizika": the four risk lists with their classification, the rating, the
// energy risk of the ČSOB group, the four comments and, for the HS group, the climate risks once
// loaded, normalised in the export only).
void ExportLocationAndRisks(const AppraisalExportContext& context);
