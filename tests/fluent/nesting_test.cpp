// Deeply nested resources end in one NestedTooDeeply error instead of
// exhausting the stack, whichever way they nest; nesting up to the bound
// still parses. Every case runs on a thread with a small stack, as a host
// compiler may run macros on one, in every build (sanitizers included).
#include <gtest/gtest.h>

#include <functional>

#include "platform/fluent/resource.h"
#include "small_stack.h"

namespace vakto::fluent {
namespace {

std::string repeat(std::string_view s, int n) {
  std::string out;
  out.reserve(s.size() * size_t(n));
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// One way of nesting: the entry `x_a` with `levels` placeables and
// argument lists open around its innermost value.
struct Shape {
  const char* name;
  std::function<std::string(int levels)> message;
};

const Shape kShapes[] = {
    {"placeables", [](int n) { return "x_a = " + repeat("{", n) + "1" + repeat("}", n) + "\n"; }},
    {"selects in the default variant",
     [](int n) { return "x_a = " + repeat("{$a ->\n *[o] ", n) + "v" + repeat("\n }", n) + "\n"; }},
    {"selects in another variant",
     [](int n) { return "x_a = " + repeat("{$a ->\n *[o] x\n [p] ", n) + "v" + repeat("\n }", n) + "\n"; }},
    {"selects in an attribute",
     [](int n) { return "x_a =\n    .attr = " + repeat("{$a ->\n *[o] ", n) + "v" + repeat("\n }", n) + "\n"; }},
    {"selects in a term",
     [](int n) { return "-x_a = " + repeat("{$a ->\n *[o] ", n) + "v" + repeat("\n }", n) + "\n"; }},
    {"function calls", [](int n) { return "x_a = {" + repeat("F(", n - 1) + "1" + repeat(")", n - 1) + "}\n"; }},
    {"term arguments", [](int n) { return "x_a = {" + repeat("-t(", n - 1) + "1" + repeat(")", n - 1) + "}\n"; }},
    {"calls as selectors",
     [](int n) { return "x_a = {" + repeat("F(", n - 1) + "$a" + repeat(")", n - 1) + " ->\n *[o] v\n}\n"; }},
    {"placeables in arguments",
     [](int n) {
       std::string open = repeat("{F(", n / 2) + (n % 2 ? "{" : "");
       std::string close = std::string(n % 2 ? "}" : "") + repeat(")}", n / 2);
       return "x_a = " + open + "1" + close + "\n";
     }},
    {"selects in arguments",
     [](int n) {
       std::string open = repeat("{F({$a ->\n *[o] ", n / 3) + repeat("{", n % 3);
       std::string close = repeat("}", n % 3) + repeat("\n })}", n / 3);
       return "x_a = " + open + "1" + close + "\n";
     }},
};

// The resource points into the source, which the caller keeps.
Resource parse_on_small_stack(const std::string& source) {
  Resource resource;
  EXPECT_TRUE(run_on_small_stack([&] { resource = parse_resource(source); }));
  return resource;
}

// Where the message opens its `level`-th placeable or argument list, from 1.
size_t opening_at(std::string_view source, int level) {
  size_t at = 0;
  for (int i = 0; i < level; ++i) at = source.find_first_of("{(", i == 0 ? 0 : at + 1);
  return at;
}

TEST(FluentNesting, ParsesUpToTheBound) {
  for (const Shape& shape : kShapes) {
    std::string source = shape.message(kMaxNestingDepth);
    Resource resource = parse_on_small_stack(source);
    EXPECT_TRUE(resource.errors.empty()) << shape.name;
    ASSERT_EQ(resource.entries.size(), 1u) << shape.name;
    EXPECT_EQ(resource.entries[0].id, "x_a") << shape.name;
  }
}

TEST(FluentNesting, RefusesTheFirstLevelPastTheBound) {
  for (const Shape& shape : kShapes) {
    std::string source = shape.message(kMaxNestingDepth + 1);
    Resource resource = parse_on_small_stack(source);
    size_t at = opening_at(source, kMaxNestingDepth + 1);
    EXPECT_EQ(resource.errors, (std::vector<ParserError>{{ErrorKind::NestedTooDeeply, "", {at, at + 1}}}))
        << shape.name;
  }
}

// The error ends the entry; the next one parses as usual.
TEST(FluentNesting, RefusesFarDeeperInputAndResumes) {
  for (const Shape& shape : kShapes) {
    for (int levels : {40000, 100000}) {
      std::string source = shape.message(levels) + "ok = 1\n";
      Resource resource = parse_on_small_stack(source);
      ASSERT_EQ(resource.errors.size(), 1u) << shape.name << " at " << levels;
      EXPECT_EQ(resource.errors[0].kind, ErrorKind::NestedTooDeeply) << shape.name;
      ASSERT_EQ(resource.entries.size(), 2u) << shape.name;
      EXPECT_EQ(resource.entries[0].kind, EntryKind::Junk) << shape.name;
      EXPECT_EQ(resource.entries[1].id, "ok") << shape.name;
    }
  }
}

// Without its closing braces the input breaks off after the error, which
// still comes first.
TEST(FluentNesting, RefusesUnclosedDeepInput) {
  std::string source = "x_a = " + repeat("{$a ->\n *[o] ", 100000);
  Resource resource = parse_on_small_stack(source);
  size_t at = opening_at(source, kMaxNestingDepth + 1);
  EXPECT_EQ(resource.errors, (std::vector<ParserError>{{ErrorKind::NestedTooDeeply, "", {at, at + 1}}}));
}

}  // namespace
}  // namespace vakto::fluent
