#pragma once
// The property that the lex-print-relex fuzz target checks, shared with the
// test that replays the committed corpus: every token's span covers its text
// at the right line and column; whatever lexes prints as text that lexes back
// to the same tokens (kinds, texts, spacing, groups), and printing those gives
// the same text again.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/span_table.h"
#include "platform/lex/lexer.h"
#include "platform/print/printer.h"

namespace vakto::fuzzcheck {

inline std::string describe_tree(const TokenTree& tree) { return "`" + print(tree) + "`"; }

// Empty when equal, else the first difference.
inline std::string compare(TokenView a, TokenView b) {
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    if (i == a.size()) return "relexed has more tokens: " + describe_tree(b[i]);
    if (i == b.size()) return "relexed lost " + describe_tree(a[i]);
    const TokenTree& x = a[i];
    const TokenTree& y = b[i];
    if (x.kind() != y.kind()) return "kind changed: " + describe_tree(x) + " became " + describe_tree(y);
    bool same = true;
    if (const auto* g = get_if<Group>(&x)) {
      const auto& h = get<Group>(y);
      if (g->delimiter != h.delimiter) return "delimiter changed: " + describe_tree(x);
      std::string inner = compare(g->inner(), h.inner());
      if (!inner.empty()) return inner;
    } else if (const auto* id = get_if<Ident>(&x)) {
      const auto& jd = get<Ident>(y);
      same = id->text() == jd.text() && id->raw == jd.raw;
    } else if (const auto* p = get_if<Punct>(&x)) {
      const auto& q = get<Punct>(y);
      same = p->ch == q.ch && p->spacing == q.spacing;
    } else {
      same = get<Literal>(x).text() == get<Literal>(y).text();
    }
    if (!same) return "token changed: " + describe_tree(x) + " became " + describe_tree(y);
  }
  return {};
}

// Hands out one span per range, in a span table that knows the text, so that
// each span's line and column are the host's.
class RecordingSpanSource final : public SpanSource {
 public:
  explicit RecordingSpanSource(std::string_view text) : file_(table.add_file("input.rs", text)) {}
  void spans_for(const ByteRange* ranges, size_t count, Span* spans) override {
    table.add_run(file_, ranges, count, spans);
  }
  SpanTable table;

 private:
  uint32_t file_;
};

// Line and column of every byte offset (and of the end), counted the plain way.
class Positions {
 public:
  explicit Positions(std::string_view text) {
    size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    uint32_t line = 1;
    uint32_t column = 1;
    at_.assign(text.size() + 1, {1, 1});
    for (size_t i = start; i < text.size(); ++i) {
      at_[i] = {line, column};
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
        ++column;  // the column counts characters, not bytes
      }
    }
    at_[text.size()] = {line, column};
  }
  std::pair<uint32_t, uint32_t> operator[](size_t offset) const { return at_[offset]; }

 private:
  std::vector<std::pair<uint32_t, uint32_t>> at_;
};

// Every tree's span covers its own text, with the right line and column.
inline std::string check_spans(std::string_view text, const Positions& positions, TokenView stream,
                               const RecordingSpanSource& spans) {
  for (const TokenTree& tree : stream) {
    const SourceRange r = spans.table.at(span_of(tree)).range;
    if (r.lo >= r.hi || r.hi > text.size()) return "bad range for " + describe_tree(tree);
    std::string_view covered = text.substr(r.lo, r.hi - r.lo);
    bool doc = covered.starts_with("//") || covered.starts_with("/*");
    std::string expected;
    if (const auto* g = get_if<Group>(&tree)) {
      static const char kOpen[] = "({[", kClose[] = ")}]";
      auto d = static_cast<int>(g->delimiter);
      if (!doc && (d > 2 || covered.front() != kOpen[d] || covered.back() != kClose[d]))
        return "group span does not cover its delimiters: " + std::string(covered);
      std::string inner = check_spans(text, positions, g->inner(), spans);
      if (!inner.empty()) return inner;
    } else if (const auto* id = get_if<Ident>(&tree)) {
      expected = id->to_string();
    } else if (const auto* p = get_if<Punct>(&tree)) {
      expected = std::string(1, p->ch);
    } else {
      expected = get<Literal>(tree).text();
    }
    if (!doc && !expected.empty() && covered != expected)
      return "span covers `" + std::string(covered) + "` for " + describe_tree(tree);
    auto [line, column] = positions[r.lo];
    if (r.line != line || r.column != column) {
      return "position of " + describe_tree(tree) + " is " + std::to_string(r.line) + ":" + std::to_string(r.column) +
             ", not " + std::to_string(line) + ":" + std::to_string(column);
    }
  }
  return {};
}

inline std::string check_lex_roundtrip(std::string_view text, SpacingRule rule) {
  RecordingSpanSource spans(text);
  LexOptions options{rule};
  LexResult first = lex(text, spans, options);
  Positions positions(text);
  if (first.error) {
    if (first.error->offset > text.size()) return "error offset past the end: " + first.error->message;
    auto [line, column] = positions[first.error->offset];
    if (line != first.error->line || column != first.error->column)
      return "error position is wrong: " + first.error->message;
    return {};
  }
  std::string bad_span = check_spans(text, positions, first.tokens, spans);
  if (!bad_span.empty()) return bad_span;
  std::string printed = print(first.tokens);
  LexResult second = lex(printed, spans, options);
  if (second.error) return "printed text does not lex (" + second.error->message + "): " + printed;
  std::string difference = compare(first.tokens, second.tokens);
  if (!difference.empty()) return difference + " in: " + printed;
  std::string reprinted = print(second.tokens);
  if (reprinted != printed) return "printing is not stable: " + printed + " then " + reprinted;
  return {};
}

// Both spacing rules; empty when the property holds (or the text does not lex).
inline std::string check_lex_roundtrip(std::string_view text) {
  std::string problem = check_lex_roundtrip(text, SpacingRule::Adjacent);
  if (problem.empty()) problem = check_lex_roundtrip(text, SpacingRule::Operators);
  return problem;
}

}  // namespace vakto::fuzzcheck
