#pragma once

#include <cstdint>

struct SelItem;

// The contexts the text-stack dialogs offer, in the order of the editor's groups, as a choice
// table ended by kSelItemEnd.
extern const SelItem TextStackContexts[];

// The row of the context key in TextStackContexts; -1 for a key the table does not hold.
int TextStackContextRow(std::uint32_t context);
// The number of rows before the end marker.
int TextStackContextCount();
