// What the nodes hold, written as short summaries: the kinds and parts that
// macros read (fields, variants, generics, where clauses, type forms,
// statements), for inputs where a wrong split is easy to make.
#include <gtest/gtest.h>

#include "platform/syntax/block.h"
#include "platform/syntax/expr.h"
#include "platform/syntax/item.h"
#include "syntax_test_support.h"

namespace vakto {
namespace {

// Tokens are printed with the printer's spacing and not the source's, which is why the expected
// texts below read `Vec < u8 >`.
std::string text(const SyntaxNode& node) { return print(node.to_token_stream()); }

// The brackets show the style and each field ends in `;`, so a field split in two or joined with
// its neighbour changes the result. `(pub u8, u8)` would give `(vis u8;u8;)`.
std::string summary(const FieldsNode& fields) {
  std::string out = fields.style == FieldsStyle::Named ? "{" : fields.style == FieldsStyle::Unnamed ? "(" : "unit";
  for (const FieldNode& f : fields.fields) {
    out += f.vis.empty() ? "" : "vis ";
    // Tuple fields have no identifier, so only named ones get the `name:` part.
    out += (f.ident ? f.ident->to_string() + ":" : "") + text(f.type) + ";";
  }
  if (fields.style == FieldsStyle::Named) out += "}";
  if (fields.style == FieldsStyle::Unnamed) out += ")";
  return out;
}

// Parts that are absent leave no mark, so an expected text also states what must not be there. The
// order is fixed by this function and not by the source: the where clause of `struct T<X>(X) where
// X: Copy;` is written before the fields.
std::string summary(const ItemNode& item) {
  // Indexed by the enumerator's value, so the order has to match ItemKind. The other name tables
  // in these summaries depend on their enums in the same way.
  static const char* kKinds[] = {"struct", "enum", "union"};
  std::string out = std::string(kKinds[static_cast<int>(item.kind)]) + " " + item.ident.to_string();
  if (!item.attrs.empty()) out += " attrs=" + std::to_string(item.attrs.size());
  if (!item.vis.empty()) out += " vis=" + text(item.vis);
  for (const GenericParamNode& p : item.generics.params) {
    static const char* kParams[] = {"lifetime", "type", "const"};
    out += " <" + std::string(kParams[static_cast<int>(p.kind)]) + " " + p.name().to_string();
    // A const parameter has a colon too, but a type follows it and not bounds, so `const N: usize
    // = 3` is shown as `<const N default>`. For the others a bare colon with nothing after it
    // would show as `bounds=0`.
    if (p.colon && p.kind != GenericParamKind::Const)
      out += " bounds=" +
             std::to_string(p.kind == GenericParamKind::Lifetime ? p.lifetime_bounds.size() : p.bounds.size());
    if (p.eq) out += " default";
    out += ">";
  }
  // A trailing comma is kept by the list and not by the last parameter, so it gets a mark of its
  // own.
  if (item.generics.params.trailing_separator()) out += " <,>";
  if (item.generics.where_clause) {
    out += " where";
    // Each predicate is put in brackets, so that `X: A, X: B` shows as two predicates and the
    // comma between them is not taken into either.
    for (const WherePredicateNode& w : item.generics.where_clause->predicates) out += " [" + text(w) + "]";
    if (item.generics.where_clause->predicates.trailing_separator()) out += " ,";
  }
  // An enum's content lies in its variants, each with its own fields and perhaps a discriminant;
  // structs and unions use the item's own fields.
  if (item.kind == ItemKind::Enum) {
    for (const VariantNode& v : item.variants) {
      out += " | " + v.ident.to_string() + " " + summary(v.fields);
      if (v.discriminant) out += " = " + text(*v.discriminant);
    }
  } else {
    out += " " + summary(item.fields);
  }
  // The semicolon belongs to the item: unit and tuple structs have one and braced definitions do
  // not, as `struct P();` and `struct E {}` show.
  if (item.semi) out += " ;";
  return out;
}

TEST(Structure, Definitions) {
  // `struct T(pub (u8, u16), u8);` must give two fields, the first visible and of a tuple type.
  // Reading `(u8, u16)` as part of the visibility would leave that field without a type.
  const std::pair<const char*, const char*> cases[] = {
      {"struct Unit;", "struct Unit unit ;"},
      {"struct E {}", "struct E {}"},
      {"struct P();", "struct P () ;"},
      {"pub(crate) struct S { pub a: u8, b: Vec<u8>, }", "struct S vis=pub (crate) {vis a:u8;b:Vec < u8 >;}"},
      {"struct T(pub (u8, u16), u8);", "struct T (vis (u8 , u16);u8;) ;"},
      {"struct T<X>(X) where X: Copy;", "struct T <type X> where [X : Copy] (X;) ;"},
      {"struct U<X> where X: Copy;", "struct U <type X> where [X : Copy] unit ;"},
      {"struct W<X> where X: A, X: B, { x: X }", "struct W <type X> where [X : A] [X : B] , {x:X;}"},
      {"struct G<'a: 'b + 'c, T: ?Sized + Clone = u8, const N: usize = 3,> { t: &'a T }",
       "struct G <lifetime a bounds=2> <type T bounds=2 default> <const N default> <,> {t:&'a T;}"},
      {"enum E { A, B(u8), C { x: u8 }, D = 1 + 2 }", "enum E | A unit | B (u8;) | C {x:u8;} | D unit = 1 + 2"},
      {"#[a] #[b(c)] enum Never {}", "enum Never attrs=2"},
      {"union U<T> where T: Copy { a: T }", "union U <type T> where [T : Copy] {a:T;}"},
      {"struct r#Raw { r#type: u8 }", "struct r#Raw {r#type:u8;}"},
  };
  for (auto [source, expected] : cases) {
    LocalHost host;
    HostScope scope(host);
    auto item = parse_all<ItemNode>(host.lex_file(source));
    ASSERT_TRUE(item) << source << ": " << item.error().message();
    // The summary is a std::string, so this compares characters and not the addresses of the
    // literals.
    EXPECT_EQ(summary(*item), expected) << source;
  }
}

// Starts with the kind and recurses into the element type, so nested forms read from the outside
// in: `&'a mut T` gives `Reference 'a mut Path T`. Lists inside a type are shown by their length
// only.
std::string summary(const TypeNode& t) {
  static const char* kKinds[] = {"Path",   "Reference",   "Ptr",       "Slice", "Array", "Tuple", "Paren",
                                 "BareFn", "TraitObject", "ImplTrait", "Never", "Infer", "Macro", "Group"};
  std::string out = kKinds[static_cast<int>(t.kind)];
  switch (t.kind) {
    case TypeKind::Path: {
      const PathNode& p = t.path;
      out += p.leading_colon ? " ::" : "";
      if (p.qself)
        out += " qself(" + text(*p.qself->self_type) + " as " + std::to_string(p.qself->trait_segments) + ")";
      for (const PathSegmentNode& s : p.segments) {
        out += " " + s.ident.to_string();
        if (s.args_kind == PathArgsKind::Angle) out += "<" + std::to_string(s.angle_args.size()) + ">";
        // Arguments in parentheses are counted apart from a return type, which is marked by the
        // arrow: `Fn(A, B) -> C` gives `Fn(2)->`.
        if (s.args_kind == PathArgsKind::Paren) out += "(" + std::to_string(s.inputs.size()) + (s.output ? ")->" : ")");
      }
      break;
    }
    case TypeKind::Reference:
      // The apostrophe is added here because `name()` gives the lifetime without it. `&&T` comes
      // out as two Reference nodes, one inside the other.
      out += (t.lifetime ? " '" + std::string(t.lifetime->name()) : "") + (t.is_mut ? " mut" : "") + " " +
             summary(*t.elem);
      break;
    case TypeKind::Ptr: out += (t.is_mut ? " mut " : " const ") + summary(*t.elem); break;
    // Paren and Group stay visible around their element and are not looked through, so `(u8)` is
    // `Paren Path u8` and never just `Path u8`.
    case TypeKind::Slice:
    case TypeKind::Paren:
    case TypeKind::Group: out += " " + summary(*t.elem); break;
    case TypeKind::Array: out += " " + summary(*t.elem) + " ; " + text(*t.len); break;
    case TypeKind::Tuple:
      // The comma is what makes `(u8,)` a tuple of one element, so it is shown: `Tuple 1,` against
      // `Tuple 0` for `()`.
      out += " " + std::to_string(t.elems.size()) + (t.elems.trailing_separator() ? "," : "");
      break;
    case TypeKind::TraitObject:
    // Lifetimes count as bounds, so `dyn A + B + 'a` gives 3. The keyword is shown apart because
    // `A + Send` is a trait object without it.
    case TypeKind::ImplTrait: out += (t.dyn_keyword ? " dyn " : " ") + std::to_string(t.bounds.size()); break;
    case TypeKind::BareFn:
      // The `...` is not one of the inputs: `fn(&'a u8, ...) -> u8` gives `1...->`.
      out += " " + std::to_string(t.fn_inputs.size()) + (t.variadic ? "..." : "") + (t.fn_output ? "->" : "");
      break;
    case TypeKind::Macro: out += " " + text(t.path) + "!"; break;
    // Never and Infer have no parts, so the kind's name is the whole summary.
    default: break;
  }
  return out;
}

TEST(Structure, TypeForms) {
  // Several pairs differ by a token or two and yet must give different kinds: `(u8)` and `(u8,)`,
  // `[u8]` and `[u8; N * 2]`, `Fn(A, B) -> C` as a path and `for<'a> fn(...)` as a function
  // pointer.
  const std::pair<const char*, const char*> cases[] = {
      {"u8", "Path u8"},
      {"::std::vec::Vec<T>", "Path :: std vec Vec<1>"},
      {"<T as Trait>::Assoc", "Path qself(T as 1) Trait Assoc"},
      {"<T>::Assoc", "Path qself(T as 0) Assoc"},
      {"T::Assoc", "Path T Assoc"},
      {"Fn(A, B) -> C", "Path Fn(2)->"},
      {"&'a mut T", "Reference 'a mut Path T"},
      {"&&T", "Reference Reference Path T"},
      {"*const u8", "Ptr const Path u8"},
      {"[u8]", "Slice Path u8"},
      {"[u8; N * 2]", "Array Path u8 ; N * 2"},
      {"()", "Tuple 0"},
      {"(u8,)", "Tuple 1,"},
      {"(u8)", "Paren Path u8"},
      {"(&'a [u32])", "Paren Reference 'a Slice Path u32"},
      {"dyn A + B + 'a", "TraitObject dyn 3"},
      {"A + Send", "TraitObject 2"},
      {"impl Iterator<Item = u8>", "ImplTrait 1"},
      {"for<'a> fn(&'a u8, ...) -> u8", "BareFn 1...->"},
      {"!", "Never"},
      {"_", "Infer"},
      {"mac!(u8)", "Macro mac!"},
      {"a::m![x]", "Macro a :: m!"},
  };
  for (auto [source, expected] : cases) {
    LocalHost host;
    HostScope scope(host);
    auto type = parse_all<TypeNode>(host.lex_file(source));
    ASSERT_TRUE(type) << source << ": " << type.error().message();
    EXPECT_EQ(summary(*type), expected) << source;
  }
}

// Shows which of the five kinds an argument was sorted into. Lifetimes and constants give only the
// kind, since their name and value are not written; a named argument adds its name and the number
// of its own arguments.
std::string summary(const GenericArgNode& arg) {
  static const char* kKinds[] = {"lifetime", "type", "const", "assoc", "constraint"};
  std::string out = kKinds[static_cast<int>(arg.kind)];
  if (arg.name) out += " " + arg.name->to_string();
  if (!arg.name_args.empty()) out += "<" + std::to_string(arg.name_args.size()) + ">";
  if (arg.type) out += " " + text(*arg.type);
  // Bounds are given for constraints alone, so `Item: Clone + Send` shows 2 while `Item = u8`
  // shows its type instead.
  if (arg.kind == GenericArgKind::Constraint) out += " bounds=" + std::to_string(arg.bounds.size());
  return out;
}

TEST(Structure, GenericArguments) {
  // The arguments of the last segment, one summary each.
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {"Tr<'a, u8, 3, -1, { N }>", {"lifetime", "type u8", "const", "const", "const"}},
      {"Tr<Item = u8, Item: Clone + Send>", {"assoc Item u8", "constraint Item bounds=2"}},
      {"Iterator<Item<'a> = &'a T>", {"assoc Item<1> &'a T"}},
      {"Tr<Assoc<T, U> = u8>", {"assoc Assoc<2> u8"}},
      {"Tr<Assoc<'a>: Clone>", {"constraint Assoc<1> bounds=1"}},
      // A type with arguments stays a type when no `=` or `:` follows.
      {"Tr<Vec<u8>, Option<T>>", {"type Vec < u8 >", "type Option < T >"}},
      {"Tr<Vec<Item<'a> = T>>", {"type Vec < Item <'a > = T >"}},
  };
  for (const auto& [source, expected] : cases) {
    LocalHost host;
    HostScope scope(host);
    auto type = parse_all<TypeNode>(host.lex_file(source));
    ASSERT_TRUE(type) << source << ": " << type.error().message();
    std::vector<std::string> got;
    // Every case is a path whose arguments stand on the last segment; a type of another kind would
    // have no such segment to read.
    for (const GenericArgNode& arg : type->path.last_segment().angle_args) got.push_back(summary(arg));
    // The expected literals are turned into strings first, so that texts are compared and not
    // pointers. Comparing whole lists also catches an argument too many or too few.
    EXPECT_EQ(got, std::vector<std::string>(expected.begin(), expected.end())) << source;
  }
}

TEST(Structure, InvisibleGroupsStayAKindOfTheirOwn) {
  // Another macro's output can hold a type in a none-delimited group.
  LocalHost host;
  HostScope scope(host);
  TokenStream input;
  // The stream is put together by hand because source text has no way to write a group without
  // delimiters.
  input.push(Punct{'&', Spacing::Alone, Span::call_site()});
  input.push(Group(Delimiter::None, host.lex_file("Vec<u8>"), Span::call_site()));
  auto type = parse_all<TypeNode>(input);
  ASSERT_TRUE(type) << type.error().message();
  EXPECT_EQ(summary(*type), "Reference Group Path Vec<1>");
  // The group must survive printing as well. Giving back only its content would print the same
  // text but lose the boundary that keeps the content together.
  EXPECT_EQ(syntax_test::token_difference(type->to_token_stream(), input), "");
}

TEST(Structure, StatementsSplitWhereTheLanguageSplitsThem) {
  // Each case lists the statements in order, with the semicolon shown as part of the statement it
  // ends. A wrong split moves tokens from one entry to another: `if a {} -1` read as a subtraction
  // would give one entry and not two.
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      // A block-like expression ends its statement: `-1` is the next one.
      {"{ if a {} -1 }", {"if a { }", "- 1"}},
      {"{ match x {} *y = 1; }", {"match x { }", "* y = 1 ;"}},
      // ... unless a method call or `?` goes on from it.
      {"{ match x {}.len() }", {"match x { } . len ()"}},
      {"{ let a = if b { 1 } else { 2 }; a }", {"let a = if b { 1 } else { 2 } ;", "a"}},
      {"{ m! { } n!(); o }", {"m ! { }", "n ! () ;", "o"}},
      {"{ fn f() {} struct S(u8); S(1) }", {"fn f () { }", "struct S (u8) ;", "S (1)"}},
      {"{ for x in S {} }", {"for x in S { }"}},
  };
  for (const auto& [source, stmts] : cases) {
    LocalHost host;
    HostScope scope(host);
    auto block = parse_all<BlockNode>(host.lex_file(source));
    ASSERT_TRUE(block) << source << ": " << block.error().message();
    std::vector<std::string> got;
    for (const StmtNode& s : block->stmts) got.push_back(text(s));
    // As the lists must be equal in length too, a stray empty statement would show up.
    EXPECT_EQ(got, std::vector<std::string>(stmts.begin(), stmts.end())) << source;
  }
}

// In a condition, `S {` must not start a struct literal, or `{ a }` would be taken as its fields
// and the `if` would have no block. Inside the braces of the else block the restriction no longer
// holds, so `S { a: 1 }` there is a literal.
TEST(Structure, NoStructLiteralBeforeABlock) {
  LocalHost host;
  HostScope scope(host);
  auto e = parse_all<ExprNode>(host.lex_file("if x == S { a } else { S { a: 1 } }"));
  ASSERT_TRUE(e) << e.error().message();
  // The kind is asserted first, because what the child positions mean depends on it.
  ASSERT_EQ(e->kind, ExprKind::If);
  EXPECT_EQ(text(*e->children[0]), "x == S");
  // Child 0 is the condition and child 2 the else branch, which is an expression that holds a
  // block.
  const ExprNode& else_block = *e->children[2];
  // Stops the test unless there is exactly one statement, as the next line indexes into the list.
  ASSERT_EQ(else_block.block->stmts.size(), 1u);
  EXPECT_EQ(else_block.block->stmts[0].expr->kind, ExprKind::Struct);
}

}  // namespace
}  // namespace vakto
