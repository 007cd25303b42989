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
#include "platform/tokens/arena.h"
#include "platform/tokens/token.h"

namespace vakto::driver {

// What an expander knows of the output already handed over, for the one rule
// that looks back past the trees it still holds.
struct OutputTail {
  bool item_start = true;     // an item or statement may begin after it
  bool hash_or_bang = false;  // its last tree is `#` or `!`

  void after(const TokenTree& tree);
};

class FileExpander {
 public:
  // Runs one macro whose expansion will stand inside `depth` groups of the
  // file; empty when the expansion failed or cannot stand there (already
  // reported). Nothing then takes the invocation's place.
  using RunMacro =
      std::function<std::optional<TokenStream>(const MacroEntry&, TokenView input, Span call_site, size_t depth)>;
  using Sink = std::function<void(const TokenTree&)>;

  FileExpander(const MacroLibrary& library, SpanTable& spans, RunMacro run)
      : library_(library), spans_(spans), run_(std::move(run)) {}

  // Hands the expanded file's top-level trees to `sink` in order, each as
  // soon as it is final; the file's own trees come in batches. What the
  // expansions of a tree take is freed once the tree is handed over, so
  // `sink` must not keep the trees.
  explicit FileExpander(const MacroLibrary& library, SpanTable& spans, RunMacro run, Sink sink)
      : library_(library), spans_(spans), run_(std::move(run)), sink_(std::move(sink)) {}
  // The file's next top-level trees, `last` when they end it. Their groups
  // must stay where they are until `consumed` has passed them.
  void feed(TokenView trees, bool last);
  // How many of the file's top-level trees have been expanded.
  size_t consumed() const { return consumed_; }

  // The whole expanded file at once, its expansions kept in the current arena.
  TokenStream expand(TokenView file);

 private:
  struct DeriveItem {
    size_t attributes_end;  // the attributes are the trees from the item's start up to here
    size_t end;             // after the brace group or `;` that ends it
  };

  // One step at `i` of a sequence of trees that stand inside `depth` groups:
  // appends the step's output to `out`; returns the index after the step.
  size_t expand_one(TokenView trees, size_t i, size_t depth, TokenStream& out, const OutputTail& before);
  // The contents of a group, or nothing when no macro is used in them.
  std::optional<TokenStream> expand_group(TokenView trees, size_t depth);
  // The use of a macro at `i`, if there is one: appends the expansion (and
  // the item of a derive) to `out` and returns the index after the use;
  // returns `i` otherwise.
  size_t expand_use(TokenView trees, size_t i, size_t depth, TokenStream& out, const OutputTail& before);
  std::optional<DeriveItem> derive_item_at(TokenView trees, size_t i) const;
  void expand_derive_item(TokenView trees, size_t i, const DeriveItem& item, size_t depth, TokenStream& out);
  const MacroEntry* derive_named(TokenView path) const;
  const MacroEntry* function_like_at(TokenView trees, size_t i) const;

  // Whether the step at `i` of the trees fed so far may look past them.
  bool needs_more(size_t i);
  void hand_over();

  const MacroLibrary& library_;
  SpanTable& spans_;
  RunMacro run_;
  Sink sink_;
  // The file's trees fed and not yet expanded; `pending_[0]` is the file's
  // tree number `consumed_`.
  TokenStream pending_;
  size_t consumed_ = 0;
  size_t terminator_search_ = 0;  // no `;` or brace group before this index of `pending_`
  TokenStream out_;               // expanded, not yet handed over
  OutputTail tail_;               // of what was handed over
  TokenArena expansions_;         // of the trees in `out_`
};

}  // namespace vakto::driver
