// Expressions as users type them and as records carry them with their attached block: the
// text is evaluated, the stream form read, and the form the expression writes reads back to
// itself.
#include "FuzzInput.h"

#include "core/numbers/KXExpression.h"
#include "platform/rtl/files/Stream.h"

namespace expressionfuzz {

void Evaluate(const TKXExpression& expression) {
  expression.Evaluate();
  expression.IsTrueExpression();
}

AnsiString Written(const TKXExpression& expression) {
  TMemoryStream stream;
  expression.Write(&stream);
  return stream.Bytes();
}

void ReadStored(std::string_view bytes) {
  TMemoryStream stream;
  Fill(stream, bytes);
  TKXExpression expression;
  try {
    expression.Read(&stream);
  } catch (const Exception&) {
    return;
  }
  Evaluate(expression);
  const AnsiString written = Written(expression);
  Fill(stream, written);
  TKXExpression reread;
  reread.Read(&stream);
  if (Written(reread) != written) Broken("the written expression read back differently");
}

TAXARO_FUZZ_ENTRY(expression) {
  std::string_view bytes = BytesOf(data, size);
  if ((TakeSelector(bytes) & 1) != 0)
    ReadStored(bytes);
  else
    Evaluate(TKXExpression(AnsiString(bytes)));
  return 0;
}

}  // namespace expressionfuzz
