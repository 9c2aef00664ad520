#pragma once

class TKXMethod;
class TKXReview;
struct ProtocolExportContext;

// The first valuation method of the first object of the appraisal's bundle whose section has
// exactly the given code; null without appraisal, without such an object, or when that object
// has no method.
TKXMethod* FindFirstObjectMethod(TKXReview* appraisal, const char* bundle, const char* sectionCode);

// The additional values of the appraisal (reproduction values, wear, states, ratings and the
// unit price of the countable area) into the export object's "ExtendedData"; only 2.0.11 writes
// them. Without a building object the wear has no value, and the building's own figures stay
// empty.
void ExportProtocolExtendedData(const ProtocolExportContext& context);
