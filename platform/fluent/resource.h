#pragma once
// A Fluent resource as the macros need it: its entries in source order (with
// message and term identifiers and their attribute identifiers) and the
// syntax errors found on the way. Identifiers and ranges point into the source
// text, which the caller keeps alive while it uses the resource.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vakto::fluent {

// Byte offsets into the source text, end exclusive.
struct ByteRange {
  size_t start = 0;
  size_t end = 0;
  friend bool operator==(ByteRange, ByteRange) = default;
};

// The kinds of syntax error, numbered as their display sentences are listed.
enum class ErrorKind : uint8_t {
  ExpectedToken = 1,     // argument: the character expected ("␤" for a line end)
  ExpectedCharRange,     // argument: the range, such as "a-zA-Z"
  ExpectedMessageField,  // argument: the message identifier
  ExpectedTermField,     // argument: the term identifier, without "-"
  ForbiddenCallee,
  MissingDefaultVariant,
  MissingValue,
  MultipleDefaultVariants,
  MessageReferenceAsSelector,
  TermReferenceAsSelector,
  MessageAttributeAsSelector,
  TermAttributeAsPlaceable,
  UnterminatedStringLiteral,
  PositionalArgumentFollowsNamed,
  DuplicatedNamedArgument,       // argument: the argument name
  UnknownEscapeSequence,         // argument: the character after the backslash
  InvalidUnicodeEscapeSequence,  // argument: the escape as far as it was read
  UnbalancedClosingBrace,
  ExpectedInlineExpression,
  ExpectedSimpleExpressionAsSelector,
  ExpectedLiteral,
  NestedTooDeeply,  // a placeable or argument list opened past kMaxNestingDepth
};

// How deeply placeables and call argument lists may nest, counting each "{"
// and each "(" of a call; select expressions and their variants sit inside
// a placeable. The bound keeps the parser's recursion well within a small
// thread stack.
constexpr int kMaxNestingDepth = 200;

struct ParserError {
  ErrorKind kind;
  std::string argument;  // empty for kinds without one
  ByteRange range;
  friend bool operator==(const ParserError&, const ParserError&) = default;
};

// The sentence that tells a user what went wrong, such as
// `Expected a token starting with "="`.
std::string describe(const ParserError& error);

enum class EntryKind : uint8_t { Message, Term, Comment, GroupComment, ResourceComment, Junk };

struct Entry {
  EntryKind kind;
  // The whole entry: for a message or term from its identifier (or "-") to
  // the end of its last line, without the line break; for a comment its
  // lines without the last line break; for junk all the text that was
  // skipped, line breaks and blank lines included.
  ByteRange range;
  std::string_view id;                       // message or term identifier; a term's without its "-"
  std::vector<std::string_view> attributes;  // attribute identifiers in source order
  bool has_value = false;                    // a message may have only attributes
  std::optional<ByteRange> comment;          // a "#" comment right above a message or term
};

struct Resource {
  std::vector<Entry> entries;
  std::vector<ParserError> errors;  // in source order, one per junk entry
};

// Parses Fluent syntax. Text that does not parse becomes a junk entry with
// one error, and parsing resumes at the next line that can start an entry.
Resource parse_resource(std::string_view source);

}  // namespace vakto::fluent
