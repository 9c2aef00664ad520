#pragma once

class TKXConsistList;
class TKXDataObject;
class TKXReview;

// What an inspection protocol of the mortgage bank's group needs before it is sent: the
// appraisal number in its form, the appraiser's personal number in the options, the order
// identifier (methodology 21), the client number (any but 25), both dates in their order and a
// usual price that is not negative. Adds errors only; the result is always 0.
int CheckHbProtocol(TKXReview& appraisal, TKXDataObject& protocol, TKXConsistList& list);
