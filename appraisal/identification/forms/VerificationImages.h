#pragma once

class TCustomImageList;

// The pictures of the identification's verify buttons: 0 verified (a green tick), 1 not
// verified (an orange mark). One list for the program's lifetime.
TCustomImageList* VerificationImages();
