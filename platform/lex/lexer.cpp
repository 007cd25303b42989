#include "platform/lex/lexer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/lex/char_class.h"
#include "platform/lex/flat_token.h"
#include "platform/lex/literal_scan.h"
#include "platform/lex/operators.h"
#include "platform/lex/tree_builder.h"
#include "platform/tokens/arena.h"
#include "platform/unicode/utf8.h"
#include "platform/unicode/xid.h"

namespace vakto {
namespace {

using lexflat::FlatToken;
using lexflat::Kind;
using lexscan::QuoteKind;
using lexscan::ScanError;

char closer_of(char open) { return open == '(' ? ')' : open == '[' ? ']' : '}'; }

// Records built into trees at once when the scanner is back at the top level
// and this many are waiting; keeps the records in cache.
constexpr size_t kBuildBatch = 4096;

// Reads the text into flat records (one per token, a doc comment as one) and
// hands each batch of complete top-level trees to the tree builder.
class Scanner {
 public:
  Scanner(std::string_view source, SpanSource& spans, const LexOptions& options)
      : text_(source.data()),
        p_(source.data()),
        end_(source.data() + source.size()),
        options_(options),
        builder_(text_, spans) {
    if (source.starts_with("\xEF\xBB\xBF")) {  // a byte order mark is not part of the text
      p_ += 3;
      first_ = p_;
    }
  }

  // Appends the trees to `out`; on an error, `out` is as it was.
  std::optional<LexError> run(std::vector<TokenTree>& out) {
    size_t before = out.size();
    out_ = &out;
    if (start()) {
      while (p_ < end_ && !error_) scan();
      finish();
    }
    if (error_) out.erase(out.begin() + static_cast<std::ptrdiff_t>(before), out.end());
    return error_;
  }

  // Appends the next batch of complete top-level trees to `out`; false when
  // there is none (at the end, or after an error).
  bool next(std::vector<TokenTree>& out) {
    if (state_ == State::Fresh) {
      state_ = start() ? State::Scanning : State::Done;
    }
    if (state_ != State::Scanning) return false;
    out_ = &out;
    size_t before = out.size();
    while (out.size() == before && p_ < end_ && !error_) scan();
    if (p_ >= end_ || error_) {
      finish();
      state_ = State::Done;
    }
    return !error_ && out.size() > before;
  }

  const std::optional<LexError>& error() const { return error_; }

 private:
  enum class State : uint8_t { Fresh, Scanning, Done };

  // Checks the whole text before any of it is scanned.
  bool start() {
    if (static_cast<uint64_t>(end_ - text_) > kMaxSourceSize) {
      error_ = LexError{"source text too large to lex (4 GiB or more)", 0, 1, 1};
      return false;
    }
    size_t bad = unicode::utf8_invalid_offset({p_, static_cast<size_t>(end_ - p_)});
    if (bad != std::string_view::npos) {
      fail(p_ + bad, "invalid UTF-8 in source text");
      return false;
    }
    // A short text (a template) needs few records.
    records_.reserve(std::min<size_t>(kBuildBatch + 64, static_cast<size_t>(end_ - p_) / 2 + 8));
    return true;
  }

  void finish() {
    if (!error_ && !frames_.empty()) {
      const FlatToken& open = records_[frames_.back()];
      fail(text_ + open.lo, std::string("unclosed delimiter: `") + open.ch + "`");
    }
    if (!error_) build_waiting();
  }

 private:
  // What the first byte of a token calls for.
  enum Action : uint8_t {
    kBad,
    kSpace,
    kWord,
    kPrefix,
    kDigit,
    kPunct,
    kSlash,
    kOpen,
    kClose,
    kQuote,
    kApostrophe,
    kNonAscii
  };

  static constexpr std::array<uint8_t, 256> kActions = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 128; ++c) {
      auto b = static_cast<unsigned char>(c);
      if (lexchar::has(b, lexchar::kSpace))
        t[c] = kSpace;
      else if (lexchar::has(b, lexchar::kIdStart))
        t[c] = kWord;
      else if (lexchar::has(b, lexchar::kDigit))
        t[c] = kDigit;
      else if (lexchar::has(b, lexchar::kPunct))
        t[c] = kPunct;
    }
    t['b'] = t['r'] = t['c'] = kPrefix;
    t['/'] = kSlash;
    t['('] = t['['] = t['{'] = kOpen;
    t[')'] = t[']'] = t['}'] = kClose;
    t['"'] = kQuote;
    t['\''] = kApostrophe;
    for (int c = 128; c < 256; ++c) t[c] = kNonAscii;
    return t;
  }();

  // The dispatch sits in the loop itself: one call per token, not two.
  // Scans until the end, an error, or a batch of trees was built.
  void scan() {
    size_t built = batches_;
    while (p_ < end_ && batches_ == built) {
      auto c = static_cast<unsigned char>(*p_);
      switch (kActions[c]) {
        case kSpace: whitespace(); continue;
        case kWord: ident(p_); break;
        case kPrefix: prefixed(); break;
        case kDigit: number(); break;
        case kPunct: punct(); break;
        case kSlash:
          if (p_ + 1 < end_ && p_[1] == '/')
            line_comment();
          else if (p_ + 1 < end_ && p_[1] == '*')
            block_comment();
          else
            punct();
          break;
        case kOpen: open(); break;
        case kClose: close(); break;
        case kQuote: quoted(p_, p_, QuoteKind::Str); break;
        case kApostrophe: quote(); break;
        case kNonAscii: non_ascii(); break;
        default: fail(p_, "unknown start of token: " + lexscan::describe_char(c)); break;
      }
      if (error_) return;
    }
  }

  void whitespace() {
    do {
      if (*p_ == '\n') {
        ++p_;
        // The indentation, eight spaces at a time.
        uint64_t word;
        while (end_ - p_ >= 8 && (std::memcpy(&word, p_, 8), word == 0x2020202020202020ULL)) p_ += 8;
      } else {
        ++p_;
      }
    } while (p_ < end_ && lexchar::has(static_cast<unsigned char>(*p_), lexchar::kSpace));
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

  // ---- records and errors ----

  [[gnu::always_inline]] FlatToken& record(Kind kind, const char* lo, const char* hi) {
    FlatToken& r = records_.emplace_back();
    r.lo = offset(lo);
    r.hi = offset(hi);
    r.count = 0;
    r.records = 0;
    r.kind = kind;
    r.ch = 0;
    r.joint = false;
    return r;
  }

  // Counts one more tree in the innermost open group, and builds the waiting
  // records when a top-level tree is complete.
  void finish_tree(uint32_t trees = 1, uint32_t records = 1) {
    if (!frames_.empty()) {
      FlatToken& group = records_[frames_.back()];
      group.count += trees;
      group.records += records;
    } else {
      top_level_ += records;
      top_trees_ += trees;
      if (records_.size() >= kBuildBatch) build_waiting();
    }
  }

  void build_waiting() {
    if (records_.empty()) return;
    if (!options_.check_only) {
      // Grow geometrically: templates are often appended one after another to
      // a stream that keeps growing, and an exact reserve would copy it each time.
      std::vector<TokenTree>& out = *out_;
      size_t needed = out.size() + top_trees_;
      if (needed > out.capacity()) out.reserve(std::max(needed, 2 * out.capacity()));
      builder_.build(records_, top_level_, top_trees_, out);
    }
    records_.clear();
    top_level_ = 0;
    top_trees_ = 0;
    ++batches_;
  }

  void fail(const char* at, std::string message) {
    Position pos = position_of(at);
    error_ = LexError{std::move(message), offset(at), pos.line, pos.column};
  }

  void fail(const ScanError& error) { fail(error.at, error.message); }

  uint32_t offset(const char* p) const { return static_cast<uint32_t>(p - text_); }

  struct Position {
    uint32_t line;
    uint32_t column;
  };

  // Line and column (in characters) of `p`, counted from the start: only
  // errors need them, so no position is tracked while scanning.
  Position position_of(const char* p) const {
    uint32_t line = 1;
    const char* start = first_;
    for (const char* q = first_; q < p;) {
      const void* nl = std::memchr(q, '\n', static_cast<size_t>(p - q));
      if (!nl) break;
      ++line;
      q = start = static_cast<const char*>(nl) + 1;
    }
    uint32_t column = 1;
    for (const char* q = start; q < p; ++q) column += (static_cast<unsigned char>(*q) & 0xC0) != 0x80;
    return {line, column};
  }

  std::string position_text(const char* p) const {
    Position pos = position_of(p);
    return std::to_string(pos.line) + ":" + std::to_string(pos.column);
  }

  // ---- tokens ----

  void literal(const char* lo, const char* hi) {
    record(Kind::Literal, lo, hi);
    finish_tree();
    p_ = hi;
  }

  void punct() {
    const char* p = p_;
    if (options_.spacing == SpacingRule::Operators) {
      size_t n = operator_length(p, end_);
      for (size_t i = 0; i < n; ++i) emit_punct(p + i, i + 1 < n);
      p_ = p + n;
    } else {
      const char* next = p + 1;
      bool joint = next < end_ && lexchar::is_punct(*next) &&
                   !(*next == '/' && next + 1 < end_ && (next[1] == '/' || next[1] == '*'));
      emit_punct(p, joint);
      p_ = next;
    }
  }

  void emit_punct(const char* p, bool joint) {
    FlatToken& r = record(Kind::Punct, p, p + 1);
    r.ch = *p;
    r.joint = joint;
    finish_tree();
  }

  // Skips the identifier characters from `p` (a start character, which also
  // continues).
  const char* skip_word(const char* p) {
    while (p < end_ && lexchar::has(static_cast<unsigned char>(*p), lexchar::kIdContinue)) ++p;
    if (p < end_ && static_cast<unsigned char>(*p) >= 0x80) {
      return lexscan::skip_ident_continue_unicode(p, end_);
    }
    return p;
  }

  // An identifier, or the word before an unknown prefix.
  void ident(const char* start) {
    const char* end = skip_word(start);
    if (end < end_ && (*end == '"' || *end == '\'' || *end == '#')) {
      return fail(start, "prefix `" + std::string(start, end) + "` is unknown");
    }
    record(Kind::Ident, start, end);
    finish_tree();
    p_ = end;
  }

  void raw_ident() {
    const char* name = p_ + 2;
    const char* end = skip_word(name);
    std::string_view text(name, static_cast<size_t>(end - name));
    if (is_reserved_raw_name(text)) return fail(p_, "`" + std::string(text) + "` cannot be a raw identifier");
    record(Kind::RawIdent, p_, end);
    finish_tree();
    p_ = end;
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
    literal(start, end);
  }

  void raw(const char* start, const char* hashes, QuoteKind kind) {
    ScanError error;
    const char* end = lexscan::scan_raw(start, hashes, end_, kind, error);
    if (!end) return fail(error);
    literal(start, end);
  }

  void number() {
    ScanError error;
    const char* end = lexscan::scan_number(p_, end_, error);
    if (!end) return fail(error);
    literal(p_, end);
  }

  // A lifetime or label (`'a`: a joint apostrophe and an identifier) or a
  // character literal.
  void quote() {
    const char* q = p_ + 1;
    if (q < end_ && *q != '\\') {
      unicode::Decoded d = unicode::decode_utf8(q);
      const char* after = q + d.length;
      bool one_char = after < end_ && *after == '\'';
      bool digit = d.code_point >= '0' && d.code_point <= '9';
      bool word = d.code_point == '_' || digit || unicode::is_xid_start(d.code_point);
      if (!one_char && word) {
        const char* end = skip_word(q);
        if (end < end_ && *end == '\'') return fail(p_, "character literal may only contain one codepoint");
        if (digit) return fail(p_, "lifetimes cannot start with a number");
        FlatToken& apostrophe = record(Kind::Punct, p_, q);
        apostrophe.ch = '\'';
        apostrophe.joint = true;
        record(Kind::Ident, q, end);
        finish_tree(2, 2);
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
    if (outer || inner) {
      const char* text_end = eol;
      if (text_end > marker + 1 && text_end[-1] == '\r') --text_end;  // CRLF line ending
      doc_comment(start, eol, marker + 1, text_end, inner);
    }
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
    if (is_block_doc(start)) doc_comment(start, p, start + 3, p - 2, start[2] == '!');
  }

  // `/**` and `/*!` open doc comments; `/**/` and `/***` do not.
  bool is_block_doc(const char* start) const {
    if (end_ - start < 3) return false;
    if (start[2] == '!') return true;
    return start[2] == '*' && end_ - start >= 4 && start[3] != '*' && start[3] != '/';
  }

  // The comment becomes `#[doc = "text"]` (or `#![...]`) when built.
  void doc_comment(const char* lo, const char* hi, const char* text, const char* text_end, bool inner) {
    // A CR must end a line (CRLF); the builder drops it.
    for (const char* cr = text;
         (cr = static_cast<const char*>(std::memchr(cr, '\r', static_cast<size_t>(text_end - cr)))); ++cr) {
      if (cr + 1 == text_end || cr[1] != '\n') return fail(cr, "bare CR not allowed in doc comment");
    }
    FlatToken& r = record(inner ? Kind::InnerDoc : Kind::OuterDoc, lo, hi);
    r.count = static_cast<uint32_t>(text_end - text);
    finish_tree(inner ? 3 : 2);
  }

  // ---- delimiters ----

  void open() {
    if (frames_.size() >= kMaxGroupDepth) {
      return fail(p_, "delimiters nested too deeply (more than " + std::to_string(kMaxGroupDepth) + " levels)");
    }
    FlatToken& r = record(Kind::Group, p_, p_ + 1);
    r.ch = *p_;
    frames_.push_back(static_cast<uint32_t>(records_.size() - 1));
    ++p_;
  }

  void close() {
    char c = *p_;
    if (frames_.empty()) return fail(p_, std::string("unexpected closing delimiter: `") + c + "`");
    FlatToken& open = records_[frames_.back()];
    if (closer_of(open.ch) != c) {
      return fail(p_, std::string("mismatched closing delimiter: `") + c + "` does not close the `" + open.ch +
                          "` at " + position_text(text_ + open.lo));
    }
    open.hi = offset(p_ + 1);
    frames_.pop_back();
    ++p_;
    finish_tree();
  }

  std::vector<TokenTree>* out_ = nullptr;  // where batches go
  const char* text_;
  const char* p_;
  const char* end_;
  const LexOptions& options_;
  const char* first_ = text_;  // line 1, column 1 (after a byte order mark)
  lexflat::TreeBuilder builder_;
  std::vector<FlatToken> records_;  // not yet built, in source order
  std::vector<uint32_t> frames_;    // indices in records_ of the open groups
  size_t top_level_ = 0;            // top-level records in records_
  size_t top_trees_ = 0;            // the trees they make
  size_t batches_ = 0;              // built so far
  State state_ = State::Fresh;
  std::optional<LexError> error_;
};

}  // namespace

std::optional<LexError> lex_append(std::string_view source, SpanSource& spans, const LexOptions& options,
                                   std::vector<TokenTree>& out) {
  std::string_view text = options.source_outlives_tokens || options.check_only ? source : current_arena().copy(source);
  return Scanner(text, spans, options).run(out);
}

std::optional<LexError> check_lexes(std::string_view source) {
  FixedSpanSource spans(Span{});
  LexOptions options;
  options.check_only = true;
  std::vector<TokenTree> none;
  return lex_append(source, spans, options, none);
}

struct BatchLexer::State {
  State(std::string_view source, SpanSource& spans, const LexOptions& options)
      : options(options), scanner(source, spans, this->options) {}
  LexOptions options;
  Scanner scanner;
};

BatchLexer::BatchLexer(std::string_view source, SpanSource& spans, const LexOptions& options)
    : state_(std::make_unique<State>(source, spans, options)) {}

BatchLexer::~BatchLexer() = default;

bool BatchLexer::next(std::vector<TokenTree>& out) { return state_->scanner.next(out); }

const std::optional<LexError>& BatchLexer::error() const { return state_->scanner.error(); }

LexResult lex(std::string_view source, SpanSource& spans, const LexOptions& options) {
  LexResult result;
  result.error = lex_append(source, spans, options, result.tokens.trees());
  return result;
}

}  // namespace vakto
