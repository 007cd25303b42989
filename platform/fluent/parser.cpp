// A recursive-descent parser over the bytes of a Fluent resource. It checks the
// whole syntax but keeps only what the macros use: entry kinds, identifiers,
// attribute identifiers and ranges. Each parse function returns false after
// recording the failure; the entry loop turns a failed entry into junk.
#include <algorithm>
#include <set>

#include "platform/fluent/resource.h"

namespace vakto::fluent {
namespace {

// Stands for an expected line end in error arguments: a real line break would
// break the one-line title of an error report.
constexpr std::string_view kLineEnd = "\u2424";
constexpr std::string_view kIdentifierStart = "a-zA-Z";

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_identifier_char(char c) { return is_letter(c) || is_digit(c) || c == '_' || c == '-'; }
bool is_hex_digit(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool is_entry_start(char c) { return is_letter(c) || c == '-' || c == '#'; }

// Function names are upper case: [A-Z][A-Z0-9_-]*.
bool is_function_name(std::string_view id) {
  auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  return upper(id.front()) &&
         std::all_of(id.begin() + 1, id.end(), [&](char c) { return upper(c) || is_digit(c) || c == '_' || c == '-'; });
}

size_t utf8_length(char lead) {
  auto b = static_cast<unsigned char>(lead);
  return b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}

class Parser {
 public:
  explicit Parser(std::string_view source) : src_(source), n_(source.size()) {}

  Resource run();

 private:
  // What an inline expression was, as far as the checks on selectors,
  // placeables and named arguments need to know.
  enum class ExprKind : uint8_t { Literal, Variable, Function, Message, Term, Placeable };
  struct Expr {
    ExprKind kind = ExprKind::Literal;
    bool has_attribute = false;
    ByteRange range;
  };

  // --- characters and blanks ---
  char at(size_t p) const { return p < n_ ? src_[p] : '\0'; }
  bool line_end_at(size_t p) const { return p >= n_ || src_[p] == '\n' || (src_[p] == '\r' && at(p + 1) == '\n'); }
  size_t after_line_end(size_t p) const { return p >= n_ ? n_ : src_[p] == '\r' ? p + 2 : p + 1; }
  size_t skip_inline(size_t p) const {
    while (p < n_ && src_[p] == ' ') ++p;
    return p;
  }
  size_t skip_blank(size_t p) const {
    for (;;) {
      if (p < n_ && src_[p] == ' ') {
        ++p;
      } else if (p < n_ && line_end_at(p)) {
        p = after_line_end(p);
      } else {
        return p;
      }
    }
  }
  // Skips whole lines that hold nothing but spaces.
  size_t skip_blank_lines(size_t p) const {
    for (;;) {
      size_t q = skip_inline(p);
      if (q >= n_) return q;
      if (!line_end_at(q)) return p;
      p = after_line_end(q);
    }
  }
  ByteRange char_at(size_t p) const {
    return p >= n_ ? ByteRange{n_, n_} : ByteRange{p, std::min(n_, p + utf8_length(src_[p]))};
  }
  std::string_view text(ByteRange r) const { return src_.substr(r.start, r.end - r.start); }

  // --- failures ---
  bool fail(ErrorKind kind, ByteRange range, std::string_view argument = {}) {
    failure_ = {kind, std::string(argument), range};
    return false;
  }
  bool fail_here(ErrorKind kind, std::string_view argument = {}) { return fail(kind, char_at(pos_), argument); }
  bool expect(char c) {
    if (at(pos_) == c) {
      ++pos_;
      return true;
    }
    return fail_here(ErrorKind::ExpectedToken, std::string_view(&c, 1));
  }
  bool expect_equals() {
    pos_ = skip_inline(pos_);
    return expect('=');
  }
  size_t resume_point(size_t entry_start, size_t error_pos) const;

  // Held while a placeable or an argument list is read. Every recursive path
  // of the grammar opens one of them (a placeable in a placeable, a select
  // expression in a variant's pattern, a call among arguments), so one bound
  // on depth_ limits the stack on all paths. Past it the error stands at the
  // opening brace or parenthesis.
  class Level {
   public:
    explicit Level(int& depth) : depth_(++depth) {}
    ~Level() { --depth_; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

   private:
    int& depth_;
  };

  // --- grammar ---
  bool parse_entry(Entry& entry);
  bool parse_comment(Entry& entry);
  bool continues_comment(size_t line, size_t hashes) const;
  bool parse_message(Entry& entry);
  bool parse_term(Entry& entry);
  bool parse_attributes(Entry& entry);
  bool parse_identifier(std::string_view& id);
  std::string_view take_identifier();
  bool parse_optional_pattern(bool& found);
  bool continues_pattern(size_t line) const;
  bool parse_pattern();
  bool parse_placeable();
  bool parse_expression();
  bool parse_inline_expression(Expr& expr);
  bool parse_reference_tail(Expr& expr);
  bool parse_call_arguments();
  bool parse_variants();
  bool parse_variant_key();
  bool parse_literal();
  bool parse_number();
  bool parse_digits();
  bool parse_string();
  bool parse_unicode_escape(size_t digits);

  std::string_view src_;
  size_t n_;
  size_t pos_ = 0;
  int depth_ = 0;  // placeables and argument lists open around pos_
  ParserError failure_{};
};

Resource Parser::run() {
  Resource out;
  std::optional<Entry> pending_comment;  // a "#" comment that may belong to the next entry
  pos_ = skip_blank_lines(0);
  while (pos_ < n_) {
    size_t start = pos_;
    Entry entry{};
    if (!parse_entry(entry)) {
      size_t end = resume_point(start, pos_);
      // The error is reported inside its junk: an error on a line that
      // starts the next entry moves to that line's start.
      if (failure_.range.start > end) failure_.range = {end, end};
      out.errors.push_back(std::move(failure_));
      entry = Entry{EntryKind::Junk, {start, end}, {}, {}, false, {}};
      pos_ = end;
    }
    size_t next = skip_blank_lines(pos_);
    bool adjacent = next == pos_ && next < n_;
    pos_ = next;
    if (pending_comment) {
      if (entry.kind == EntryKind::Message || entry.kind == EntryKind::Term) {
        entry.comment = pending_comment->range;
      } else {
        out.entries.push_back(std::move(*pending_comment));
      }
      pending_comment.reset();
    }
    if (entry.kind == EntryKind::Comment && adjacent) {
      pending_comment = std::move(entry);
    } else {
      out.entries.push_back(std::move(entry));
    }
  }
  if (pending_comment) out.entries.push_back(std::move(*pending_comment));
  return out;
}

// Junk runs from the entry's start to the next line that begins with a
// letter, "-" or "#". The search starts at the line of the error, so lines
// of the broken entry that look like entry starts are skipped, except when
// the error lies on the entry's first line.
size_t Parser::resume_point(size_t entry_start, size_t error_pos) const {
  size_t p = error_pos;
  size_t newline = src_.rfind('\n', error_pos);
  if (newline != std::string_view::npos && newline > entry_start) p = newline;
  for (;;) {
    p = src_.find('\n', p);
    if (p == std::string_view::npos || p + 1 >= n_) return n_;
    if (is_entry_start(src_[p + 1])) return p + 1;
    ++p;
  }
}

bool Parser::parse_entry(Entry& entry) {
  char c = src_[pos_];
  bool parsed = c == '#'       ? parse_comment(entry)
                : c == '-'     ? parse_term(entry)
                : is_letter(c) ? parse_message(entry)
                               : fail_here(ErrorKind::ExpectedCharRange, kIdentifierStart);
  if (!parsed) return false;
  if (!line_end_at(pos_)) return fail_here(ErrorKind::ExpectedToken, kLineEnd);
  pos_ = after_line_end(pos_);
  return true;
}

bool Parser::parse_comment(Entry& entry) {
  size_t start = pos_;
  size_t hashes = 0;
  while (hashes < 3 && at(pos_) == '#') ++hashes, ++pos_;
  for (;;) {
    if (!line_end_at(pos_)) {
      if (src_[pos_] != ' ') return fail_here(ErrorKind::ExpectedToken, " ");
      while (!line_end_at(pos_)) ++pos_;
    }
    if (pos_ >= n_) break;
    size_t next_line = after_line_end(pos_);
    if (!continues_comment(next_line, hashes)) break;
    pos_ = next_line + hashes;
  }
  entry.kind = hashes == 1 ? EntryKind::Comment : hashes == 2 ? EntryKind::GroupComment : EntryKind::ResourceComment;
  entry.range = {start, pos_};
  return true;
}

// A line continues a comment when it has the same number of hashes followed
// by a space or a line end.
bool Parser::continues_comment(size_t line, size_t hashes) const {
  for (size_t i = 0; i < hashes; ++i) {
    if (at(line + i) != '#') return false;
  }
  return line_end_at(line + hashes) || src_[line + hashes] == ' ';
}

bool Parser::parse_message(Entry& entry) {
  entry.kind = EntryKind::Message;
  size_t start = pos_;
  entry.id = take_identifier();
  if (!expect_equals()) return false;
  if (!parse_optional_pattern(entry.has_value) || !parse_attributes(entry)) return false;
  if (!entry.has_value && entry.attributes.empty()) return fail_here(ErrorKind::ExpectedMessageField, entry.id);
  entry.range = {start, pos_};
  return true;
}

bool Parser::parse_term(Entry& entry) {
  entry.kind = EntryKind::Term;
  size_t start = pos_++;
  if (!parse_identifier(entry.id) || !expect_equals() || !parse_optional_pattern(entry.has_value)) return false;
  if (!entry.has_value) return fail_here(ErrorKind::ExpectedTermField, entry.id);
  if (!parse_attributes(entry)) return false;
  entry.range = {start, pos_};
  return true;
}

// Attributes follow on later lines, each an indented or unindented ".id =".
bool Parser::parse_attributes(Entry& entry) {
  for (;;) {
    size_t p = skip_blank(pos_);
    if (at(p) != '.') return true;
    pos_ = p + 1;
    std::string_view id;
    bool found = false;
    if (!parse_identifier(id) || !expect_equals() || !parse_optional_pattern(found)) return false;
    if (!found) return fail_here(ErrorKind::MissingValue);
    entry.attributes.push_back(id);
  }
}

bool Parser::parse_identifier(std::string_view& id) {
  if (!is_letter(at(pos_))) return fail_here(ErrorKind::ExpectedCharRange, kIdentifierStart);
  id = take_identifier();
  return true;
}

std::string_view Parser::take_identifier() {
  size_t start = pos_++;
  while (is_identifier_char(at(pos_))) ++pos_;
  return src_.substr(start, pos_ - start);
}

// A pattern starts on the same line, or on a later indented line (or with a
// placeable on a later line, indented or not). Without one nothing is read.
bool Parser::parse_optional_pattern(bool& found) {
  size_t p = skip_inline(pos_);
  found = true;
  if (!line_end_at(p)) {
    pos_ = p;
    return parse_pattern();
  }
  size_t line = skip_blank_lines(p);
  if (continues_pattern(line)) {
    pos_ = skip_inline(line);
    return parse_pattern();
  }
  found = false;
  return true;
}

bool Parser::continues_pattern(size_t line) const {
  size_t p = skip_inline(line);
  if (p >= n_) return false;
  char c = src_[p];
  if (c == '{') return true;
  if (p == line || line_end_at(p)) return false;
  return c != '}' && c != '.' && c != '[' && c != '*';
}

bool Parser::parse_pattern() {
  while (pos_ < n_) {
    char c = src_[pos_];
    if (c == '\n' || (c == '\r' && at(pos_ + 1) == '\n')) {
      size_t line = skip_blank_lines(pos_);
      if (!continues_pattern(line)) return true;
      pos_ = skip_inline(line);
    } else if (c == '{') {
      if (!parse_placeable()) return false;
    } else if (c == '}') {
      return fail_here(ErrorKind::UnbalancedClosingBrace);
    } else {
      ++pos_;
    }
  }
  return true;
}

// At the "{".
bool Parser::parse_placeable() {
  if (depth_ == kMaxNestingDepth) return fail_here(ErrorKind::NestedTooDeeply);
  Level level(depth_);
  pos_ = skip_blank(pos_ + 1);
  return parse_expression() && expect('}');
}

bool Parser::parse_expression() {
  Expr selector;
  if (!parse_inline_expression(selector)) return false;
  pos_ = skip_blank(pos_);
  if (at(pos_) == '-' && at(pos_ + 1) == '>') {
    ByteRange arrow{pos_, pos_ + 2};
    switch (selector.kind) {
      case ExprKind::Message:
        return fail(
            selector.has_attribute ? ErrorKind::MessageAttributeAsSelector : ErrorKind::MessageReferenceAsSelector,
            arrow);
      case ExprKind::Term:
        if (!selector.has_attribute) return fail(ErrorKind::TermReferenceAsSelector, arrow);
        break;
      case ExprKind::Placeable: return fail(ErrorKind::ExpectedSimpleExpressionAsSelector, arrow);
      default: break;
    }
    pos_ = skip_inline(pos_ + 2);
    if (!line_end_at(pos_)) return fail_here(ErrorKind::ExpectedToken, kLineEnd);
    return parse_variants();
  }
  if (selector.kind == ExprKind::Term && selector.has_attribute) return fail_here(ErrorKind::TermAttributeAsPlaceable);
  return true;
}

bool Parser::parse_inline_expression(Expr& expr) {
  size_t start = pos_;
  char c = at(pos_);
  bool parsed = true;
  // At the end `c` is '\0', which starts no expression.
  if (c == '{') {
    expr.kind = ExprKind::Placeable;
    parsed = parse_placeable();
  } else if (is_digit(c) || (c == '-' && is_digit(at(pos_ + 1))) || c == '"') {
    expr.kind = ExprKind::Literal;
    parsed = parse_literal();
  } else if (c == '$') {
    expr.kind = ExprKind::Variable;
    ++pos_;
    std::string_view id;
    parsed = parse_identifier(id);
  } else if (c == '-' || is_letter(c)) {
    parsed = parse_reference_tail(expr);
  } else {
    parsed = fail_here(ErrorKind::ExpectedInlineExpression);
  }
  expr.range = {start, pos_};
  return parsed;
}

// A term reference ("-id", ".attr", arguments), a function call ("ID(...)")
// or a message reference ("id", ".attr").
bool Parser::parse_reference_tail(Expr& expr) {
  bool term = at(pos_) == '-';
  if (term) ++pos_;
  std::string_view id;
  if (!parse_identifier(id)) return false;
  size_t paren = skip_blank(pos_);
  if (!term && at(paren) == '(') {
    if (!is_function_name(id)) return fail_here(ErrorKind::ForbiddenCallee);
    expr.kind = ExprKind::Function;
    pos_ = paren;
    return parse_call_arguments();
  }
  expr.kind = term ? ExprKind::Term : ExprKind::Message;
  if (at(pos_) == '.') {
    ++pos_;
    expr.has_attribute = true;
    std::string_view attribute;
    if (!parse_identifier(attribute)) return false;
  }
  if (term) {
    paren = skip_blank(pos_);
    if (at(paren) == '(') {
      pos_ = paren;
      return parse_call_arguments();
    }
  }
  return true;
}

// At the "(".
bool Parser::parse_call_arguments() {
  if (depth_ == kMaxNestingDepth) return fail_here(ErrorKind::NestedTooDeeply);
  Level level(depth_);
  pos_ = skip_blank(pos_ + 1);
  std::set<std::string_view> names;  // of the named arguments so far
  while (at(pos_) != ')') {
    Expr argument;
    if (!parse_inline_expression(argument)) return false;
    pos_ = skip_blank(pos_);
    if (at(pos_) == ':') {
      // Only a plain identifier can name an argument; anything else ends the list.
      if (argument.kind != ExprKind::Message || argument.has_attribute) {
        return fail_here(ErrorKind::ExpectedToken, ")");
      }
      pos_ = skip_blank(pos_ + 1);
      if (!parse_literal()) return false;
      std::string_view name = text(argument.range);
      if (!names.insert(name).second) return fail(ErrorKind::DuplicatedNamedArgument, argument.range, name);
      pos_ = skip_blank(pos_);
    } else if (!names.empty()) {
      return fail(ErrorKind::PositionalArgumentFollowsNamed, argument.range);
    }
    if (at(pos_) != ',') break;
    pos_ = skip_blank(pos_ + 1);
  }
  return expect(')');
}

// After "->" and its line end: variants "[key] pattern", one of them the
// default "*[key] pattern", each ended by a line end.
bool Parser::parse_variants() {
  pos_ = skip_blank(pos_);
  bool any = false;
  bool has_default = false;
  while (at(pos_) == '[' || (at(pos_) == '*' && at(pos_ + 1) == '[')) {
    if (src_[pos_] == '*') {
      if (has_default) return fail_here(ErrorKind::MultipleDefaultVariants);
      has_default = true;
      ++pos_;
    }
    pos_ = skip_blank(pos_ + 1);
    if (!parse_variant_key()) return false;
    pos_ = skip_blank(pos_);
    bool found = false;
    if (!expect(']') || !parse_optional_pattern(found)) return false;
    if (!found) return fail_here(ErrorKind::MissingValue);
    pos_ = skip_blank(pos_);
    any = true;
  }
  if (!any || !has_default) return fail_here(ErrorKind::MissingDefaultVariant);
  return true;
}

// A number, or an identifier; a "-" starts a number.
bool Parser::parse_variant_key() {
  char c = at(pos_);
  if (is_digit(c) || c == '-') return parse_number();
  std::string_view id;
  return parse_identifier(id);
}

bool Parser::parse_literal() {
  char c = at(pos_);
  if (c == '"') return parse_string();
  if (is_digit(c) || (c == '-' && is_digit(at(pos_ + 1)))) return parse_number();
  return fail_here(ErrorKind::ExpectedLiteral);
}

bool Parser::parse_number() {
  if (at(pos_) == '-') ++pos_;
  if (!parse_digits()) return false;
  if (at(pos_) == '.') {
    ++pos_;
    return parse_digits();
  }
  return true;
}

bool Parser::parse_digits() {
  if (!is_digit(at(pos_))) return fail_here(ErrorKind::ExpectedCharRange, "0-9");
  while (is_digit(at(pos_))) ++pos_;
  return true;
}

bool Parser::parse_string() {
  ++pos_;
  for (;;) {
    if (line_end_at(pos_)) return fail_here(ErrorKind::UnterminatedStringLiteral);
    char c = src_[pos_];
    if (c == '"') {
      ++pos_;
      return true;
    }
    ++pos_;
    if (c != '\\') continue;
    if (line_end_at(pos_)) return fail_here(ErrorKind::UnterminatedStringLiteral);
    c = src_[pos_];
    if (c == '\\' || c == '"') {
      ++pos_;
    } else if (c == 'u' || c == 'U') {
      if (!parse_unicode_escape(c == 'u' ? 4 : 6)) return false;
    } else {
      ByteRange escaped = char_at(pos_);
      return fail(ErrorKind::UnknownEscapeSequence, escaped, text(escaped));
    }
  }
}

// At the "u" or "U" of an escape; the argument of an error is the escape as
// far as it was read with the offending character.
bool Parser::parse_unicode_escape(size_t digits) {
  size_t start = pos_ - 1;
  ++pos_;
  for (size_t i = 0; i < digits; ++i, ++pos_) {
    if (is_hex_digit(at(pos_))) continue;
    ByteRange bad = char_at(pos_);
    std::string sequence(text({start, pos_}));
    if (!line_end_at(pos_)) sequence += text(bad);
    return fail(ErrorKind::InvalidUnicodeEscapeSequence, bad, sequence);
  }
  return true;
}

}  // namespace

Resource parse_resource(std::string_view source) { return Parser(source).run(); }

}  // namespace vakto::fluent
