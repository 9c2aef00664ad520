#pragma once

class TKXConsistList;
class TKXDataObject;
class TKXReview;

// What a BH protocol needs before it is sent: the contract number, unless the user is the
// bank's own appraiser ("BH.IsInterni").
void CheckBhProtocol(TKXReview& appraisal, TKXDataObject& protocol, TKXConsistList& list);
