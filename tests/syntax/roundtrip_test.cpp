// Real-looking inputs of every node kind must parse as a whole and print back
// to exactly the input tokens, spans included.
#include <gtest/gtest.h>

#include "platform/syntax/block.h"
#include "platform/syntax/expr.h"
#include "platform/syntax/item.h"
#include "platform/syntax/pat.h"
#include "syntax_test_support.h"

namespace vakto {
namespace {

// Lexes one source, parses all of it as a T, prints the node back to tokens and compares those
// with the input. Spans are compared too, so a token that was made anew with the same text but
// another place still counts as a difference.
template <class T>
void expect_round_trip(std::string_view source) {
  // A new host for each source keeps one input's spans from mixing with another's. The scope is
  // declared after the host and so ends before it.
  LocalHost host;
  HostScope scope(host);
  TokenStream input = host.lex_file(source);
  // The stream is passed as an lvalue and not moved, because it is needed again below as the
  // expected result.
  auto node = parse_all<T>(input);
  // A failed assertion returns from this helper only, so the caller's loop goes on to the
  // remaining sources.
  ASSERT_TRUE(node) << source << "\n  -> " << node.error().message();
  // An empty string means equal; otherwise the text names the path to the first tree that differs.
  EXPECT_EQ(syntax_test::token_difference(node->to_token_stream(), input), "") << source;
}

// Covers optional parts in their present and absent forms: trailing commas, empty bodies,
// defaults, where clauses, discriminants and visibility. Such parts are easily lost in printing
// without making the parse fail.
TEST(RoundTrip, Definitions) {
  // In `Nested<T = Vec<u8>>(` the two closing brackets touch but end different lists, so each `>`
  // has to return to its own list with its spacing unchanged. The `pub (u8, u16)` field checks
  // that a tuple type after `pub` is not taken for a restriction such as `pub(super)`.
  const char* corpus[] = {
      "struct Unit;",
      "pub struct Empty {}",
      "struct EmptyTuple();",
      "#[derive(Clone, Debug)] pub(crate) struct Point { pub x: i32, y: i32, }",
      "struct Wrapper<T>(pub T, pub(super) Vec<T>) where T: Clone;",
      "struct Lifetimes<'a, 'b: 'a, T: 'a + ?Sized> { r: &'a T, s: &'b mut [u8] }",
      "struct Defaults<T: Clone = u8, const N: usize = 4> { a: [T; N] }",
      "struct Nested<T = Vec<u8>>(Box<Option<T>>);",
      "struct Where<T> where T: Iterator<Item = u8> + Send, for<'x> &'x T: IntoIterator, { t: T }",
      "struct Unit2<T> where T: Copy;",
      "/// Docs.\n#[repr(C)] struct Raw { r#type: u8, p: *const u8, q: *mut (), f: fn(u8) -> u8 }",
      "enum Never {}",
      "enum E { A, B(u32), C { x: u8, y: Option<Box<E>> }, D = 4, }",
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one input, split to fit the line
      "pub enum Ty<'tcx, I: Interner> { Ref(&'tcx I::Ty, Mutability), Fn(for<'a> fn(&'a u8) -> &'a u8), Dyn(Box<dyn "
      "Fn(u8) -> bool + Send + 'tcx>) }",
      "#[allow(non_camel_case_types)] enum Discr { a = 1 << 3, b = -1, c = 0x10u8 as isize }",
      "union U { a: u32, b: f32 }",
      "union U2<T: Copy> where T: Sized { a: std::mem::ManuallyDrop<T> }",
      "struct Qualified<T: Trait> { a: <T as Trait>::Assoc, b: <T>::Other, c: ::core::marker::PhantomData<fn() -> T> }",
      "struct Macros { a: mac!(u8), b: vec![u8; 3], c: inner::m! { x } }",
      "struct Types { a: (), b: (u8,), c: (u8, u16), d: (u8), e: !, f: impl Iterator<Item = u8>, g: [u8; 4 * 2] }",
      "struct Bounds<F: for<'a> FnMut(&'a str) -> Result<(), E>, G: ~const Tr> { f: F, g: G }",
      "struct ConstArgs { a: Foo<3>, b: Foo<-1>, c: Foo<{ N + 1 }>, d: Foo<'static, u8, Item: Clone> }",
      "struct Extern { f: unsafe extern \"C\" fn(x: u8, ...) -> u8, g: extern fn(), h: Box<dyn 'static + Send> }",
      "pub(in crate::a) struct Restricted(pub (u8, u16));",
  };
  for (const char* source : corpus) expect_round_trip<ItemNode>(source);
}

TEST(RoundTrip, Types) {
  // Adjacent punctuation is the main risk here: `&&T` is two references, and
  // `Option<Vec<Vec<u8>>>` closes three lists in a row. `Item<'a> = &'a T` and `Assoc<T> = u8`
  // begin like types with arguments and turn out to be named arguments only at the `=`.
  const char* corpus[] = {
      "&'a mut Vec<&'b [Option<T>]>",
      "Fn(A, B) -> C",
      "dyn A + B",
      "impl Fn() + 'a",
      "<Vec<T> as IntoIterator>::Item",
      "&&T",
      "std::collections::HashMap<String, Vec<(u8, char)>>",
      "Box<dyn for<'a> Fn(&'a u8)>",
      "_",
      "[[u8; 2]; 3]",
      "*const *mut T",
      "Option<Vec<Vec<u8>>>",
      "Box<dyn for<'a> Iterator<Item<'a> = &'a T>>",
      "impl Tr<Assoc<T> = u8, Other<'a, N>: Clone + 'a>",
      "dyn Tr<Assoc<'a>: Clone, Item = Vec<u8>>",
      "Vec<<T as IntoIterator>::Item>",
      "&&&mut T",
  };
  for (const char* source : corpus) expect_round_trip<TypeNode>(source);
}

TEST(RoundTrip, Expressions) {
  // Ranges appear with both ends, with one and with none, since each missing end must print as
  // nothing. `a.0.1` and `b.0 .1` are both chains of tuple fields but differ in their spacing, and
  // each must give back its own tokens. The match has an arm with a block body and no comma before
  // the next arm, and a last arm with a comma.
  const char* corpus[] = {
      "a + b * c - d / e % f",
      "!x && -y || *z == &w",
      "a.0.1 + b.0 .1",
      "v.iter().map(|x| x * 2).collect::<Vec<_>>()",
      "foo(1, \"two\", 'c', 4.5, true)?",
      "x as u64 as usize",
      "a..b",
      "..=10",
      "start..",
      "..",
      "a = b += c",
      "&mut v[i + 1]",
      "Foo { a: 1, b, ..Default::default() }",
      "if a { b } else if c { d } else { e }",
      "match x { Some(y) if y > 0 => y, None | Some(_) => { 0 } _ => unreachable!(), }",
      "loop { break 'outer 5; }",
      "'outer: for (i, x) in xs.iter().enumerate() { continue 'outer; }",
      "while let Some(x) = it.next() { drop(x) }",
      "move |a: u8, (b, c)| -> u8 { a + b + c }",
      "|| async move { x.await }",
      "async || x.await",
      "static move || yield 1",
      "[1, 2, 3]",
      "[0u8; 32]",
      "(1,)",
      "()",
      "(a, b, c)",
      "unsafe { *p }",
      "format!(\"{}\", x)",
      "<T as Default>::default()",
      "Vec::<u8>::with_capacity(4)",
      "return a + b",
      "if let Some(x) = y && x > 0 { x }",
      "x.await?.field.method()",
      "r#type.r#match",
      "a < b && c > d",
      "0.5f32 * 1e10",
      "-1i32.pow(2)",
  };
  for (const char* source : corpus) expect_round_trip<ExprNode>(source);
}

TEST(RoundTrip, Patterns) {
  // `&&(a, ref b)` is a reference to a reference written without a space, and `1..` and `..=9` are
  // ranges with one end open. `(a)` and `()` hold one and no elements, without a comma to tell a
  // tuple by.
  const char* corpus[] = {
      "_",
      "ref mut x",
      "x @ 1..=5",
      "Some(ref y)",
      "Foo { a, b: (c, d), .. }",
      "[first, .., last]",
      "&(a, b)",
      "A | B | C",
      "&&(a, ref b)",
      "-1",
      "'a'..='z'",
      "box x",
      "None",
      "<T>::CONST",
      "m!(x)",
      "(a)",
      "()",
      "1..",
      "..=9",
  };
  for (const char* source : corpus) expect_round_trip<PatNode>(source);
}

TEST(RoundTrip, Blocks) {
  // Statements are mixed with items, macros and bare semicolons, so that separators have to be
  // kept where they stood. In `Vec<Vec<u8>>= Vec::new()` the closing brackets run into the `=`,
  // and the type must end before it even though the characters could be read as one shift
  // assignment.
  const char* corpus[] = {
      "{ }",
      "{ let x = 1; let (a, b): (u8, u8) = (1, 2); x + a }",
      "{ #![allow(unused)] let Some(x) = opt else { return; }; x }",
      "{ if a { b() } c(); match d { _ => {} } e }",
      "{ fn helper(x: u8) -> u8 { x } struct Local; const N: usize = S { a: 1 }.a; helper(N as u8) }",
      "{ println!(\"x\"); m! { tokens } ;; vec![1] }",
      "{ #[cfg(test)] let a = 1; a }",
      "{ impl Foo { fn f(&self) {} } use std::fmt; mod m; }",
      "{ 'a: { break 'a; } unsafe { p.read() } }",
      "{ x.0 = 5; *y += 1; return; }",
      "{ let v: Vec<Vec<u8>>= Vec::new(); let w: u8= 1; v }",
  };
  // A block's inner attributes, statements and last expression without a semicolon all go through
  // the same comparison.
  for (const char* source : corpus) expect_round_trip<BlockNode>(source);
}

}  // namespace
}  // namespace vakto
