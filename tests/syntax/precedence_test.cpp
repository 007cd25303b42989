// The expression tree, written as an s-expression, for each pairing of
// operators whose binding strength or associativity could be got wrong.
#include <gtest/gtest.h>

#include "platform/syntax/expr.h"
#include "platform/syntax/pat.h"
#include "syntax_test_support.h"

namespace vakto {
namespace {

// Declared ahead because the two overloads call each other: a node prints its children through
// this one, which also handles absent children.
std::string sexpr(const NodePtr<ExprNode>& e);

// Writes a node as its head followed by its children in stored order. Parts that are not child
// expressions, such as a cast's type, a member name or a `let` pattern, go into the head, so `a as
// u8` becomes `(as u8 a)`.
std::string sexpr(const ExprNode& e) {
  auto list = [&](const std::string& head, size_t from = 0) {
    std::string out = "(" + head;
    // An absent child still takes its place as `_`, which keeps `a..` as `(.. a _)` apart from
    // `..a` as `(.. _ a)`.
    for (size_t i = from; i < e.children.size(); ++i) out += " " + sexpr(e.children[i]);
    return out + ")";
  };
  switch (e.kind) {
    case ExprKind::Lit:
    case ExprKind::Path: return print(e.to_token_stream());
    case ExprKind::Unary:
    case ExprKind::Reference:
    case ExprKind::Binary:
    case ExprKind::Assign:
    case ExprKind::Range: return list(e.op);
    case ExprKind::Cast: return list("as " + print(e.type->to_token_stream()));
    case ExprKind::Call: return list("call");
    case ExprKind::MethodCall:
    // A method call and a field access look alike here: both `a.b` and `a.b()` give `(.b a)`.
    // Arguments would follow the receiver as further children.
    case ExprKind::Field: return list("." + print(*e.member));
    case ExprKind::Index: return list("[]");
    case ExprKind::Try: return list("?");
    // Parentheses are a node of their own, so `(a + b) * c` shows `paren` around the sum and the
    // grouping written in the source stays visible.
    case ExprKind::Paren: return list("paren");
    case ExprKind::Closure: return list("closure");
    case ExprKind::Return: return list("return");
    // The pattern is printed from its tokens, with the printer's spacing, hence `Some (x)` in the
    // expected shape.
    case ExprKind::Let: return list("let " + print(e.pats[0]->to_token_stream()));
    // Kinds without a shape of their own appear as their tokens in angle brackets, so one that
    // turns up unexpectedly is readable in the failure message.
    default: return "<" + print(e.to_token_stream()) + ">";
  }
}

std::string sexpr(const NodePtr<ExprNode>& e) { return e ? sexpr(*e) : "_"; }

TEST(Precedence, TreeShapes) {
  // Associativity shows in the side that nests: `a - b - c` puts the first subtraction inside the
  // second, while `a = b = c` puts the second assignment inside the first. Where two operators
  // bind equally, as in `a % b * c`, the left one must end up innermost.
  const std::pair<const char*, const char*> cases[] = {
      {"a + b * c", "(+ a (* b c))"},
      {"a * b + c", "(+ (* a b) c)"},
      {"a - b - c", "(- (- a b) c)"},
      {"a % b * c", "(* (% a b) c)"},
      {"a = b = c", "(= a (= b c))"},
      {"a += b * c", "(+= a (* b c))"},
      {"a <<= b | c", "(<<= a (| b c))"},
      {"a << b + c", "(<< a (+ b c))"},
      {"a >> b << c", "(<< (>> a b) c)"},
      {"a & b == c", "(== (& a b) c)"},
      {"a | b ^ c & d", "(| a (^ b (& c d)))"},
      {"a || b && c", "(|| a (&& b c))"},
      {"a && b || c && d", "(|| (&& a b) (&& c d))"},
      {"a == b && c < d", "(&& (== a b) (< c d))"},
      {"a <= b || c >= d", "(|| (<= a b) (>= c d))"},
      {"a != b", "(!= a b)"},
      {"a..b + c", "(.. a (+ b c))"},
      {"a || b..=c", "(..= (|| a b) c)"},
      {"x = a..b", "(= x (.. a b))"},
      {"..a + b", "(.. _ (+ a b))"},
      {"a..", "(.. a _)"},
      {"-a.b()", "(- (.b a))"},
      {"-a as u8", "(as u8 (- a))"},
      {"a as u8 + b", "(+ (as u8 a) b)"},
      {"a + b as u8", "(+ a (as u8 b))"},
      {"a < b as i32", "(< a (as i32 b))"},
      {"a as u8 <= b", "(<= (as u8 a) b)"},
      {"a as u8 as u16", "(as u16 (as u8 a))"},
      {"!a?", "(! (? a))"},
      {"*a[0]", "(* ([] a 0))"},
      {"&a.b", "(& (.b a))"},
      {"&&x", "(& (& x))"},
      {"&mut *x", "(&mut (* x))"},
      {"a - -b", "(- a (- b))"},
      {"a.0.1", "(.1 (.0 a))"},
      {"a.b.c()", "(.c (.b a))"},
      {"f(a)(b)", "(call (call f a) b)"},
      {"(a + b) * c", "(* (paren (+ a b)) c)"},
      {"|x| x + 1", "(closure (+ x 1))"},
      {"return a || b", "(return (|| a b))"},
      {"return &&x", "(return (& (& x)))"},
      {"a = |x| x", "(= a (closure x))"},
      {"let Some(x) = a && b", "(&& (let Some (x) a) b)"},
      {"a & &b", "(& a (& b))"},
  };
  for (auto [source, shape] : cases) {
    LocalHost host;
    HostScope scope(host);
    // The whole source has to be one expression; parse_all returns an error if it is not, and the
    // message is shown with the source.
    auto e = parse_all<ExprNode>(host.lex_file(source));
    ASSERT_TRUE(e) << source << ": " << e.error().message();
    EXPECT_EQ(sexpr(*e), shape) << source;
  }
}

TEST(Precedence, ComparisonsDoNotChain) {
  // Covers the same operator twice, two different ordering operators, and an ordering operator
  // mixed with an equality one, so that the refusal does not depend on the operators being equal.
  for (const char* source : {"a == b == c", "a < b > c", "a <= b != c"}) {
    LocalHost host;
    HostScope scope(host);
    auto e = parse_all<ExprNode>(host.lex_file(source));
    // The error may be read only after a failed parse, so a source that parses stops the test
    // here.
    ASSERT_FALSE(e) << source;
    EXPECT_EQ(e.error().message(), "comparison operators cannot be chained") << source;
  }
}

}  // namespace
}  // namespace vakto
