#pragma once

// True when the whole text matches the pattern: Perl syntax, case-sensitive, bytes compared
// by their code (code page 1250 texts as they are), character classes of the "C" locale
// whatever the user's locale. A group with the quantifier {0} matches nothing, which lets
// patterns carry comments. A null pattern or text counts as empty. A pattern that does not
// compile, a match too complex to finish, and a pattern with comment groups "(?#...)" or
// recursion ("(?R)", "(?1)", "(?&name)"), which the program does not use, answer false.
bool RegexMatch(const char* pattern, const char* text);
