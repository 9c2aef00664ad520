#pragma once

class TCustomImageList;

// The pictures of the editors' context menu at the indexes its items name: 3 add to the
// dictionary, 4 skip, 5 spell check, 6 cut, 7 copy, 8 paste, 9 restore the default text.
TCustomImageList& EditorMenuImages();
