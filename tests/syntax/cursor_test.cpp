/*
 * Feeds small token streams to a ParseCursor and checks what each read takes, what a failed read
 * reports, and how joined punctuation divides into operators. The streams come from a tokenizer in
 * this file that numbers spans in the order tokens start, so an expected position is a plain
 * number. The cursor also gets a separate end span, which is where a read past the last top-level
 * token must point. A host and its scope are set up before tokens are made, and table tests repeat
 * that setup per case.
 */
#include "platform/syntax/cursor.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>

#include "platform/host/local_host.h"

namespace vakto {
namespace {

// Hand-made tokens with numbered spans: words are identifiers, runs of
// punctuation are joint puncts, `(` `[` `{` open groups.
class Tokens {
 public:
  TokenStream make(std::string_view text) {
    size_t i = 0;
    // No character of the inputs equals the '\0' closer, so the top level runs to the end of the
    // text.
    return group_body(text, i, '\0');
  }
  // Gives the number the next token would get, which is one more than the spans handed out: after
  // `a , b` it is 4.
  uint32_t spans_made() const { return next_; }

 private:
  // Reads tokens up to `close` or the end of the text. The index is shared by reference, so after
  // a nested call the outer level goes on just behind the closing bracket.
  TokenStream group_body(std::string_view text, size_t& i, char close) {
    TokenStream out;
    while (i < text.size()) {
      char c = text[i];
      if (c == ' ') {
        ++i;
      } else if (c == close) {
        // The closing bracket is consumed without a span of its own; a group has the single span
        // taken at its opening bracket.
        ++i;
        return out;
      } else if (c == '(' || c == '[' || c == '{') {
        // The number is taken before the contents are read, so a group comes ahead of its tokens:
        // in `x ( a )`, `x` is 1, the group 2 and `a` 3.
        Span span{next_++};
        ++i;
        char end = c == '(' ? ')' : c == '[' ? ']' : '}';
        Delimiter d = c == '(' ? Delimiter::Parenthesis : c == '[' ? Delimiter::Bracket : Delimiter::Brace;
        out.push(Group(d, group_body(text, i, end), span));
      } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '"') {
        size_t start = i;
        // `#` is accepted inside a word but does not start one, which keeps `r#type` a single
        // identifier. The casts matter because isalnum is undefined for negative char values.
        while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_' ||
                                   text[i] == '#' || text[i] == '"'))
          ++i;
        std::string_view word = text.substr(start, i - start);
        // The first character decides: a digit or a quote makes a literal, anything else an
        // identifier. So `_` reaches the cursor as an identifier, not as punctuation.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '"')
          out.push(Literal{std::string(word), Span{next_++}});
        else
          out.push(Ident::make(word, Span{next_++}));
      } else {
        // Joint means that more punctuation follows without a space. Brackets, quotes and `_` are
        // excluded because they start another kind of token here. In `:: x` the first colon is
        // joint and the second alone.
        bool joint = i + 1 < text.size() && std::ispunct(static_cast<unsigned char>(text[i + 1])) &&
                     !std::strchr("()[]{}\"_", text[i + 1]);
        out.push(Punct{c, joint ? Spacing::Joint : Spacing::Alone, Span{next_++}});
        ++i;
      }
    }
    return out;
  }
  // Runs on across groups and further calls of `make`; only a new object starts again at 1.
  uint32_t next_ = 1;
};

// Far above any number these short inputs reach, so an error at the end of input cannot be
// confused with one at a token.
constexpr uint32_t kEnd = 999;

TEST(Cursor, ReadsAndTheErrorsOfFailedReads) {
  // Each case reads from `input` (its spans numbered from 1 in order, the
  // end span 999) and expects the error's message and span.
  struct Case {
    const char* input;
    std::function<std::optional<SyntaxError>(ParseCursor&)> read;
    std::string message;
    uint32_t span;
  };
  // The reads return results of different types; this generic lambda reduces each to its error, or
  // to nullopt when the read succeeded.
  auto fails = [](auto result) -> std::optional<SyntaxError> {
    if (result) return std::nullopt;
    return std::move(result).error();
  };
  const Case cases[] = {
      {"a", [&](ParseCursor& c) { return fails(c.expect_op(";")); }, "expected `;`", 1},
      {"", [&](ParseCursor& c) { return fails(c.expect_op(";")); }, "expected `;`", kEnd},
      {": :", [&](ParseCursor& c) { return fails(c.expect_op("::")); }, "expected `::`", 1},
      {"= >", [&](ParseCursor& c) { return fails(c.expect_op("=>")); }, "expected `=>`", 1},
      {"", [&](ParseCursor& c) { return fails(c.expect_keyword("Keywords")); },
       "unexpected end of input, expected `Keywords`", kEnd},
      {"r#Keywords", [&](ParseCursor& c) { return fails(c.expect_keyword("Keywords")); }, "expected `Keywords`", 1},
      {"keywords", [&](ParseCursor& c) { return fails(c.expect_keyword("Keywords")); }, "expected `Keywords`", 1},
      {"_", [&](ParseCursor& c) { return fails(c.parse_name()); }, "expected identifier", 1},
      {"mod", [&](ParseCursor& c) { return fails(c.parse_name()); }, "expected identifier", 1},
      {"Self", [&](ParseCursor& c) { return fails(c.parse_name()); }, "expected identifier", 1},
      {"yield", [&](ParseCursor& c) { return fails(c.parse_name()); }, "expected identifier", 1},
      {",", [&](ParseCursor& c) { return fails(c.parse_name()); }, "expected identifier", 1},
      {"", [&](ParseCursor& c) { return fails(c.parse_name()); }, "unexpected end of input, expected identifier", kEnd},
      {"{ }", [&](ParseCursor& c) { return fails(c.enter_group(Delimiter::Parenthesis)); }, "expected parentheses", 1},
      {"( )", [&](ParseCursor& c) { return fails(c.enter_group(Delimiter::Brace)); }, "expected curly braces", 1},
      {"x", [&](ParseCursor& c) { return fails(c.enter_group(Delimiter::Bracket)); }, "expected square brackets", 1},
      {"", [&](ParseCursor& c) { return fails(c.enter_group(Delimiter::Brace)); },
       "unexpected end of input, expected curly braces", kEnd},
      {"a b",
       [&](ParseCursor& c) {
         // Takes `a`, so that the end check meets `b`, the token with span 2.
         c.next();
         return fails(c.expect_end());
       },
       "unexpected token", 2},
      // Inside a group, the end of input is the group's own span.
      {"x ( a )",
       [&](ParseCursor& c) {
         c.next();
         auto g = c.enter_group(Delimiter::Parenthesis);
         // Uses up `a`, leaving the inner cursor at its end. The error then carries the group's
         // span 2 rather than 999.
         g->inner.next();
         return fails(g->inner.parse_name());
       },
       "unexpected end of input, expected identifier", 2},
      {"( a )",
       [&](ParseCursor& c) {
         auto g = c.enter_group(Delimiter::Parenthesis);
         g->inner.next();
         return fails(g->inner.expect_op(":"));
       },
       "expected `:`", 1},
      // A request for `:` or `=` is not met by half of a longer operator.
      {":: a", [&](ParseCursor& c) { return fails(c.expect_op(":")); }, "expected `:`", 1},
      {"== a", [&](ParseCursor& c) { return fails(c.expect_op("=")); }, "expected `=`", 1},
      {"= >", [&](ParseCursor& c) { return fails(c.expect_punct('>')); }, "expected `>`", 1},
      {"", [&](ParseCursor& c) -> std::optional<SyntaxError> { return c.error("no description provided"); },
       "unexpected end of input, no description provided", kEnd},
  };
  // A new Tokens per case restarts the numbering at 1, which the expected spans depend on.
  for (const Case& c : cases) {
    LocalHost host;
    HostScope scope(host);
    Tokens tokens;
    ParseCursor cursor(tokens.make(c.input), Span{kEnd});
    auto error = c.read(cursor);
    ASSERT_TRUE(error) << c.input << " -> " << c.message;
    EXPECT_EQ(error->message(), c.message) << c.input;
    EXPECT_EQ(error->messages().front().start.handle, c.span) << c.input;
  }
}

TEST(Cursor, SuccessfulReadsTakeExactlyTheirTokens) {
  LocalHost host;
  HostScope scope(host);
  Tokens tokens;
  // Spans by token: `r#type` 1, `::` 2 and 3, `=>` 4 and 5, `..=` 6 to 8, `Keywords` 9, the group
  // 10 and `x` 11.
  ParseCursor c(tokens.make("r#type :: => ..= Keywords ( x )"), Span{kEnd});
  auto name = c.parse_name();
  ASSERT_TRUE(name);
  EXPECT_EQ(name->to_string(), "r#type");
  EXPECT_FALSE(c.peek_op(":::"));
  auto path_sep = c.expect_op("::");
  ASSERT_TRUE(path_sep);
  EXPECT_EQ(path_sep->text(), "::");
  // An operator keeps one span per character, so the second colon still has its own number.
  EXPECT_EQ(path_sep->chars[1].span.handle, 3u);
  ASSERT_TRUE(c.expect_op("=>"));
  EXPECT_FALSE(c.peek_op(".."));  // not the first two characters of `..=`
  auto range = c.eat_op("..=");
  ASSERT_TRUE(range);
  EXPECT_EQ(range->size, 3);
  EXPECT_TRUE(c.expect_keyword("Keywords"));
  auto group = c.enter_group(Delimiter::Parenthesis);
  ASSERT_TRUE(group);
  // Entering a group moves the outer cursor past all of it, even though `x` inside has not been
  // read yet.
  EXPECT_TRUE(c.at_end());
  EXPECT_TRUE(group->inner.peek_name());
  EXPECT_EQ(group->inner.end_span(), group->group.span);
}

TEST(Cursor, OperatorsAreReadWholeAndSplitOnlyOnRequest) {
  // `peek_op` sees an operator only where the lexer of the language would end
  // one; `peek_punct` sees the first character of whatever starts there.
  struct Case {
    const char* input;  // one run of joint punctuation, then `x`
    const char* op;
    bool whole;  // peek_op(op)
    bool first;  // peek_punct(op[0])
  };
  // A joint neighbour alone does not make an operator longer: `:` is whole in `:-` but not in
  // `::`, and `<` is whole in `<-` but not in `<=`. In `:::` the first two colons form a whole
  // `::`.
  const Case cases[] = {
      {":: x", ":", false, true},   {": : x", ":", true, true},   {":' x", ":", true, true},
      {":- x", ":", true, true},    {"::: x", "::", true, true},  {"== x", "=", false, true},
      {"=> x", "=", false, true},   {"=- x", "=", true, true},    {"<= x", "<", false, true},
      {"<< x", "<", false, true},   {"<<= x", "<<", false, true}, {"<- x", "<", true, true},
      {">= x", ">", false, true},   {">> x", ">", false, true},   {">>= x", ">>=", true, true},
      {">, x", ">", true, true},    {"..= x", "..", false, true}, {"... x", "..", false, true},
      {"..= x", "..=", true, true}, {"&& x", "&", false, true},   {"&& x", "&&", true, true},
      {"&= x", "&", false, true},   {"-> x", "-", false, true},   {"->! x", "->", true, true},
      {"|| x", "|", false, true},   {"! x", "!=", false, true},   {": x", "::", false, true},
  };
  for (const Case& c : cases) {
    LocalHost host;
    HostScope scope(host);
    Tokens tokens;
    ParseCursor cursor(tokens.make(c.input), Span{kEnd});
    EXPECT_EQ(cursor.peek_op(c.op), c.whole) << c.input << " as " << c.op;
    // Only the first character of `op` is asked for, so `! x` with `!=` fails the first check and
    // passes this one. Both checks share a cursor, so the peek before must not have moved it.
    EXPECT_EQ(cursor.peek_punct(c.op[0]), c.first) << c.input << " as " << c.op;
  }
}

TEST(Cursor, SplitReadsLeaveTheRestAsAnOperator) {
  // `>>=` after two generic argument lists: `>`, `>`, then an `=` of its own.
  LocalHost host;
  HostScope scope(host);
  Tokens tokens;
  ParseCursor c(tokens.make(">>= x"), Span{kEnd});
  // Takes only the first character of the joined run, where a read of the whole operator would
  // take all three.
  auto first = c.expect_punct('>');
  ASSERT_TRUE(first);
  EXPECT_EQ(first->span.handle, 1u);
  // What is left after a split is judged afresh: `>=` is now a whole operator, and after one more
  // `>` so is `=`.
  EXPECT_TRUE(c.peek_op(">="));
  ASSERT_TRUE(c.eat_punct('>'));
  EXPECT_TRUE(c.peek_op("="));
  // A refused `eat_punct` must leave the `=` in place, since the next line reads it.
  EXPECT_FALSE(c.eat_punct('>'));
  EXPECT_TRUE(c.eat_op("="));
  EXPECT_TRUE(c.peek_name());
}

TEST(Cursor, SeparatedListsAllowATrailingSeparator) {
  struct Case {
    const char* input;
    size_t items;
    bool trailing;
    // Null when the list must parse. Otherwise it is the expected message, and `items` and
    // `trailing` are not looked at.
    const char* error;
  };
  const Case cases[] = {
      {"", 0, false, nullptr},       {"a", 1, false, nullptr},          {"a , b", 2, false, nullptr},
      {"a , b ,", 2, true, nullptr}, {"a b", 0, false, "expected `,`"}, {"a , , b", 0, false, "expected identifier"},
  };
  for (const Case& c : cases) {
    LocalHost host;
    HostScope scope(host);
    Tokens tokens;
    ParseCursor cursor(tokens.make(c.input), Span{kEnd});
    // The callback reads one item and the cursor handles the commas. In `a , , b` the callback
    // meets the second comma, so the message is that of `parse_name`; in `a b` it is the missing
    // comma that is reported.
    auto list = cursor.parse_terminated<Ident>([](ParseCursor& in) { return in.parse_name(); }, ',');
    if (c.error) {
      ASSERT_FALSE(list) << c.input;
      EXPECT_EQ(list.error().message(), c.error);
      continue;
    }
    ASSERT_TRUE(list) << c.input;
    EXPECT_EQ(list->size(), c.items);
    EXPECT_EQ(list->trailing_separator(), c.trailing);
    // Puts the list back together from its items and separators, to show that no comma was
    // dropped. The last item has a separator only if the input ended in one.
    TokenStream printed;
    for (size_t i = 0; i < list->size(); ++i) {
      printed.push((*list)[i]);
      if (auto* sep = list->separator_after(i)) printed.push(*sep);
    }
    // These inputs have no groups, so top-level tokens and spans match one to one: `a , b ,` gives
    // 4 tokens and `spans_made` returns 5.
    EXPECT_EQ(printed.size(), tokens.spans_made() - 1);
  }
}

}  // namespace
}  // namespace vakto
