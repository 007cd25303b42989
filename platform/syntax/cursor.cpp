/*
 * Tests and reads token trees at one position of a stream, moving only when a read succeeds. The
 * `peek_*` tests look ahead and change nothing; the `eat_*` reads run the matching test and then
 * step with `next()`, and the `expect_*` reads turn an empty result into a SyntaxError. Operators
 * arrive as separate puncts, so `peek_op` rebuilds them from spacing and asks the lexer's operator
 * table whether a longer one was meant. Entering a group gives a second cursor that carries the
 * nesting depth on, so the depth bound holds across delimiters.
 */
#include "platform/syntax/cursor.h"

#include <algorithm>

#include "platform/lex/operators.h"
#include "platform/tokens/arena.h"

namespace vakto {
namespace {

// Strict and reserved words of the host language, and `_`.
constexpr std::string_view kReservedWords[] = {
    "Self",   "abstract", "as",   "async",   "await",  "become", "box",   "break", "const",    "continue", "crate",
    "do",     "dyn",      "else", "enum",    "extern", "false",  "final", "fn",    "for",      "if",       "impl",
    "in",     "let",      "loop", "macro",   "match",  "mod",    "move",  "mut",   "override", "priv",     "pub",
    "ref",    "return",   "self", "static",  "struct", "super",  "trait", "true",  "try",      "type",     "typeof",
    "unsafe", "unsized",  "use",  "virtual", "where",  "while",  "yield", "_",
};

// Every name is tested, so the words are looked up by length and first
// character: one bit per (length, character) pair rules out most names at
// once.
constexpr size_t kLongestWord = 8;

// A filter that may say yes wrongly but never no wrongly. For "let" the length is 3 and `l` is
// 108, so the constructor sets bit 44 of `first_chars[3][1]`; "lex" hits the same bit and is
// turned down only by the full search. A word longer than `kLongestWord` would index past the
// table, so that constant must grow with the list.
struct ReservedIndex {
  uint64_t first_chars[kLongestWord + 1][2] = {};  // bit c of the 128 ASCII characters

  constexpr ReservedIndex() {
    for (std::string_view w : kReservedWords) {
      auto c = static_cast<unsigned char>(w[0]);
      first_chars[w.size()][c >> 6] |= uint64_t{1} << (c & 63);
    }
  }
  constexpr bool may_hold(std::string_view text) const {
    if (text.empty() || text.size() > kLongestWord) return false;
    auto c = static_cast<unsigned char>(text[0]);
    // The `c < 128` test comes first because larger bytes, as in UTF-8 names, would index past the
    // two words of the row.
    return c < 128 && (first_chars[text.size()][c >> 6] >> (c & 63) & 1);
  }
};

constexpr ReservedIndex kReservedIndex;

// Whether `op` followed by the character `next` is a longer operator.
bool continues_operator(std::string_view op, char next) {
  // The buffer holds three characters, so a three-character `op` has no room for `next` and counts
  // as complete.
  if (op.size() >= 3) return false;
  char text[3] = {};
  op.copy(text, op.size());
  text[op.size()] = next;
  return operator_length(text, text + op.size() + 1) > op.size();
}

// Null both past the end and for a tree that is no punct, so callers need one check.
const Punct* punct_at(const ParseCursor& c, size_t n) {
  const TokenTree* tree = c.peek(n);
  return tree ? get_if<Punct>(tree) : nullptr;
}

std::string backticked(std::string_view text) {
  std::string out = "expected `";
  out += text;
  out += '`';
  return out;
}

}  // namespace

bool is_reserved_word(std::string_view text) {
  if (!kReservedIndex.may_hold(text)) return false;
  return std::find(std::begin(kReservedWords), std::end(kReservedWords), text) != std::end(kReservedWords);
}

std::string OpToken::text() const {
  std::string out;
  for (uint8_t i = 0; i < size; ++i) out += chars[i].ch;
  return out;
}

Span OpToken::span() const {
  if (size <= 1) return chars[0].span;
  return chars[0].span.join(chars[size - 1].span);
}

void OpToken::to_tokens(TokenStream& out) const {
  for (uint8_t i = 0; i < size; ++i) out.push(chars[i]);
}

ParseCursor::ParseCursor(const TokenStream& stream) : ParseCursor(stream, Span::call_site()) {}

// The copy goes to the arena first, and the view of it to the constructor that keeps views.
ParseCursor::ParseCursor(const TokenStream& stream, Span end_span) : ParseCursor(copy_to_arena(stream), end_span) {}

Span ParseCursor::next_span() const {
  const TokenTree* tree = peek();
  return tree ? span_of(*tree) : end_span_;
}

bool ParseCursor::peek_op(std::string_view op, size_t n) const {
  const Punct* last = nullptr;
  for (size_t i = 0; i < op.size(); ++i) {
    // Checked before the next character is read: `: :` with a space has a first colon that is not
    // joint, so it is not `::`.
    if (last && last->spacing != Spacing::Joint) return false;
    last = punct_at(*this, n + i);
    if (!last || last->ch != op[i]) return false;
  }
  // Still null only for an empty `op`, which matches nothing.
  if (!last) return false;
  if (last->spacing != Spacing::Joint) return true;
  const Punct* after = punct_at(*this, n + op.size());
  // For `>>` in `>>=`, the second `>` is joint and `=` makes a longer operator, so the answer is
  // false. A following tree that is no punct cannot extend the operator.
  return !after || !continues_operator(op, after->ch);
}

bool ParseCursor::peek_punct(char ch, size_t n) const {
  const Punct* p = punct_at(*this, n);
  return p && p->ch == ch;
}

bool ParseCursor::peek_keyword(std::string_view word, size_t n) const {
  const TokenTree* tree = peek(n);
  const Ident* id = tree ? get_if<Ident>(tree) : nullptr;
  return id && id->is(word);
}

bool ParseCursor::peek_ident(size_t n) const {
  const TokenTree* tree = peek(n);
  return tree && holds<Ident>(*tree);
}

bool ParseCursor::peek_name(size_t n) const {
  const TokenTree* tree = peek(n);
  const Ident* id = tree ? get_if<Ident>(tree) : nullptr;
  // A raw identifier skips the word check, so `r#match` is a name while `match` is not.
  return id && (id->raw || !is_reserved_word(id->text()));
}

bool ParseCursor::peek_group(Delimiter delimiter, size_t n) const {
  const TokenTree* tree = peek(n);
  const Group* g = tree ? get_if<Group>(tree) : nullptr;
  return g && g->delimiter == delimiter;
}

bool ParseCursor::peek_lifetime(size_t n) const {
  const TokenTree* tree = peek(n);
  const Punct* p = tree ? get_if<Punct>(tree) : nullptr;
  return p && p->ch == '\'' && p->spacing == Spacing::Joint && peek_ident(n + 1);
}

bool ParseCursor::peek_literal(size_t n) const {
  const TokenTree* tree = peek(n);
  if (!tree) return false;
  if (holds<Literal>(*tree)) return true;
  // The two booleans come as identifiers, not as Literal trees.
  return peek_keyword("true", n) || peek_keyword("false", n);
}

std::optional<OpToken> ParseCursor::eat_op(std::string_view op) {
  // `OpToken` has three slots. Once `peek_op` holds, the next `op.size()` trees are known to be
  // puncts, so the unchecked reads below cannot meet null.
  if (op.size() > 3 || !peek_op(op)) return std::nullopt;
  OpToken token;
  for (size_t i = 0; i < op.size(); ++i) token.chars[i] = get<Punct>(*next());
  token.size = static_cast<uint8_t>(op.size());
  return token;
}

ParseResult<OpToken> ParseCursor::expect_op(std::string_view op) {
  if (auto token = eat_op(op)) return *token;
  return punct_error(backticked(op));
}

std::optional<Punct> ParseCursor::eat_punct(char ch) {
  if (!peek_punct(ch)) return std::nullopt;
  // Takes a single tree whatever its spacing. After the first `>` of `>>` is read, the second is
  // left for the enclosing list to close with.
  return get<Punct>(*next());
}

ParseResult<Punct> ParseCursor::expect_punct(char ch) {
  if (auto p = eat_punct(ch)) return *p;
  return punct_error(backticked(std::string_view(&ch, 1)));
}

std::optional<Ident> ParseCursor::eat_keyword(std::string_view word) {
  if (!peek_keyword(word)) return std::nullopt;
  return get<Ident>(*next());
}

ParseResult<Ident> ParseCursor::expect_keyword(std::string_view word) {
  if (auto id = eat_keyword(word)) return *id;
  return error(backticked(word));
}

ParseResult<Ident> ParseCursor::parse_name() {
  if (!peek_name()) return error("expected identifier");
  return get<Ident>(*next());
}

ParseResult<Ident> ParseCursor::parse_any_ident() {
  if (!peek_ident()) return error("expected identifier");
  return get<Ident>(*next());
}

ParseResult<GroupCursor> ParseCursor::enter_group(Delimiter delimiter) {
  if (auto entered = eat_group(delimiter)) return std::move(*entered);
  switch (delimiter) {
    case Delimiter::Parenthesis: return error("expected parentheses");
    case Delimiter::Brace: return error("expected curly braces");
    case Delimiter::Bracket: return error("expected square brackets");
    case Delimiter::None: break;
  }
  return error("expected invisible group");
}

std::optional<GroupCursor> ParseCursor::eat_group(Delimiter delimiter) {
  if (!peek_group(delimiter)) return std::nullopt;
  const Group& group = get<Group>(*next());
  GroupCursor entered{group, ParseCursor(group.inner(), group.span)};
  // Without this the inner cursor would count from zero, and each pair of delimiters would reset
  // the nesting bound.
  entered.inner.depth_ = depth_;
  return entered;
}

SyntaxError ParseCursor::error(std::string message) const {
  if (at_end()) return SyntaxError(end_span_, "unexpected end of input, " + message);
  return SyntaxError(next_span(), std::move(message));
}

SyntaxError ParseCursor::punct_error(std::string message) const { return SyntaxError(next_span(), std::move(message)); }

ParseStatus ParseCursor::expect_end() const {
  if (!at_end()) return SyntaxError(next_span(), "unexpected token");
  return parse_ok();
}

TokenSlice ParseCursor::slice_since(uint32_t mark) const {
  // `mark` must come from this cursor and not lie past `pos_`, since the subtraction is unsigned.
  // With mark 3 and position 7 the slice is the four trees 3 to 6; equal values give an empty one.
  return TokenSlice{stream_.data() + mark, pos_ - mark, nullptr};
}

ParseResult<ParseCursor::NestingGuard> ParseCursor::nest() {
  // Tested before the count goes up, so a failed call leaves the depth as it was and has no guard
  // to undo it. Depth 255 may still become 256; at 256 the call fails.
  if (depth_ >= kMaxNesting) return punct_error("input nested too deeply (more than 256 levels)");
  ++depth_;
  // The guard points at this cursor, which must therefore stay in place until the guard is gone.
  return NestingGuard(*this);
}

}  // namespace vakto
