#pragma once

// What a command that works on the active document answers when no document window is open,
// rather than doing nothing the user could see.
extern const char* const kNoDocumentToSaveText;
extern const char* const kNoAppraisalForCommandText;
