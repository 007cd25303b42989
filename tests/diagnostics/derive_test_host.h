#pragma once
// One lexed input for the diagnostic derive tests: the host that holds its
// spans and collects diagnostics, parsers for the pieces the tests hand to
// the code under test, and the diagnostics written as text with the source
// text that each span covers.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/host/local_host.h"
#include "platform/print/printer.h"
#include "platform/syntax/attribute.h"
#include "platform/syntax/item.h"

namespace vakto::diagnostics::testing {

class DeriveTestHost {
 public:
  explicit DeriveTestHost(std::string source) : source_(std::move(source)), tokens_(host.lex_file(source_)) {}

  const TokenStream& tokens() const { return tokens_; }

  // The whole input read as one node.
  AttributeNode attribute() const { return parse_or_fail(parse_all_with(tokens_, AttributeNode::parse_outer)); }
  TypeNode type() const { return parse_or_fail(parse_all<TypeNode>(tokens_)); }
  MetaNode meta() const { return parse_or_fail(parse_all<MetaNode>(tokens_)); }
  FieldNode named_field() const { return parse_or_fail(parse_all_with(tokens_, FieldNode::parse_named)); }
  ItemNode item() const { return parse_or_fail(parse_all<ItemNode>(tokens_)); }

  // The source text under `span`, or "call_site".
  std::string text_of(Span span) const {
    if (span == host.call_site()) return "call_site";
    if (!host.spans.contains(span)) return "<unknown span>";
    const SourceRange& r = host.spans.at(span).range;
    return std::string(std::string_view(source_).substr(r.lo, r.hi - r.lo));
  }

  // One line per diagnostic: "message @ `span text`", each child after " | "
  // as "help: message" or "note: message @ `span text`".
  std::string diagnostics() const {
    std::string out;
    for (const HostDiagnostic& d : host.diagnostics) {
      if (!out.empty()) out += '\n';
      describe(out, d);
      for (const HostDiagnostic& child : d.children) {
        out += " | ";
        out += child.level == DiagnosticLevel::Help   ? "help: "
               : child.level == DiagnosticLevel::Note ? "note: "
                                                      : "?: ";
        describe(out, child);
      }
    }
    return out;
  }

  mutable LocalHost host;

 private:
  template <class T>
  static T parse_or_fail(ParseResult<T> result) {
    if (!result) {
      ADD_FAILURE() << "test input does not parse: " << result.error().message();
      return T{};
    }
    return std::move(result).value();
  }

  void describe(std::string& out, const HostDiagnostic& d) const {
    out += d.message;
    for (Span span : d.spans) out += " @ `" + text_of(span) + "`";
  }

  std::string source_;
  HostScope scope_{host};
  TokenStream tokens_;
};

}  // namespace vakto::diagnostics::testing
