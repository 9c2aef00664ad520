#pragma once

#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"

#include <span>

// The energy certificate group (od:EnergetickyPrukaz) that buildings and units share.
extern XSD::Element hbEnergyCertificate[8];
// The floor-area rows (od:PodlahovaPlocha, without a wrapper of their own) that family houses
// and units share.
extern XSD::Element hbFloorAreaRows[2];
// The unit list (od:Jednotky) of a building, and the parcel reference (an empty od:Pozemek)
// of building rights, buildings and other structures.
extern XSD::Element hbUnits[2];
extern XSD::Element hbParcelReference[2];
// One contact e-mail (od:Email) of the lists of the appraisal and of the protocol.
extern XSD::Element hbContactEmail[2];

// One risk row (od:Riziko) of the list od:RizikaOdhadu.
extern XSD::Element hbRiskRow[2];

// The identification of a building of the title deeds by "IsPomocnaIdent": 0 the auxiliary
// identification (od:PomocIdentBudova), 1 the cadastral one (od:KatUdaje); buildings and the
// other structures of the building kind share it.
extern const XSD::ElementArrayDefs hbBuildingIdentifications[3];
// The cadastral data of a building (od:KatUdaje), which the units of the other structures name
// their building by too.
extern XSD::Element hbBuildingByCadastre[2];
// A unit of the title deeds by its numbers (od:Cislo) or an auxiliary identification, and its
// shares in the building and the parcel: units and the units of other structures share them.
extern const XSD::ElementArrayDefs hbUnitIdentifications[3];
extern XSD::Element hbUnitBuildingShare[3];
extern XSD::Element hbUnitLandShare[3];

// Run once by InitHbExportModule, like the sub-trees' own start-ups.
void LimitHbSharedTree();
