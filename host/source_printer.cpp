#include "host/source_printer.h"

namespace vakto::driver {

namespace {

// Whether what follows a closing brace stays on its line: `};`, `},`,
// `}.await`, `} else`, a match arm's `} =>`.
bool continues_line(const TokenTree* next) {
  if (!next) return false;
  if (const Punct* p = next->get_if<Punct>())
    return p->ch == ';' || p->ch == ',' || p->ch == '.' || p->ch == '?' || p->ch == '=';
  return next->is_keyword("else");
}

// A brace group whose own trees say that it holds items or statements: a
// `;`, an attribute (`#[...]`, `#![...]`) or a function.
bool marks_block(const Group& group) {
  if (group.delimiter != Delimiter::Brace) return false;
  TokenView inner = group.inner();
  for (size_t i = 0; i < inner.size(); ++i) {
    const TokenTree& t = inner[i];
    if (t.is_punct(';') || t.is_keyword("fn")) return true;
    if (t.is_group(Delimiter::Bracket) && i > 0 && (inner[i - 1].is_punct('#') || inner[i - 1].is_punct('!')))
      return true;
  }
  return false;
}

}  // namespace

// A brace group is a block when it, or a brace group at any depth inside it
// (such as a closure's body among a call's arguments), holds items or
// statements. One pass over the tree answers that for all of its groups.
void SourcePrinter::index_groups(const TokenTree& tree) {
  groups_.clear();
  const Group* root = tree.get_if<Group>();
  if (!root) return;
  struct Frame {
    TokenView trees;
    size_t next;
    size_t index;
    bool holds_block;
  };
  std::vector<Frame> stack{{root->inner(), 0, 0, marks_block(*root)}};
  groups_.push_back({});
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.trees.size()) {
      groups_[frame.index] = {frame.holds_block, static_cast<uint32_t>(groups_.size() - frame.index)};
      bool holds = frame.holds_block;
      stack.pop_back();
      if (!stack.empty()) stack.back().holds_block |= holds;
      continue;
    }
    if (const Group* g = frame.trees[frame.next++].get_if<Group>()) {
      size_t index = groups_.size();
      groups_.push_back({});
      stack.push_back({g->inner(), 0, index, marks_block(*g)});
    }
  }
}

void SourcePrinter::feed(const TokenTree& tree) {
  index_groups(tree);
  size_t group = 0;
  feed(top_, tree, group);
}

void SourcePrinter::finish() {
  finish(top_);
  writer_.flush();
}

void SourcePrinter::end_line() {
  writer_.put('\n');
  line_open_ = false;
}

void SourcePrinter::end_run_and_line(Level& level) {
  level.run = false;
  end_line();
  level.angles = 0;
  level.in_where = false;
}

// Settles what the last tree of `level` left open, now that the tree after it
// (or the end, when `next` is null) is known.
void SourcePrinter::settle(Level& level, const TokenTree* next) {
  switch (level.pending) {
    case Level::Pending::Nothing: break;
    case Level::Pending::JointLess:
      // `<` opens generic arguments (as in `::<`) unless it compares (`<=`).
      if (!(next && next->is_punct('='))) ++level.angles;
      break;
    case Level::Pending::BlockEnd:
      if (!continues_line(next)) end_line();
      break;
    case Level::Pending::BraceEnd:
      if (!continues_line(next)) end_run_and_line(level);
      break;
  }
  level.pending = Level::Pending::Nothing;
}

void SourcePrinter::finish(Level& level) {
  settle(level, nullptr);
  level.run = false;
  if (line_open_) end_line();
}

// Starts a run with its separator when the line has none yet, then the tree.
// A line never ends in a joint punct, so a break or a space stands where the
// printer would put its space.
void SourcePrinter::write(Level& level, const TokenTree& tree) {
  if (!level.run) {
    if (line_open_) {
      writer_.put(' ');
    } else {
      writer_.spaces(4 * static_cast<size_t>(level.depth));
    }
    printer_.restart();
    level.run = true;
    line_open_ = true;
  }
  printer_.tree(tree);
}

void SourcePrinter::feed(Level& level, const TokenTree& tree, size_t& group) {
  settle(level, &tree);
  const Group* g = tree.get_if<Group>();
  GroupFacts facts = g ? groups_[group] : GroupFacts{false, 0};
  if (g && g->delimiter == Delimiter::Brace && facts.holds_block) {
    level.angles = 0;
    level.in_where = false;
    level.run = false;
    if (line_open_) {
      writer_.put(" {\n");
    } else {
      writer_.spaces(4 * static_cast<size_t>(level.depth));
      writer_.put("{\n");
    }
    line_open_ = false;
    Level inner;
    inner.depth = level.depth + 1;
    size_t inner_group = group + 1;
    for (const TokenTree& child : g->inner()) feed(inner, child, inner_group);
    finish(inner);
    writer_.spaces(4 * static_cast<size_t>(level.depth));
    writer_.put('}');
    line_open_ = true;
    level.pending = Level::Pending::BlockEnd;
  } else {
    write(level, tree);
    if (const Punct* p = tree.get_if<Punct>()) {
      // A line never breaks inside generic arguments. `>` closes unless it
      // ends an arrow (`->`, `=>`). A stray comparison only keeps a line
      // whole, so a guess is harmless.
      if (p->ch == '<') {
        if (p->spacing == Spacing::Joint) {
          level.pending = Level::Pending::JointLess;
        } else {
          ++level.angles;
        }
      } else if (p->ch == '>' && level.angles > 0 && !level.after_arrow_start) {
        --level.angles;
      }
    }
    level.in_where = level.in_where || tree.is_keyword("where");
    // Inside a block, a top-level `,` outside generic arguments and where
    // clauses separates fields or match arms.
    bool separator = level.depth > 0 && level.angles == 0 && !level.in_where && tree.is_punct(',');
    bool attribute = tree.is_group(Delimiter::Bracket) && level.after_hash_or_bang;
    if (tree.is_punct(';') || attribute || separator) {
      end_run_and_line(level);
    } else if (g && g->delimiter == Delimiter::Brace && level.angles == 0) {
      level.pending = Level::Pending::BraceEnd;
    }
  }
  if (g) group += facts.groups;
  const Punct* p = tree.get_if<Punct>();
  level.after_hash_or_bang = p && (p->ch == '#' || p->ch == '!');
  level.after_arrow_start = p && p->spacing == Spacing::Joint && (p->ch == '-' || p->ch == '=');
}

std::string print_source(TokenView file) {
  std::string out;
  SourcePrinter printer(out);
  for (const TokenTree& tree : file) printer.feed(tree);
  printer.finish();
  return out;
}

}  // namespace vakto::driver
