#pragma once

struct ProtocolExportContext;

// The export object's copy of the protocol record ("Protokol"), which the sections of the XML
// read, made ready for the XML: a note beside an answered question dropped, the unit's question
// only for a unit, the undecided budget change as no change, negative prices as 0 and the
// purchase price of the recapitulation. The protocol record itself is only read.
void CopyProtocolForExport(const ProtocolExportContext& context);

// The protocol's two photos into the export object ("Foto1", "Foto2"); an absent photo stays
// empty.
void ExportProtocolPhotos(const ProtocolExportContext& context);
