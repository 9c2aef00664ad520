#pragma once

// The boxes of the picture panel: errors titled "Chyba", warnings and information titled
// "Upozornění".
void ShowImageError(const char* text);
void ShowImageWarning(const char* text);
void ShowImageInformation(const char* text);
