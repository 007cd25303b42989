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
  std::vector<IndexFrame>& stack = index_stack_;
  stack.push_back({root->inner(), 0, 0, marks_block(*root)});
  groups_.push_back({});
  while (!stack.empty()) {
    IndexFrame& frame = stack.back();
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

// Starts a run with its separator when the line has none yet. A line never
// ends in a joint punct, so a break or a space stands where the printer would
// put its space.
void SourcePrinter::start_run(Level& level) {
  if (level.run) return;
  if (line_open_) {
    writer_.put(' ');
  } else {
    writer_.spaces(4 * static_cast<size_t>(level.depth));
  }
  printer_.restart();
  level.run = true;
  line_open_ = true;
}

void SourcePrinter::feed(Level& level, const TokenTree& tree, size_t& group) {
  if (level.pending != Level::Pending::Nothing) settle(level, &tree);
  switch (tree.kind()) {
    case TokenKind::Punct: {
      const Punct& p = *tree.get_if<Punct>();
      start_run(level);
      printer_.punct(p);
      switch (p.ch) {
        // A line never breaks inside generic arguments. `<` opens (as in
        // `::<`) unless it compares (`<=`); `>` closes unless it ends an
        // arrow (`->`, `=>`). A stray comparison only keeps a line whole, so a
        // guess is harmless.
        case '<':
          if (p.spacing == Spacing::Joint) {
            level.pending = Level::Pending::JointLess;
          } else {
            ++level.angles;
          }
          break;
        case '>':
          if (level.angles > 0 && !level.after_arrow_start) --level.angles;
          break;
        case ';': end_run_and_line(level); break;
        case ',':
          // Inside a block, a top-level `,` outside generic arguments and
          // where clauses separates fields or match arms.
          if (level.depth > 0 && level.angles == 0 && !level.in_where) end_run_and_line(level);
          break;
        default: break;
      }
      level.after_hash_or_bang = p.ch == '#' || p.ch == '!';
      level.after_arrow_start = p.spacing == Spacing::Joint && (p.ch == '-' || p.ch == '=');
      return;
    }
    case TokenKind::Ident: {
      const Ident& ident = *tree.get_if<Ident>();
      start_run(level);
      printer_.ident(ident);
      level.in_where = level.in_where || ident.is("where");
      break;
    }
    case TokenKind::Literal:
      start_run(level);
      printer_.literal(*tree.get_if<Literal>());
      break;
    case TokenKind::Group: feed_group(level, *tree.get_if<Group>(), group); break;
  }
  level.after_hash_or_bang = false;
  level.after_arrow_start = false;
}

void SourcePrinter::feed_group(Level& level, const Group& g, size_t& group) {
  GroupFacts facts = groups_[group];
  if (g.delimiter == Delimiter::Brace && facts.holds_block) {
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
    for (const TokenTree& child : g.inner()) feed(inner, child, inner_group);
    finish(inner);
    writer_.spaces(4 * static_cast<size_t>(level.depth));
    writer_.put('}');
    line_open_ = true;
    level.pending = Level::Pending::BlockEnd;
  } else {
    start_run(level);
    printer_.group(g);
    if (g.delimiter == Delimiter::Bracket && level.after_hash_or_bang) {
      end_run_and_line(level);  // an attribute
    } else if (g.delimiter == Delimiter::Brace && level.angles == 0) {
      level.pending = Level::Pending::BraceEnd;
    }
  }
  group += facts.groups;
}

std::string print_source(TokenView file) {
  std::string out;
  SourcePrinter printer(out);
  for (const TokenTree& tree : file) printer.feed(tree);
  printer.finish();
  return out;
}

}  // namespace vakto::driver
