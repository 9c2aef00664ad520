#pragma once

struct ProtocolExportContext;

// The head of the protocol XML: the appraiser (name, and the number the methodology's bank
// knows), the subject with its text, the numbers, the protocol's kind and type and its dates;
// then the client from the title page and the contractor from the program options.
void ExportProtocolHeaderAndParties(const ProtocolExportContext& context);
