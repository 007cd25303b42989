/*
 * Turns a parser error into one sentence by switching on its kind. Some kinds have a fixed
 * sentence, others place the error's argument between quotes. The error's range is not part of the
 * text, so a caller has to show the position itself.
 */
#include "platform/fluent/resource.h"

namespace vakto::fluent {

std::string describe(const ParserError& error) {
  // Adds the opening quote itself, while `after` must bring the closing one; the default is just
  // that quote. The argument goes in as it is, without escaping.
  auto quoted = [&](std::string_view before, std::string_view after = "\"") {
    std::string text(before);
    text += '"';
    text += error.argument;
    text += after;
    return text;
  };
  switch (error.kind) {
    case ErrorKind::ExpectedToken: return quoted("Expected a token starting with ");
    case ErrorKind::ExpectedCharRange: return quoted("Expected one of ");
    case ErrorKind::ExpectedMessageField: return quoted("Expected a message field for ");
    case ErrorKind::ExpectedTermField: return quoted("Expected a term field for ");
    case ErrorKind::ForbiddenCallee: return "Callee is not allowed here";
    case ErrorKind::MissingDefaultVariant: return "The select expression must have a default variant";
    case ErrorKind::MissingValue: return "Expected a value";
    case ErrorKind::MultipleDefaultVariants: return "A select expression can only have one default variant";
    case ErrorKind::MessageReferenceAsSelector: return "Message references can't be used as a selector";
    case ErrorKind::TermReferenceAsSelector: return "Term references can't be used as a selector";
    case ErrorKind::MessageAttributeAsSelector: return "Message attributes can't be used as a selector";
    case ErrorKind::TermAttributeAsPlaceable: return "Term attributes can't be used as a selector";
    case ErrorKind::UnterminatedStringLiteral: return "Unterminated string literal";
    case ErrorKind::PositionalArgumentFollowsNamed: return "Positional arguments must come before named arguments";
    // Passes its own ending, closing quote included: argument `x` gives `The "x" argument appears
    // twice`.
    case ErrorKind::DuplicatedNamedArgument: return quoted("The ", "\" argument appears twice");
    case ErrorKind::UnknownEscapeSequence: return "Unknown escape sequence";
    case ErrorKind::InvalidUnicodeEscapeSequence: return quoted("Invalid unicode escape sequence, ");
    case ErrorKind::UnbalancedClosingBrace: return "Unbalanced closing brace";
    case ErrorKind::ExpectedInlineExpression: return "Expected an inline expression";
    case ErrorKind::ExpectedSimpleExpressionAsSelector: return "Expected a simple expression as selector";
    case ErrorKind::ExpectedLiteral: return "Expected a string or number literal";
    case ErrorKind::NestedTooDeeply:
      // Built from the constant, so the sentence follows the parser's limit if that changes.
      return "Expressions nested too deeply (more than " + std::to_string(kMaxNestingDepth) + " levels)";
  }
  // Reached only when kind holds a value outside the enumerators; the result is then an empty
  // string.
  return {};
}

}  // namespace vakto::fluent
