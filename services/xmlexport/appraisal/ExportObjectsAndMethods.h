#pragma once

struct AppraisalExportContext;

// The units overview of a developer project (types 173 and 174), the valued objects of the
// current state with the land total "VymeraPozemkuCelkem", and for a reconstruction those of
// the future state, each turned into the record of its section's list. False when the export
// must end without a file: in the HS group a used and active unit object has no method.
bool ExportObjectsAndMethods(const AppraisalExportContext& context);
