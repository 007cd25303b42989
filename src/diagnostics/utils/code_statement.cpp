/*
 * Turns the `code` item of a suggestion into a `let` statement that binds its formatted text. The
 * string literals are collected first, with faulty forms reported on the way, and each one left
 * becomes a format call resolved against the variant's fields. Errors are emitted and not
 * returned, so callers get a complete statement in any case and the identifier it binds can be
 * used further on.
 */
#include "src/diagnostics/utils/code_statement.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/builder/quote.h"
#include "src/diagnostics/error/derive_error.h"
#include "src/diagnostics/utils/format_call.h"

namespace vakto::diagnostics {

namespace {

std::optional<StrLiteralNode> as_string(const std::optional<LiteralNode>& literal) {
  // Nothing comes back for an absent literal, as when a list element is itself a nested item, or
  // for a literal of another kind such as a number.
  if (!literal || literal->kind != LiteralKind::Str) return std::nullopt;
  return StrLiteralNode::from_literal(literal->literal);
}

// The string literals of the item, in source order; each problem of its form
// is reported here.
std::vector<StrLiteralNode> collect_code_strings(const MetaNode& item, bool list_allowed) {
  std::vector<StrLiteralNode> strings;
  if (item.kind == MetaKind::NameValue) {
    // A value that is not a string falls through to the report at the end, which also serves the
    // bare `code` form.
    if (std::optional<StrLiteralNode> s = as_string(item.value)) {
      strings.push_back(std::move(*s));
      return strings;
    }
  } else if (item.kind == MetaKind::List) {
    if (!list_allowed) {
      error_at(item.span(), "expected exactly one string literal for `code = ...`").emit();
    } else if (item.nested.empty()) {
      error_at(item.span(), "expected at least one string literal for `code(...)`").emit();
    } else {
      // Faulty elements are reported one by one and the rest are kept: `code("a", 1, "b")` gives
      // one error and the strings `a` and `b`.
      for (const NestedMetaNode& element : item.nested) {
        if (std::optional<StrLiteralNode> s = as_string(element.literal)) {
          strings.push_back(std::move(*s));
        } else {
          error_at(element.span(), "`code(...)` must contain only string literals").emit();
        }
      }
    }
    return strings;
  }
  error_at(item.span(), "`code = \"...\"`/`code(...)` must contain only string literals").emit();
  return strings;
}

// `a::b::c()`, at the call site.
void push_path_call(TokenStream& out, std::initializer_list<std::string_view> path) {
  const Span site = Span::call_site();
  bool first = true;
  for (std::string_view segment : path) {
    if (!first) push_op(out, "::", site);
    first = false;
    out.push(Ident(std::string(segment), site));
  }
  out.push(Group(Delimiter::Parenthesis, TokenStream{}, site));
}

// `let CODE =`; the caller writes the value and the `;`.
TokenStream let_code(const Ident& code_ident) {
  const Span site = Span::call_site();
  return TokenStream{Ident("let", site), code_ident, Punct{'=', Spacing::Alone, site}};
}

}  // namespace

TokenStream build_code_statement(const Ident& code_ident, const MetaNode& code_item, const FieldBindingMap& fields,
                                 bool list_allowed) {
  const std::vector<StrLiteralNode> strings = collect_code_strings(code_item, list_allowed);
  const Span site = Span::call_site();
  TokenStream out = let_code(code_ident);
  // With lists allowed, a single string also becomes an array, so the identifier is bound to an
  // iterator whatever the count: `code = "x"` gives `[format!(..)].into_iter()`. If no string was
  // usable the brackets stay empty.
  if (list_allowed) {
    TokenStream formats;
    for (size_t i = 0; i < strings.size(); ++i) {
      if (i > 0) formats.push(Punct{',', Spacing::Alone, site});
      formats.append(build_format_call(fields, strings[i].value, strings[i].span()));
    }
    out.push(Group(Delimiter::Bracket, formats, site));
    out.push(Punct{'.', Spacing::Alone, site});
    out.push(Ident("into_iter", site));
    out.push(Group(Delimiter::Parenthesis, TokenStream{}, site));
  } else if (strings.size() == 1) {
    out.append(build_format_call(fields, strings[0].value, strings[0].span()));
  } else {
    push_path_call(out, {"String", "new"});
  }
  out.push(Punct{';', Spacing::Alone, site});
  return out;
}

TokenStream build_empty_code_statement(const Ident& code_ident) {
  TokenStream out = let_code(code_ident);
  // An empty iterator fits where the list form of build_code_statement would also bind an
  // iterator, so code using the identifier can treat both alike.
  push_path_call(out, {"std", "iter", "empty"});
  out.push(Punct{';', Spacing::Alone, Span::call_site()});
  return out;
}

}  // namespace vakto::diagnostics
