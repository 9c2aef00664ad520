#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

class TKXDataObject;
class TKXFraction;

// The texts and the share that describe the appraised building or units in the banks' exports.
//
// The appraisal document sits above the identification, so it hands over what the descriptions
// read of it: its title page ("Typ nemovitosti", "Typ stavby"), its identification (the record
// DC_LISTY_VLASTNICTVI, null for none) and its valued objects of the current ("Objects") and of
// the future state ("ObjectsF"). The future-state objects are read when the building state is a
// separate future state. Of each object the cost-method ones ("SG_OBJEKTY") count, by the data of
// their first method, whose "IdxStavbaLV" names the appraised unit (or building). Only with the
// property group 8 (sets of buildings) does more than the first such object count.

// A valued object as the descriptions read it.
struct TAppraisedObjectView {
  AnsiString sectionCode;
  // The object's own record ("Is used", "Is active"); null reads as neither.
  TKXDataObject* data = nullptr;
  // The data records of its methods in order; a null first method is a missing one.
  std::vector<TKXDataObject*> methods;
};

struct TAppraisedPropertyView {
  TKXDataObject& titlePage;
  TKXDataObject* identification;
  std::vector<TAppraisedObjectView> objects;
  std::vector<TAppraisedObjectView> futureObjects;
};

// The house numbers of the appraised units, each once, and their labels, each joined by ", ";
// the number ("CPAll") of the last appraised unit's building known to the cadastre; and the
// summed share of the appraised units' owners in the common parts, the units' "SPodil 1"/
// "SPodil 2" weighed by the used owners' shares of each unit's deed. Every out value is replaced.
void DescribeAppraisedBuilding(const TAppraisedPropertyView& appraisal, AnsiString& houseNumbers,
                               AnsiString& buildingNumber, AnsiString& units, TKXFraction& share);

// The same texts for the mortgage bank, of every appraised object used and active, and the
// summed share of the used owners of the deed holding the one building all those units stand
// in (0/1 when they stand in several or none). With that one building, sameLv tells whether
// the parcel under it lies on the same title deed as the building; otherwise sameLv stays as
// it was.
void DescribeAppraisedBuildingHb(const TAppraisedPropertyView& appraisal, AnsiString& houseNumbers,
                                 AnsiString& buildingNumber, AnsiString& units, TKXFraction& share, bool& sameLv);

// The house numbers ("CP") of the appraised buildings, joined by ", ".
void AppraisedBuildingNumbers(const TAppraisedPropertyView& appraisal, AnsiString& text);
