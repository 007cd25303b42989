// Operator and postfix chains have no length bound: a chain of hundreds of
// thousands of links is valid input. Its tree must be built, printed and
// released within the stack of a host thread, and derives must expand it as
// they do a short one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/syntax/expr.h"
#include "platform/syntax/item.h"
#include "src/lib/entries.h"
#include "syntax_test_support.h"

namespace vakto {
namespace {

// Far past the length whose release once overflowed even an 8 MiB stack.
constexpr int kLinks = 200000;

std::string chain(std::string_view head, std::string_view link, int links = kLinks) {
  std::string out(head);
  out.reserve(head.size() + link.size() * links);
  for (int i = 0; i < links; ++i) out += link;
  return out;
}

#ifdef __SANITIZE_ADDRESS__
// Sanitizer frames are several times larger, so that the parser's recursion
// through the nested calls below needs more than a host thread's stack. What
// this test checks, that no chain recurses once per link, does not depend on
// the size of a frame.
constexpr size_t kThreadStack = 8 * syntax_test::kHostThreadStack;
#else
constexpr size_t kThreadStack = syntax_test::kHostThreadStack;
#endif

// Runs `body` with a host set up, on a thread with a host thread's stack.
void on_host_thread(const std::function<void(LocalHost&)>& body) {
  syntax_test::run_on_thread_with_stack(kThreadStack, [&] {
    LocalHost host;
    HostScope scope(host);
    body(host);
  });
}

// Empty when `input` parses as one T that prints back to exactly its tokens.
template <class T>
std::string round_trip_difference(const TokenStream& input) {
  ParseResult<T> node = parse_all<T>(input);
  if (!node) return "does not parse: " + node.error().message();
  return syntax_test::token_difference(node->to_token_stream(), input);
}

struct ChainShape {
  const char* name;
  std::string (*source)();
  std::string (*difference)(const TokenStream&);
};

const ChainShape kShapes[] = {
    {"TriesInAnArrayLength", [] { return "struct S { a: [u8; " + chain("a", "?") + "] }"; },
     round_trip_difference<ItemNode>},
    {"Additions", [] { return chain("1", " + 1"); }, round_trip_difference<ExprNode>},
    {"LazyOrs", [] { return chain("a", " || a"); }, round_trip_difference<ExprNode>},
    {"Fields", [] { return chain("a", ".b"); }, round_trip_difference<ExprNode>},
    {"TupleIndexPairs", [] { return chain("a", ".0.1"); }, round_trip_difference<ExprNode>},
    {"Calls", [] { return chain("f", "()"); }, round_trip_difference<ExprNode>},
    {"Indexing", [] { return chain("a", "[0]"); }, round_trip_difference<ExprNode>},
    {"MethodsTakingClosures", [] { return chain("a", ".map(|x| x)"); }, round_trip_difference<ExprNode>},
    {"Awaits", [] { return chain("a", ".await"); }, round_trip_difference<ExprNode>},
    {"LetChains", [] { return chain("let a = b", " && let a = b"); }, round_trip_difference<ExprNode>},
    {"Casts", [] { return chain("x", " as u8"); }, round_trip_difference<ExprNode>},
    {"CastsOfPostfixChainsSubtracted", [] { return chain("a", "?.b(1)[0] as u8 - 1"); },
     round_trip_difference<ExprNode>},
    {"EnumDiscriminant", [] { return "enum E { A = " + chain("1", " + 1") + ", B }"; },
     round_trip_difference<ItemNode>},
    // Nodes with operands still to release wait while their last operand is
    // taken apart: two hundred calls deep, each with a chain of its own.
    {"ChainsInNestedCalls",
     [] { return chain("", "f(" + chain("a", "?", 100) + ", ", 200) + chain("x", "?") + std::string(200, ')'); },
     round_trip_difference<ExprNode>},
};

class LongChain : public ::testing::TestWithParam<ChainShape> {};

TEST_P(LongChain, ParsesPrintsBackAndIsReleased) {
  on_host_thread([&](LocalHost& host) {
    TokenStream input = host.lex_file(GetParam().source());
    EXPECT_EQ(GetParam().difference(input), "");
  });
}

INSTANTIATE_TEST_SUITE_P(Shapes, LongChain, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ChainShape>& info) { return info.param.name; });

// Releasing a chain takes apart only the links nobody else holds.
TEST(LongChainRelease, KeepsTheLinksHeldElsewhere) {
  on_host_thread([](LocalHost& host) {
    ParseCursor cursor(host.lex_file(chain("a", "?")));
    ParseResult<NodePtr<ExprNode>> root = parse_shared_expr(cursor);
    ASSERT_TRUE(root);
    NodePtr<ExprNode> middle = *root;
    for (int i = 0; i < kLinks / 2; ++i) middle = middle->children[0];
    root->reset();
    int links = 0;
    for (const ExprNode* e = middle.get(); e->kind == ExprKind::Try && e->children.size() == 1;
         e = e->children[0].get())
      ++links;
    EXPECT_EQ(links, kLinks - kLinks / 2);
    EXPECT_EQ(middle->tokens.size(), static_cast<size_t>(1 + kLinks - kLinks / 2));
  });
}

const TokenTree* tree_after_ident(TokenView stream, std::string_view word) {
  for (size_t i = 0; i + 1 < stream.size(); ++i) {
    if (const Ident* id = get_if<Ident>(&stream[i]); id && id->is(word)) return &stream[i + 1];
  }
  return nullptr;
}

const Group* first_group(TokenView stream, Delimiter delimiter) {
  for (const TokenTree& tree : stream) {
    if (const Group* g = get_if<Group>(&tree); g && g->delimiter == delimiter) return g;
  }
  return nullptr;
}

// A where clause goes into the impl as written: the chain in it comes out as
// the input's own tokens, spans included.
TEST(LongChainExpansion, WhereClauseChainsAreTheInputTokens) {
  for (std::string length : {chain("a", "?"), chain("x", " as u8"), chain("1", " + 1")}) {
    on_host_thread([&](LocalHost& host) {
      TokenStream input = host.lex_file("struct S<T> where [T; " + length + "]: Copy { a: T }");
      TokenStream output = entries::Encodable(input);
      const Group* impl_body = first_group(output, Delimiter::Brace);
      ASSERT_TRUE(impl_body) << print(output).substr(0, 200);
      const TokenTree* predicate_type = tree_after_ident(impl_body->inner(), "where");
      ASSERT_TRUE(predicate_type) << print(output).substr(0, 200);
      const Group* written = first_group(input, Delimiter::Bracket);
      EXPECT_EQ(syntax_test::token_difference(TokenStream{*predicate_type}, TokenStream{TokenTree(*written)}), "");
    });
  }
}

// The field type is not part of this expansion: a long chain in it expands
// exactly as a short one does.
TEST(LongChainExpansion, DecodableOfAChainInAFieldType) {
  std::string long_expansion, short_expansion;
  on_host_thread([&](LocalHost& host) {
    long_expansion = print(entries::Decodable(host.lex_file("struct S { a: [u8; " + chain("a", "?") + "] }")));
    short_expansion = print(entries::Decodable(host.lex_file("struct S { a: [u8; a?] }")));
  });
  EXPECT_NE(long_expansion.find("impl"), std::string::npos) << long_expansion;
  EXPECT_EQ(long_expansion, short_expansion);
}

}  // namespace
}  // namespace vakto
