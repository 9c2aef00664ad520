#pragma once

struct SelItem;

// The bank methodologies that the title page offers for "Titulni strana.Metodika": the
// registered banks' entries that have a name in the offer, under that name, grouped as in
// MethodologySelItems (kSelItemGroupStart opens a group with its caption, kSelItemGroupEnd
// closes it, kSelItemEnd ends the list). Every entry has no image.
const SelItem* MethodologyChoiceItems();

// The same list, in which the banks whose methodology takes no inspection protocols (GroupTakesProtocols
// false for the group of the bank whose entry opens the block) are shown
// but cannot be chosen: their entries and group markers carry the image index 0xFFFE. Both
// lists are built again after a bank is registered.
const SelItem* MethodologyChoiceItemsFiltered();
