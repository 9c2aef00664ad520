#pragma once

struct SelItem;

// The bank methodologies offered for "Titulni strana.Metodika", grouped by bank: a row
// kSelItemGroupStart opens a group and carries its caption, kSelItemGroupEnd closes it, and
// kSelItemEnd ends the table. Code 42 appears under two groups.
const SelItem* MethodologySelItems();
