#pragma once

struct AppraisalExportContext;

// The findings of the appraisal XML export (target "Nalez") from the appraisal's "Nalez": the
// descriptions, the location, use and utility choices as the XML codes them, the energy
// certificate as the methodology's bank wants it, the storeys and units of a unit, the house's
// and the flat's completion, state and reconstruction, the access and its parcels. The
// appraisal itself is not changed.
void ExportFindings(const AppraisalExportContext& context);
