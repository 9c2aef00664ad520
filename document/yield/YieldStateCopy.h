#pragma once

class TKXDataObject;

// Copies the yield data of the other building state (current or future) into a yield method's
// data item by item. The data keeps its own "IsFuture": it still belongs to its own state, and
// the frames and the reproduction price follow that flag.
void AssignYieldDataOfOtherState(TKXDataObject& data, TKXDataObject* source);
