#pragma once
// Prints a whole expanded file for reading: the printer's fixed spacing, with
// each item on a line of its own (a line ends after a `;`, an attribute or a
// brace group that ends an item, and inside a block after a `,` that is not
// within generic arguments or a where clause) and the brace groups that hold
// items or statements, at any depth, opened onto indented lines.
// Only whitespace differs from the printer's output, so the text lexes to
// the same tokens.
//
// The file is printed as its top-level trees arrive, so that the whole
// expanded file never has to be held; each tree is read once, whatever its
// depth.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/print/printer.h"
#include "platform/tokens/token.h"

namespace vakto::driver {

class SourcePrinter {
 public:
  // Appends the text to `out` as it goes; all of it is there after `finish`.
  explicit SourcePrinter(std::string& out) : writer_(out), printer_(writer_) {}

  // The file's next top-level tree.
  void feed(const TokenTree& tree);
  // After the last tree.
  void finish();

 private:
  // One sequence of trees being laid out: the top level, or a block's contents.
  struct Level {
    int depth = 0;
    int angles = 0;         // `<` still open
    bool in_where = false;  // on a line that holds `where`
    bool run = false;       // trees written on the current line since its last break
    // What the tree before the next one leaves to be settled by it.
    enum class Pending : uint8_t { Nothing, JointLess, BlockEnd, BraceEnd } pending = Pending::Nothing;
    bool after_hash_or_bang = false;  // the last tree is `#` or `!`
    bool after_arrow_start = false;   // the last tree is a joint `-` or `=`
  };

  // Per group of the top-level tree being printed, in pre-order: whether
  // it or a brace group inside it holds items or statements, and how many
  // groups its subtree has (itself included).
  struct GroupFacts {
    bool holds_block;
    uint32_t groups;
  };

  void index_groups(const TokenTree& tree);
  void feed(Level& level, const TokenTree& tree, size_t& group);
  void feed_group(Level& level, const Group& g, size_t& group);
  void settle(Level& level, const TokenTree* next);
  void finish(Level& level);
  void start_run(Level& level);
  void end_line();
  void end_run_and_line(Level& level);

  TextWriter writer_;
  TokenPrinter printer_;
  Level top_;
  bool line_open_ = false;
  std::vector<GroupFacts> groups_;
  struct IndexFrame {
    TokenView trees;
    size_t next;
    size_t index;
    bool holds_block;
  };
  std::vector<IndexFrame> index_stack_;  // kept between trees, as `groups_` is
};

// The whole of `file`, printed as above.
std::string print_source(TokenView file);

}  // namespace vakto::driver
