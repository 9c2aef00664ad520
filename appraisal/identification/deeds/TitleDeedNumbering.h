#pragma once

#include <cstdint>

class TKXConsistList;
class TKXDataObject;
class TKXList;

// Numbers of title deeds ("Id", counted by the identification's "Last LV Index") and of the
// items on them ("Index", counted by "Last LV ID"). A number handed out is never handed out
// again, even when its deed or item is discarded.

// Advances "Last LV Index" by one and answers the new value: the "Id" of a new title deed.
std::uint32_t TakeNextLvId(TKXDataObject& identification);
// Advances "Last LV ID" by one and answers the new value: the "Index" of a new item.
std::uint32_t TakeNextLvItemIndex(TKXDataObject& identification);

// Gives the deed the number; the items on it that named its former number ("IdxLV") follow.
void SetLvId(TKXDataObject& deed, std::uint32_t id);

// True when no "Id" repeats among the deeds of the list that are in use under the
// identification's "LV mode"; otherwise false after one error per repeated occurrence. The
// deeds are left as they are.
bool CheckDuplicateLvIds(TKXDataObject& identification, TKXList* deeds, TKXConsistList& consistList);

// Numbers the deeds of the list that are in use 1, 2, ... in list order and makes the count the
// identification's "Last LV Index". Deeds not in use keep their numbers. The items on a renumbered
// deed, and the unregistered properties kept beside the deeds, keep naming the same deed
// ("IdxLV").
void RenumberLvIds(TKXDataObject& identification, TKXList* deeds);
