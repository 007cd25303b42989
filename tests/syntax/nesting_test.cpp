// Deeply nested input ends in a SyntaxError instead of exhausting the stack;
// nesting that real code could reach still parses.
#include <gtest/gtest.h>

#include <functional>

#include "platform/syntax/block.h"
#include "platform/syntax/expr.h"
#include "platform/syntax/item.h"
#include "platform/syntax/pat.h"
#include "syntax_test_support.h"

namespace vakto {
namespace {

// Each Shape's source is built with this, so `n` is how many times one nesting construct is
// written. A zero or negative `n` gives an empty string.
std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Turns a parse into only its error message: nullopt means the whole input parsed as a T. Each
// instantiation fits the `parse` member of Shape.
template <class T>
std::optional<std::string> error_of(TokenStream input) {
  auto result = parse_all<T>(std::move(input));
  if (result) return std::nullopt;
  return result.error().message();
}

// An attribute is read in two steps, and the message comes from whichever fails first. Parsing the
// outer attribute alone would not show whether the nested lists inside it can be read as meta.
std::optional<std::string> meta_error_of(const TokenStream& input) {
  auto attr = parse_all_with(input, [](ParseCursor& c) { return AttributeNode::parse_outer(c); });
  if (!attr) return attr.error().message();
  auto meta = attr->parse_meta();
  if (meta) return std::nullopt;
  return meta.error().message();
}

// One way of nesting: `source` writes it to a given depth, and `parse` reads it as the fitting
// node kind and returns the error message, or nullopt on success.
struct Shape {
  const char* name;
  std::function<std::string(int)> source;
  std::function<std::optional<std::string>(TokenStream)> parse;
};

const std::vector<Shape>& shapes() {
  // Built on the first call and then shared, so both tests cover the same shapes. A shape added
  // here is checked for its limit and for its stack use.
  static const std::vector<Shape> all = {
      {"parentheses", [](int n) { return repeat("(", n) + "x" + repeat(")", n); }, error_of<ExprNode>},
      {"unary", [](int n) { return repeat("- ", n) + "x"; }, error_of<ExprNode>},
      {"references", [](int n) { return repeat("& ", n) + "x"; }, error_of<ExprNode>},
      {"else if", [](int n) { return "if a {}" + repeat(" else if a {}", n); }, error_of<ExprNode>},
      {"closures", [](int n) { return repeat("|x| ", n) + "x"; }, error_of<ExprNode>},
      {"let scrutinees", [](int n) { return repeat("let a = ", n) + "x"; }, error_of<ExprNode>},
      {"blocks", [](int n) { return repeat("{ ", n) + repeat("} ", n); }, error_of<BlockNode>},
      {"generic types", [](int n) { return repeat("Vec<", n) + "u8" + repeat(">", n); }, error_of<TypeNode>},
      {"reference types", [](int n) { return repeat("& ", n) + "u8"; }, error_of<TypeNode>},
      {"bounds", [](int n) { return "dyn " + repeat("Tr<Item: ", n) + "Tr" + repeat(">", n); }, error_of<TypeNode>},
      {"field types", [](int n) { return "struct S { a: " + repeat("(", n) + "u8" + repeat(")", n) + " }"; },
       error_of<ItemNode>},
      {"patterns", [](int n) { return repeat("(", n) + "x" + repeat(")", n); }, error_of<PatNode>},
      {"meta lists", [](int n) { return "#[" + repeat("a(", n) + repeat(")", n) + "]"; }, meta_error_of},
  };
  return all;
}

TEST(Nesting, DeepInputFailsCleanly) {
  for (const Shape& shape : shapes()) {
    // With a limit of 256 levels, a shape that used up two levels per repetition would already
    // reach 400 at depth 200 and fail here.
    for (int depth : {100, 200}) {
      LocalHost host;
      HostScope scope(host);
      auto error = shape.parse(host.lex_file(shape.source(depth)));
      // The message after `<<` is evaluated only when the expectation fails, so `*error` is never
      // read from an empty optional.
      EXPECT_FALSE(error) << shape.name << " at depth " << depth << ": " << *error;
    }
    for (int depth : {300, 500}) {  // the lexer refuses groups nested past 512
      LocalHost host;
      HostScope scope(host);
      auto error = shape.parse(host.lex_file(shape.source(depth)));
      // This has to stop the test on failure, because the next line dereferences `error`.
      ASSERT_TRUE(error) << shape.name << " at depth " << depth;
      EXPECT_EQ(*error, "input nested too deeply (more than 256 levels)") << shape.name;
    }
  }
}

#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
// The deepest input the parser accepts must fit the stack of a thread that
// the host compiler may run macros on (2 MiB, a common default), with room
// to spare. Frame sizes differ without optimisation and under sanitizers.
TEST(Nesting, DeepestAcceptedInputFitsAThreadStack) {
  for (const Shape& shape : shapes()) {
    // Starts as false so that a body that never ran, for example because no thread could be
    // created, fails the expectation below.
    bool parsed = false;
    syntax_test::run_on_thread_with_stack(syntax_test::kHostThreadStack, [&] {
      LocalHost host;
      HostScope scope(host);
      // Stays a little under the limit, since some shapes wrap their repeated part in more syntax,
      // such as the struct around the field types. The helper joins the thread before it returns,
      // so reading `parsed` afterwards is not a race.
      parsed = !shape.parse(host.lex_file(shape.source(kMaxNesting - 8)));
    });
    EXPECT_TRUE(parsed) << shape.name;
  }
}
#endif

}  // namespace
}  // namespace vakto
