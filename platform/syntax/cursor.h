#pragma once
// A parse position over a token stream. Node parsers read through it; every
// read that fails gives a SyntaxError at the token met.
//
// Where errors point:
// - at the next token's span when there is one;
// - at the end of a group (the cursor made by `enter_group`), at the group's
//   span; at the end of the top-level input, at the end span the cursor was
//   made with (the call site unless given).
// At the end, `error()` puts "unexpected end of input, " before its message,
// as it does for a missing keyword, identifier, expression, literal or group.
// `expect_op` never does: "expected `;`" reads the same at the end.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/syntax/parse_result.h"
#include "platform/syntax/separated_list.h"
#include "platform/syntax/token_slice.h"
#include "platform/tokens/token.h"

namespace vakto {

// Nesting bound: deeper input fails with a SyntaxError rather than running the
// host thread out of stack. Real code stays far below it.
inline constexpr int kMaxNesting = 256;

// One punctuation token of one to three characters: `;`, `::`, `->`, `..=`.
struct OpToken {
  std::array<Punct, 3> chars{};
  uint8_t size = 0;

  std::string text() const;
  Span span() const;  // first character's span joined with the last one's
  void to_tokens(TokenStream& out) const;
};

struct GroupCursor;

class ParseCursor {
 public:
  // A cursor over a whole input, whose trees it copies into the arena so that
  // nodes can point at them; errors at its end point at `end_span` (the call
  // site unless given).
  explicit ParseCursor(const TokenStream& stream);
  ParseCursor(const TokenStream& stream, Span end_span);
  // A cursor over trees that stay where they are while it and what it parses
  // are used, such as a group's contents.
  ParseCursor(TokenView stream, Span end_span) : stream_(stream), end_span_(end_span) {}

  // --- position -----------------------------------------------------------
  bool at_end() const { return pos_ >= stream_.size(); }
  size_t remaining() const { return at_end() ? 0 : stream_.size() - pos_; }
  // The tree `n` places ahead, or null past the end.
  const TokenTree* peek(size_t n = 0) const { return pos_ + n < stream_.size() ? &stream_[pos_ + n] : nullptr; }
  // Reads one tree; null at the end.
  const TokenTree* next() { return at_end() ? nullptr : &stream_[pos_++]; }
  // The span of the next tree, or the end span at the end.
  Span next_span() const;
  Span end_span() const { return end_span_; }

  // --- tests that read nothing -------------------------------------------
  // `op` at tree offset `n` as one whole operator: each character a punct, all
  // but the last joint, and the last not joint with a character that makes a
  // longer operator with it. So `:` is not the first half of `::`, `=` not of
  // `==` or `=>`, `..` not of `..=`; `:` before `'a` or `-` is still a `:`.
  bool peek_op(std::string_view op, size_t n = 0) const;
  // The punct `ch` at offset `n`, also where it starts a longer operator: for
  // the places the grammar splits one, as `>>` closing two generic argument
  // lists, `>=` after one, or `&&` starting a reference to a reference.
  bool peek_punct(char ch, size_t n = 0) const;
  // An identifier spelled exactly `word`, not raw.
  bool peek_keyword(std::string_view word, size_t n = 0) const;
  bool peek_ident(size_t n = 0) const;
  // An identifier that `parse_name` accepts.
  bool peek_name(size_t n = 0) const;
  bool peek_group(Delimiter delimiter, size_t n = 0) const;
  // `'` joint with an identifier.
  bool peek_lifetime(size_t n = 0) const;
  // A literal token, or `true` / `false`.
  bool peek_literal(size_t n = 0) const;

  // --- reads --------------------------------------------------------------
  std::optional<OpToken> eat_op(std::string_view op);
  // "expected `op`", never with the end-of-input prefix.
  ParseResult<OpToken> expect_op(std::string_view op);
  // One punct `ch`, split off a longer operator when it starts one.
  std::optional<Punct> eat_punct(char ch);
  // "expected `ch`", never with the end-of-input prefix.
  ParseResult<Punct> expect_punct(char ch);
  std::optional<Ident> eat_keyword(std::string_view word);
  // A keyword of the host language or one a macro defines for itself:
  // "expected `word`".
  ParseResult<Ident> expect_keyword(std::string_view word);
  // A name: any identifier (raw ones too) but `_` and the reserved words;
  // "expected identifier".
  ParseResult<Ident> parse_name();
  // Any identifier, reserved words and `_` included; "expected identifier".
  ParseResult<Ident> parse_any_ident();
  // Enters a group of that delimiter: "expected parentheses", "expected curly
  // braces" or "expected square brackets".
  ParseResult<GroupCursor> enter_group(Delimiter delimiter);
  std::optional<GroupCursor> eat_group(Delimiter delimiter);

  // Reads one node of type T through `T::parse(cursor)`.
  template <class T>
  ParseResult<T> parse() {
    return T::parse(*this);
  }

  // Reads `element`s up to the end of the cursor, separated by `separator`,
  // a trailing one allowed; a missing separator is "expected `,`".
  template <class T, class ElementParser>
  ParseResult<SeparatedList<T>> parse_terminated(ElementParser&& element, char separator);

  // Reads `element`s while `starts(cursor)` holds, separated by `separator`;
  // ends after an element with none, so the list may be empty and may end
  // with a separator (bounds joined by `+`, generic parameters).
  template <class T, class Starts, class ElementParser>
  ParseResult<SeparatedList<T>> parse_separated_while(Starts&& starts, ElementParser&& element, char separator);

  // --- errors -------------------------------------------------------------
  // `message` at the next token; at the end, "unexpected end of input, "
  // followed by `message`, at the end span.
  SyntaxError error(std::string message) const;
  // `message` at the next token or the end span, never prefixed.
  SyntaxError punct_error(std::string message) const;
  // Fails with "unexpected token" when a tree is left.
  ParseStatus expect_end() const;

  // --- slices -------------------------------------------------------------
  // Marks the current place; `slice_since` gives the trees read after it.
  uint32_t mark() const { return pos_; }
  TokenSlice slice_since(uint32_t mark) const;
  TokenView stream() const { return stream_; }

  // --- nesting ------------------------------------------------------------
  // Held by each recursive node parser while it runs; cursors made by
  // `enter_group` start at their parent's depth.
  class [[nodiscard]] NestingGuard {
   public:
    explicit NestingGuard(ParseCursor& cursor) : cursor_(&cursor) {}
    NestingGuard(NestingGuard&& other) noexcept : cursor_(other.cursor_) { other.cursor_ = nullptr; }
    NestingGuard& operator=(NestingGuard&&) = delete;
    ~NestingGuard() {
      if (cursor_) --cursor_->depth_;
    }

   private:
    ParseCursor* cursor_;
  };
  // One level deeper; past `kMaxNesting` levels the SyntaxError
  // "input nested too deeply (more than 256 levels)" at the next token.
  ParseResult<NestingGuard> nest();
  int depth() const { return depth_; }

 private:
  TokenView stream_;
  uint32_t pos_ = 0;
  int depth_ = 0;
  Span end_span_;
};

struct GroupCursor {
  Group group;
  ParseCursor inner;
};

// True for `_` and the words that a name may not be.
bool is_reserved_word(std::string_view text);

template <class T, class ElementParser>
ParseResult<SeparatedList<T>> ParseCursor::parse_terminated(ElementParser&& element, char separator) {
  SeparatedList<T> list;
  const char op[2] = {separator, 0};
  // Room for an element after each separator, so that elements are not
  // moved as the list grows; a separator nested in generic arguments only
  // makes the room larger.
  size_t separators = 0;
  for (size_t i = pos_; i < stream_.size(); ++i) separators += stream_[i].is_punct(separator);
  list.reserve(separators + 1);
  while (!at_end()) {
    PARSE_TRY(T item, element(*this));
    list.push(std::move(item));
    if (at_end()) break;
    PARSE_TRY(OpToken sep, expect_op(op));
    list.push_separator(sep.chars[0]);
  }
  return list;
}

template <class T, class Starts, class ElementParser>
ParseResult<SeparatedList<T>> ParseCursor::parse_separated_while(Starts&& starts, ElementParser&& element,
                                                                 char separator) {
  SeparatedList<T> list;
  const char op[2] = {separator, 0};
  while (starts(std::as_const(*this))) {
    PARSE_TRY(T item, element(*this));
    list.push(std::move(item));
    auto sep = eat_op(op);
    if (!sep) break;
    list.push_separator(sep->chars[0]);
  }
  return list;
}

// Parses the whole of `stream` as one T; a tree left over is "unexpected token".
template <class T>
ParseResult<T> parse_all(const TokenStream& stream) {
  ParseCursor cursor(stream);
  PARSE_TRY(T node, T::parse(cursor));
  PARSE_CHECK(cursor.expect_end());
  return node;
}

// The same with a parse function, for grammars that are no node type.
template <class Parser>
auto parse_all_with(const TokenStream& stream, Parser&& parser) -> decltype(parser(std::declval<ParseCursor&>())) {
  ParseCursor cursor(stream);
  auto result = parser(cursor);
  if (!result) return result;
  PARSE_CHECK(cursor.expect_end());
  return result;
}

}  // namespace vakto
