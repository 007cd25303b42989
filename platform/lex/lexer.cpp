#include "platform/lex/lexer.h"

#include <cstring>
#include <memory>

#include "platform/lex/char_class.h"
#include "platform/lex/line_locator.h"
#include "platform/lex/literal_scan.h"
#include "platform/unicode/utf8.h"
#include "platform/unicode/xid.h"

namespace vakto {
namespace {

using lexscan::QuoteKind;
using lexscan::ScanError;

// Operators whose characters are joint in generated code, longest first so
// that the first match is the longest.
constexpr std::string_view kOperators[] = {
    "<<=", ">>=", "...", "..=",                                                      //
    "::", "->", "=>", "==", "!=", "<=", ">=", "&&", "||", "+=", "-=", "*=", "/=",  //
    "%=", "^=", "&=", "|=", "<<", ">>", "..",
};

size_t operator_length(const char* p, const char* end) {
  for (std::string_view op : kOperators) {
    if (static_cast<size_t>(end - p) >= op.size() && std::memcmp(p, op.data(), op.size()) == 0) return op.size();
  }
  return 1;
}

char closer_of(char open) { return open == '(' ? ')' : open == '[' ? ']' : '}'; }

Delimiter delimiter_of(char open) {
  return open == '(' ? Delimiter::Parenthesis : open == '[' ? Delimiter::Bracket : Delimiter::Brace;
}

bool is_reserved_raw(std::string_view name) {
  return name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self";
}

class Lexer {
 public:
  Lexer(std::string_view source, SpanSource& spans, const LexOptions& options)
      : text_(source.data()),
        p_(source.data()),
        end_(source.data() + source.size()),
        spans_(spans),
        options_(options),
        locator_(text_, text_) {
    if (source.starts_with("\xEF\xBB\xBF")) {  // a byte order mark is not part of the text
      p_ += 3;
      locator_ = LineLocator(text_, p_);
    }
  }

  LexResult run() {
    size_t bad = unicode::utf8_invalid_offset({p_, static_cast<size_t>(end_ - p_)});
    if (bad != std::string_view::npos) {
      fail(p_ + bad, "invalid UTF-8 in source text");
    } else {
      while (p_ < end_ && !error_) step();
      if (!error_ && !frames_.empty()) {
        const Frame& open = frames_.back();
        error_ = LexError{std::string("unclosed delimiter: `") + open.open + "`", open.range.lo, open.range.line,
                          open.range.column};
      }
    }
    LexResult result;
    result.error = std::move(error_);
    if (!result.error) result.tokens = TokenStream(std::move(out_));
    return result;
  }

 private:
  struct Frame {
    size_t start;  // index in out_ of the group's first token
    char open;
    SourceRange range;
  };

  void step() {
    auto c = static_cast<unsigned char>(*p_);
    if (c >= 0x80) return non_ascii();
    if (lexchar::has(c, lexchar::kSpace)) {
      do ++p_;
      while (p_ < end_ && lexchar::has(static_cast<unsigned char>(*p_), lexchar::kSpace));
      return;
    }
    switch (c) {
      case '(': case '[': case '{': return open();
      case ')': case ']': case '}': return close();
      case '"': return quoted(p_, p_, QuoteKind::Str);
      case '\'': return quote();
      case '/':
        if (p_ + 1 < end_ && p_[1] == '/') return line_comment();
        if (p_ + 1 < end_ && p_[1] == '*') return block_comment();
        return punct();
      case 'b': case 'r': case 'c': return prefixed();
      default: break;
    }
    if (lexchar::is_digit(static_cast<char>(c))) return number();
    if (lexchar::has(c, lexchar::kIdStart)) return ident(p_);
    if (lexchar::is_punct(static_cast<char>(c))) return punct();
    fail(p_, "unknown start of token: " + lexscan::describe_char(c));
  }

  void non_ascii() {
    unicode::Decoded d = unicode::decode_utf8(p_);
    if (lexchar::is_unicode_space(d.code_point)) {
      p_ += d.length;
    } else if (unicode::is_xid_start(d.code_point)) {
      ident(p_);
    } else {
      fail(p_, "unknown start of token: " + lexscan::describe_char(d.code_point));
    }
  }

  // ---- spans and errors ----

  SourceRange range(const char* lo, const char* hi) {
    LineLocator::Position pos = locator_.at(lo);
    return SourceRange{locator_.offset(lo), locator_.offset(hi), pos.line, pos.column};
  }

  Span span(const char* lo, const char* hi) { return spans_.span_for(range(lo, hi)); }

  void fail(const char* at, std::string message) {
    LineLocator::Position pos = locator_.at(at);
    error_ = LexError{std::move(message), locator_.offset(at), pos.line, pos.column};
  }

  void fail(const ScanError& error) { fail(error.at, error.message); }

  // ---- tokens ----

  template <typename T, typename... Args>
  void emit(Args&&... args) {
    out_.emplace_back(std::in_place_type<T>, std::forward<Args>(args)...);
    last_is_template_hash_ = false;
  }

  void emit_literal(const char* lo, const char* hi) {
    Span s = span(lo, hi);
    emit<Literal>(Literal{std::string(lo, hi), s});
    p_ = hi;
  }

  void punct() {
    const char* p = p_;
    if (options_.spacing == SpacingRule::Operators) {
      size_t n = operator_length(p, end_);
      for (size_t i = 0; i < n; ++i) emit_punct(p + i, i + 1 < n ? Spacing::Joint : Spacing::Alone);
      p_ = p + n;
    } else {
      const char* next = p + 1;
      bool joint = next < end_ && lexchar::is_punct(*next) &&
                   !(*next == '/' && next + 1 < end_ && (next[1] == '/' || next[1] == '*'));
      emit_punct(p, joint ? Spacing::Joint : Spacing::Alone);
      p_ = next;
    }
    if (*(p_ - 1) == '#' && options_.splicer) last_is_template_hash_ = true;
  }

  void emit_punct(const char* p, Spacing spacing) { emit<Punct>(Punct{*p, spacing, span(p, p + 1)}); }

  // An identifier, a raw identifier, or the word before an unknown prefix.
  void ident(const char* start) {
    const char* end = lexscan::skip_ident_continue(start, end_);
    if (end < end_ && (*end == '"' || *end == '\'' || *end == '#')) {
      return fail(start, "prefix `" + std::string(start, end) + "` is unknown");
    }
    std::string_view text(start, static_cast<size_t>(end - start));
    if (last_is_template_hash_ && splice(text)) {
      p_ = end;
      return;
    }
    Span s = span(start, end);
    emit<Ident>(std::string(text), s, false);
    p_ = end;
  }

  void raw_ident() {
    const char* name = p_ + 2;
    const char* end = lexscan::skip_ident_continue(name, end_);
    std::string_view text(name, static_cast<size_t>(end - name));
    if (is_reserved_raw(text)) return fail(p_, "`" + std::string(text) + "` cannot be a raw identifier");
    Span s = span(p_, end);
    emit<Ident>(std::string(text), s, true);
    p_ = end;
  }

  bool splice(std::string_view name) {
    // The `#` was the last token out; the value takes its place.
    Punct hash = std::get<Punct>(out_.back());
    out_.pop_back();
    if (options_.splicer->splice(name, out_)) {
      last_is_template_hash_ = false;
      return true;
    }
    out_.emplace_back(hash);
    return false;
  }

  // Words that may begin a literal: b'x', b"..", br"..", r"..", r#"..", r#ident, c"..", cr"..".
  void prefixed() {
    const char* p = p_;
    char first = *p;
    const char* q = p + 1;
    if (first == 'b' || first == 'c') {
      QuoteKind str = first == 'b' ? QuoteKind::ByteStr : QuoteKind::CStr;
      if (q < end_ && *q == '"') return quoted(p, q, str);
      if (first == 'b' && q < end_ && *q == '\'') return quoted(p, q, QuoteKind::Byte);
      if (q < end_ && *q == 'r' && q + 1 < end_ && (q[1] == '"' || q[1] == '#')) return raw(p, q + 1, str);
      return ident(p);
    }
    // first == 'r'
    if (q < end_ && *q == '"') return raw(p, q, QuoteKind::Str);
    if (q < end_ && *q == '#') {
      if (lexscan::at_ident_start(q + 1, end_)) return raw_ident();
      return raw(p, q, QuoteKind::Str);
    }
    ident(p);
  }

  void quoted(const char* start, const char* quote, QuoteKind kind) {
    ScanError error;
    const char* end = lexscan::scan_quoted(start, quote, end_, kind, error);
    if (!end) return fail(error);
    emit_literal(start, end);
  }

  void raw(const char* start, const char* hashes, QuoteKind kind) {
    ScanError error;
    const char* end = lexscan::scan_raw(start, hashes, end_, kind, error);
    if (!end) return fail(error);
    emit_literal(start, end);
  }

  void number() {
    ScanError error;
    const char* end = lexscan::scan_number(p_, end_, error);
    if (!end) return fail(error);
    emit_literal(p_, end);
  }

  // A lifetime or label (`'a`: a joint apostrophe and an identifier) or a
  // character literal.
  void quote() {
    const char* q = p_ + 1;
    if (q < end_ && *q != '\\') {
      unicode::Decoded d = unicode::decode_utf8(q);
      const char* after = q + d.length;
      bool one_char = after < end_ && *after == '\'';
      bool word = d.code_point == '_' || unicode::is_xid_start(d.code_point) || (d.code_point >= '0' && d.code_point <= '9');
      if (!one_char && word) {
        const char* end = lexscan::skip_ident_continue(after, end_);
        if (end < end_ && *end == '\'') return fail(p_, "character literal may only contain one codepoint");
        if (d.code_point <= '9' && d.code_point >= '0') return fail(p_, "lifetimes cannot start with a number");
        Span quote_span = span(p_, q);
        emit<Punct>(Punct{'\'', Spacing::Joint, quote_span});
        Span name_span = span(q, end);
        emit<Ident>(std::string(q, end), name_span, false);
        p_ = end;
        return;
      }
    }
    quoted(p_, p_, QuoteKind::Char);
  }

  // ---- comments ----

  void line_comment() {
    const char* start = p_;
    const void* nl = std::memchr(start, '\n', static_cast<size_t>(end_ - start));
    const char* eol = nl ? static_cast<const char*>(nl) : end_;
    p_ = eol;
    const char* marker = start + 2;
    bool outer = marker < eol && *marker == '/' && !(marker + 1 < eol && marker[1] == '/');
    bool inner = marker < eol && *marker == '!';
    if (!outer && !inner) return;
    const char* text_end = eol;
    if (text_end > marker + 1 && text_end[-1] == '\r') --text_end;  // CRLF line ending
    doc_comment(start, eol, {marker + 1, static_cast<size_t>(text_end - marker - 1)}, inner);
  }

  void block_comment() {
    const char* start = p_;
    const char* p = start + 2;
    uint32_t depth = 1;
    while (depth > 0) {
      if (end_ - p < 2) {
        bool doc = is_block_doc(start);
        return fail(start, doc ? "unterminated block doc comment" : "unterminated block comment");
      }
      if (p[0] == '/' && p[1] == '*') {
        ++depth;
        p += 2;
      } else if (p[0] == '*' && p[1] == '/') {
        --depth;
        p += 2;
      } else {
        ++p;
      }
    }
    p_ = p;
    if (!is_block_doc(start)) return;
    bool inner = start[2] == '!';
    const char* text = start + 3;
    doc_comment(start, p, {text, static_cast<size_t>(p - 2 - text)}, inner);
  }

  // `/**` and `/*!` open doc comments; `/**/` and `/***` do not.
  bool is_block_doc(const char* start) const {
    if (end_ - start < 3) return false;
    if (start[2] == '!') return true;
    return start[2] == '*' && end_ - start >= 4 && start[3] != '*' && start[3] != '/';
  }

  // `#[doc = "text"]`, or `#![doc = "text"]` for an inner comment, every
  // token at the comment's span.
  void doc_comment(const char* lo, const char* hi, std::string_view text, bool inner) {
    std::string value;
    value.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r') {
        if (i + 1 < text.size() && text[i + 1] == '\n') continue;  // CRLF reads as LF
        return fail(text.data() + i, "bare CR not allowed in doc comment");
      }
      value.push_back(text[i]);
    }
    Span s = span(lo, hi);
    emit<Punct>(Punct{'#', Spacing::Alone, s});
    if (inner) emit<Punct>(Punct{'!', Spacing::Alone, s});
    std::vector<TokenTree> attr;
    attr.reserve(3);
    attr.emplace_back(std::in_place_type<Ident>, "doc", s, false);
    attr.emplace_back(Punct{'=', Spacing::Alone, s});
    attr.emplace_back(Literal::string(value, s));
    emit<Group>(Delimiter::Bracket, std::make_shared<const TokenStream>(std::move(attr)), s);
  }

  // ---- delimiters ----

  void open() {
    if (frames_.size() >= kMaxGroupDepth) {
      return fail(p_, "delimiters nested too deeply (more than " + std::to_string(kMaxGroupDepth) + " levels)");
    }
    frames_.push_back(Frame{out_.size(), *p_, range(p_, p_ + 1)});
    last_is_template_hash_ = false;
    ++p_;
  }

  void close() {
    char c = *p_;
    if (frames_.empty()) return fail(p_, std::string("unexpected closing delimiter: `") + c + "`");
    const Frame& frame = frames_.back();
    if (closer_of(frame.open) != c) {
      return fail(p_, std::string("mismatched closing delimiter: `") + c + "` does not close the `" + frame.open +
                          "` at " + std::to_string(frame.range.line) + ":" + std::to_string(frame.range.column));
    }
    std::vector<TokenTree> inner;
    inner.reserve(out_.size() - frame.start);
    auto first = out_.begin() + static_cast<std::ptrdiff_t>(frame.start);
    inner.insert(inner.end(), std::make_move_iterator(first), std::make_move_iterator(out_.end()));
    out_.erase(first, out_.end());
    SourceRange r = frame.range;
    r.hi = locator_.offset(p_ + 1);
    Delimiter delimiter = delimiter_of(frame.open);
    frames_.pop_back();
    Span s = spans_.span_for(r);
    emit<Group>(delimiter, std::make_shared<const TokenStream>(std::move(inner)), s);
    ++p_;
  }

  const char* text_;
  const char* p_;
  const char* end_;
  SpanSource& spans_;
  const LexOptions& options_;
  LineLocator locator_;
  std::vector<TokenTree> out_;  // the open groups' tokens, outermost first
  std::vector<Frame> frames_;
  std::optional<LexError> error_;
  bool last_is_template_hash_ = false;  // the last token out is a `#` of the template
};

}  // namespace

LexResult lex(std::string_view source, SpanSource& spans, const LexOptions& options) {
  return Lexer(source, spans, options).run();
}

}  // namespace vakto
