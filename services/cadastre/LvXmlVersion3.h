#pragma once

#include "services/cadastre/LvXmlRun.h"

// The extract in the registry's layout 3.0: below the root "obecneUdaje" with the day the data
// hold for and the time the extract was made, then "listyVlastnictvi/listVlastnictvi" with the
// deed's header, its owners "vlastnici" by legal relation, its properties "nemovitosti", the
// rights "jinaPrava" (sections B1, C and D), the titles "nabyvaciTituly" and the soil ratings
// "bonity". The values land in the deed where the layout 1.0 puts them.
namespace lvxml {

// False with the reason in message when the extract holds no deed; nothing is written then.
bool ReadVersion3(TRun& run, Node root, AnsiString& message);

// The identifying elements of a parcel, building, unit or building right into an item or a
// reference record; the items a record lacks are skipped.
void ReadVersion3ParcelIdent(Node node, TKXDataObject& item);
void ReadVersion3BuildingIdent(TRun& run, Node node, TKXDataObject& item);
void ReadVersion3Unit(Node node, TKXDataObject& item);
void ReadVersion3BuildingRight(TRun& run, Node node, TKXDataObject& item);
// A subject "opravnenySubjekt" into an owner record of its kind.
void ReadVersion3Subject(TRun& run, Node subject, TKXDataObject& owner);
// A person a right or a title names, appended to the list of the relation.
TKXDataObject& NewVersion3Person(TRun& run, Node subject, TKXDataObject& relation, const char* list);
// "jinaPrava" (sections B1, C and D) and "nabyvaciTituly" (section E).
void ReadVersion3Rights(TRun& run, Node deed);
void ReadVersion3Titles(TRun& run, Node deed);

}  // namespace lvxml
