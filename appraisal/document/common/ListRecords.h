#pragma once

class TKXDataObject;

// Appends a new record of the list item's element class, with its class's defaults, to the
// list item named by the path and returns it; the list owns it. Null when the path names no
// List with an element class.
TKXDataObject* AppendListRecord(TKXDataObject* owner, const char* list);
