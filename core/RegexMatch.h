#pragma once

// True when the whole text matches the pattern: Perl syntax, case-sensitive, bytes compared
// by their code (code page 1250 texts as they are), character classes of the "C" locale
// whatever the user's locale. A group with the quantifier {0} matches nothing, which lets
// patterns carry comments; comment groups "(?#...)" are refused. A null pattern or text counts
// as empty. A pattern that does not compile, or a match too complex to finish, answers false.
bool RegexMatch(const char* pattern, const char* text);
