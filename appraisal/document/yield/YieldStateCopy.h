#pragma once

class TKXDataObject;

// Copies the yield data of the other building state (current or future) into a yield method's
// data item by item. The data keeps its own "IsFuture" and its link to the unit overview
// ("Prehled jednotek"): it still belongs to its own state, and the frames, the reproduction
// price and the overview follow that state.
void AssignYieldDataOfOtherState(TKXDataObject& data, TKXDataObject* source);
