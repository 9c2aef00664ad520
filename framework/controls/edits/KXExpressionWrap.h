#pragma once

#include <QString>

#include <vector>

class QFont;

// Where a long arithmetic expression may wrap: right after an operator (+ - * /) that is not
// followed by another operator and does not itself follow one, so that a sign after an
// operator ("*-") always stays with it.

// The start of the word left of position p: k + 1 for the first operator at k (from p - 1 down
// to 1) whose nearest non-blank character before it is no operator; p when there is none.
int ExpressionWordLeft(const QString& text, int p);
// The start of the word right of position p: k + 1 for the first operator at k (from p + 1 up
// to the length - 2) whose next character is no operator; p when there is none.
int ExpressionWordRight(const QString& text, int p);
// Whether a line may end after the character at k.
bool ExpressionBreaksAfter(const QString& text, int k);

// The invisible break opportunity, a zero-width space, that the shown expression carries.
constexpr QChar kExpressionBreak(0x200B);

// The text with an invisible break opportunity after every operator where a line may end, and
// back.
QString WithExpressionBreaks(const QString& text);
QString WithoutExpressionBreaks(const QString& text);

// The lines of the text as drawn in the font, word-wrapped into the width; in the expression
// mode the text (with its break opportunities) wraps only after operators, or anywhere when a
// part does not fit.
std::vector<QString> WrappedLines(const QString& text, const QFont& font, int width, bool expression);
