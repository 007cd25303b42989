#pragma once
// Expands every use of the library's macros in one lexed source file:
//  - an item (attributes, visibility, `struct`/`enum`/`union` and its tokens
//    up to its brace group or `;`) whose `#[derive(...)]` names derives of the
//    library is kept without those derives (an attribute left with none is
//    dropped) and followed by the expansion of each, in the order written;
//  - an invocation `NAME!(...)`, `NAME![...]` or `NAME! {...}` of one of the
//    library's function-like macros, at any depth, is replaced by its
//    expansion (with a path before NAME, and with the `;` that ends it where
//    an item would start).
// Attribute contents and the arguments of other macros are left alone, as
// the host does not expand inside them; nor is any expansion expanded again.
// Each macro runs knowing how many groups its expansion will stand in, so
// that the printed file can be kept within the lexer's nesting bound.
#include <functional>
#include <optional>

#include "platform/host/macro_library.h"
#include "platform/host/span_table.h"
#include "platform/tokens/token.h"

namespace vakto::driver {

class FileExpander {
 public:
  // Runs one macro whose expansion will stand inside `depth` groups of the
  // file; empty when the expansion failed or cannot stand there (already
  // reported). Nothing then takes the invocation's place.
  using RunMacro =
      std::function<std::optional<TokenStream>(const MacroEntry&, TokenView input, Span call_site, size_t depth)>;

  FileExpander(const MacroLibrary& library, SpanTable& spans, RunMacro run)
      : library_(library), spans_(spans), run_(std::move(run)) {}

  TokenStream expand(TokenView file) { return expand_stream(file, 0); }

 private:
  // `in` stands inside `depth` groups.
  TokenStream expand_stream(TokenView in, size_t depth);
  // Handles a derive item starting at `i`; returns the index after it, or
  // `i` when nothing there is an item with derives of the library.
  size_t expand_derive_item(TokenView trees, size_t i, size_t depth, TokenStream& out);
  const MacroEntry* derive_named(TokenView path) const;
  const MacroEntry* function_like_at(TokenView trees, size_t i) const;

  const MacroLibrary& library_;
  SpanTable& spans_;
  RunMacro run_;
};

}  // namespace vakto::driver
