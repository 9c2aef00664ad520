#pragma once

#include "core/export/XSDElement.h"

// The sub-trees of the mortgage bank's filing document that the appraisal writer puts together,
// each an array of its element records closed by the end record. Their limits and books exist
// once InitHbExportModule has run.

// od:Osoby, the persons of the title deeds.
const XSD::Element* HbPersonsXsd();
// od:Pozemky and od:PravaStavby, the parcels and building rights.
const XSD::Element* HbParcelsXsd();
// od:Budovy, the buildings with their units.
const XSD::Element* HbBuildingsXsd();
// od:Jednotky, the units of a building.
const XSD::Element* HbUnitsXsd();
// od:KontaktniEmaily, the contact e-mails (records of DC_XHBEmail in "Emaily").
const XSD::Element* HbEmailsXsd();
// od:RizikaOdhadu, the risk rows (records of DC_XHBRizikaOdhadu in "Rizika").
const XSD::Element* HbRiskRowsXsd();
// od:Prilohy, the attachments with their sheets and files ("Prilohy").
const XSD::Element* HbAttachmentsXsd();
// od:OstatniStavby, the other structures valued with the land ("OstatniStavby").
const XSD::Element* HbOtherStructuresXsd();
// od:ExterniProtokol and od:InterniProtokol, the protocol alternatives of hb:Data over the
// record DC_XMLHBExportProtokol.
const XSD::Element* HbExternalProtocolXsd();
const XSD::Element* HbInternalProtocolXsd();
// od:Rizika and od:Ceny of the appraisal alternatives, over the sub-records "Rizika" and "Ceny";
// the internal appraisal's price group carries a label of its own.
const XSD::Element* HbRisksXsd();
const XSD::Element* HbPricesXsd(bool internal);
// hb:Podani, the root of the filing document of an appraisal or a protocol.
const XSD::Element* HbPodaniXsdRoot();

// The start-up of each sub-tree: its limits, the book file of each code element, the shared
// empty restriction for the rest. Run once, by InitHbExportModule.
void LimitHbPersonTree();
void LimitHbParcelTree();
void LimitHbBuildingTree();
void LimitHbUnitTree();
void LimitHbListTrees();
void LimitHbOtherStructureTree();
void LimitHbProtocolTree();
void LimitHbRisksPricesTree();
// After every other sub-tree, whose rows the root's groups take over.
void LimitHbPodaniTree();
// Gives every code element the book loaded for its file, or an empty book.
void BindHbCodeBooks();
