#pragma once

#include "core/text/KXString.h"

// Paths as text (code page 1250). Both "\" and "/" separate folders on input, since paths
// kept in appraisals and data files may carry either; a separator these functions add is
// "/". The parts they return keep the separators the path had. There are no drive letters:
// "C:b.txt" is a plain name. None of them touches the disk.
//
// The C-string forms take a null path as the empty text, except where noted.

// The path up to and including its last separator; "./" when it has none. A null path gives
// the empty text, and the out form then leaves its output unchanged.
TKXString GetDir(const char* path);
TKXString GetDir(const TKXString& path);
void GetDir(const char* path, TKXString& dir);
void GetDir(const TKXString& path, TKXString& dir);

// The text after the last separator; the whole path when it has none. A null path gives the
// empty text, and the out form then leaves its output unchanged.
TKXString GetName(const char* path);
TKXString GetName(const TKXString& path);
void GetName(const char* path, TKXString& name);
void GetName(const TKXString& path, TKXString& name);

// Appends "/" when the path is empty or does not end with a separator.
TKXString& AddBackslash(TKXString& path);
// Removes one trailing separator.
TKXString& RemoveBackslash(TKXString& path);
char* RemoveBackslash(char* path);

// The path without the leading folders it shares with the base: the characters are compared
// from the start, case-sensitively ("\" and "/" counting as equal), and the result starts
// after the last separator of the path that follows a run of equal characters. So the bases
// "/data" and "/data/" both turn "/data/Odhady/x.pos" into "Odhady/x.pos", and "/da" turns
// "/da/x" into "x". The whole path comes back when only the root is shared.
TKXString TrimDir(const char* path, const char* base);
TKXString TrimDir(const TKXString& path, const TKXString& base);

// The extension functions look for the last "." of the name part, after the last separator:
// a dot in a folder name (common on Linux: ~/.local) never makes an extension.
// The text after that dot, without it; empty when the name has no dot.
TKXString GetExtension(const char* name);
TKXString GetExtension(const TKXString& name);
// The text before that dot; the whole text when the name has none.
TKXString TrimExtension(const char* name);
TKXString TrimExtension(const TKXString& name);
// TrimExtension followed by the new extension as given (with its dot: ".rtf").
TKXString ReplaceExtension(const char* name, const char* extension);
TKXString ReplaceExtension(const TKXString& name, const char* extension);

// Every \ / | * ? : < > and " replaced by "-", all other characters kept.
TKXString CorrectFileName(const char* name);
TKXString CorrectFileName(const TKXString& name);
