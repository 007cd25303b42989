// The whole-file layout: where lines break and blocks open, and that the
// laid-out text lexes back to exactly the tokens it was printed from.
#include <gtest/gtest.h>

#include "host/source_printer.h"
#include "platform/host/local_host.h"
#include "support/token_compare.h"

namespace vakto::driver {
namespace {

struct LayoutCase {
  const char* name;
  const char* input;
  // The exact text, with the spaces between tokens and the final newline.
  const char* expected;
};

// GoogleTest finds this overload through the argument's namespace and then shows a case by its
// name instead of its raw contents.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

const LayoutCase kCases[] = {
    {"items_attributes_and_else", "#[inline] fn f() { if a { b(); } else { c(); } } struct Unit; const _: () = { x; };",
     "# [inline]\n"
     "fn f () {\n"
     "    if a {\n"
     "        b () ;\n"
     "    } else {\n"
     "        c () ;\n"
     "    }\n"
     "}\n"
     "struct Unit ;\n"
     "const _ : () = {\n"
     "    x ;\n"
     "} ;\n"},
    {"generic_arguments_and_where_clause_stay_whole",
     "const _: () = { impl<'a, G> Tr<'a, G> for X where G: Copy, X: Clone { fn f() -> B<'a, G> { x; } } };",
     "const _ : () = {\n"
     "    impl <'a , G > Tr <'a , G > for X where G : Copy , X : Clone {\n"
     "        fn f () -> B <'a , G > {\n"
     "            x ;\n"
     "        }\n"
     "    }\n"
     "} ;\n"},
    {"arrow_inside_generic_arguments_closes_nothing", "struct S { #[a] f: Map<fn() -> u8, u8>, g: u8 }",
     "struct S {\n"
     "    # [a]\n"
     "    f : Map < fn () -> u8 , u8 >,\n"
     "    g : u8\n"
     "}\n"},
    {"match_arms_turbofish_and_comparisons",
     "fn f() { match x { S { a } => { g(); } A => h::<u8, u16>(), B if a <= b => 1, C => 2, } }",
     "fn f () {\n"
     "    match x {\n"
     "        S { a } => {\n"
     "            g () ;\n"
     "        }\n"
     "        A => h ::< u8 , u16 > () ,\n"
     "        B if a <= b => 1 ,\n"
     "        C => 2 ,\n"
     "    }\n"
     "}\n"},
    {"statements_within_call_arguments_open_the_block", "fn f() { match x { A => { emit(|e| { e.f(); }) } B => {} } }",
     "fn f () {\n"
     "    match x {\n"
     "        A => {\n"
     "            emit (| e | { e . f () ; })\n"
     "        }\n"
     "        B => { }\n"
     "    }\n"
     "}\n"},
    {"functions_in_an_impl_body_get_lines", "impl S { fn new() -> Self { S } }",
     "impl S {\n"
     "    fn new () -> Self { S }\n"
     "}\n"},
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// Two separate checks: the text must match the expected layout exactly, and lexing it again must
// give the input's tokens. The second would catch a layout that joins or splits tokens, for
// example a `::<` or `<=` that no longer reads as it did, even if the expected text had the same
// mistake.
TEST_P(Layout, BreaksLinesAndKeepsTokens) {
  LocalHost host;
  TokenStream input = host.lex_file(GetParam().input);
  std::string printed = print_source(input);
  EXPECT_EQ(printed, GetParam().expected);
  // An empty string means that no difference was found; otherwise the text shows up in the failure
  // message.
  EXPECT_EQ(vakto::testing::token_difference(host.lex_file(printed, "printed.rs"), input, false), "");
}

// The case name becomes part of the test's name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Layout, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vakto::driver
