#pragma once

struct SelItem;

// The bank methodologies that the title page offers for "Titulni strana.Metodika", grouped by
// bank (kSelItemGroupStart opens a group with its caption, kSelItemGroupEnd closes it,
// kSelItemEnd ends the list). Code 42 stands in two groups. Every entry has no image.
const SelItem* MethodologyChoiceItems();

// The same list, in which the banks whose methodology takes no inspection protocols (the first
// flag of MethodologyProtocolInfo for the block's group code is clear) are shown but cannot be
// chosen: their entries and group markers carry the image index 0xFFFE. Built on the first
// call and kept for the run.
const SelItem* MethodologyChoiceItemsFiltered();
