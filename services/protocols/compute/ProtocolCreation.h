#pragma once

#include <memory>

class TKXDataObject;
class TKXReview;
struct ProtocolAppraisal;

// Whether a protocol may be made for the appraisal: for an appraisal ("Druh odhadu" 0 or 1) the
// costs, the land prices (not for a unit) and the future value must be filled, or the user
// agrees to go on without them ("Upozornění"). A standalone protocol is never checked.
bool ProtocolCompletenessCheck(TKXDataObject& root);
// The same after the appraisal's derived report values are brought up to date.
bool ProtocolCompletenessCheck(TKXReview& review);

// A new protocol record ("DC_PROTOKOLY_ITEM") for the protocol list: a copy of the source
// record when one is given, else filled from the appraisal. Null when the user declined at the
// completeness check.
std::unique_ptr<TKXDataObject> CreateProtocolRecord(const ProtocolAppraisal& appraisal, TKXDataObject* source);
std::unique_ptr<TKXDataObject> CreateProtocolRecord(TKXReview& review, TKXDataObject* source);
