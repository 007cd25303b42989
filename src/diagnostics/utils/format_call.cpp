/*
 * Builds the tokens of a `format!` call in two passes. build_format_call first walks the template,
 * letting scan_placeholder_name step over each placeholder and gathering the names in a set. It
 * then drops names that cannot be a field's and has format_argument look up the rest. Problems are
 * emitted on the way without stopping the build, so the caller gets a complete call back.
 */
#include "src/diagnostics/utils/format_call.h"

#include <set>

#include "platform/builder/quote.h"
#include "platform/lex/lexer.h"
#include "platform/unicode/xid.h"
#include "src/diagnostics/error/derive_error.h"

namespace vakto::diagnostics {

namespace {

// A name that can stand as a named argument of `format!` and as a field's
// name: an identifier other than `_`, or a raw identifier that lexes as one
// (`r#self` does not).
bool is_field_name(std::string_view name) {
  if (name.starts_with("r#")) {
    name.remove_prefix(2);
    return is_identifier(name) && !is_reserved_raw_name(name);
  }
  return name != "_" && is_identifier(name);
}

}  // namespace

// For `{x:?}` with pos at 1, the name ends at 2 and the brace is at 4, so this returns `x` and
// leaves pos at 5.
std::optional<std::string> scan_placeholder_name(std::string_view text, size_t& pos) {
  const size_t name_end = text.find_first_of("}:", pos);
  if (name_end == std::string_view::npos) {
    // Moving pos to the end also ends the caller's scan loop.
    pos = text.size();
    return std::nullopt;
  }
  std::string name(text.substr(pos, name_end - pos));
  const size_t close = text[name_end] == '}' ? name_end : text.find('}', name_end);
  if (close == std::string_view::npos) {
    pos = text.size();
    return std::nullopt;
  }
  pos = close + 1;
  return name;
}

TokenStream format_argument(const FieldBindingMap& fields, Span literal_span, std::string_view name) {
  const Span site = Span::call_site();
  TokenStream out;
  out.push(Ident::make(name, site));
  out.push(Punct{'=', Spacing::Alone, site});
  if (const TokenStream* binding = fields.find(name)) {
    out.append(*binding);
  } else {
    error_at(literal_span, "`" + std::string(name) + "` doesn't refer to a field on this type").emit();
    out.push(Literal::string("{#field}", site));
  }
  return out;
}

TokenStream build_format_call(const FieldBindingMap& fields, std::string_view template_text, Span literal_span) {
  // The set drops repeats and fixes the argument order: `{b} {a} {b}` gives `a`, then `b`.
  std::set<std::string, std::less<>> names;
  size_t pos = 0;
  while (pos < template_text.size()) {
    const char c = template_text[pos++];
    if (c != '{') continue;
    if (pos < template_text.size() && template_text[pos] == '{') {
      ++pos;  // an escaped brace
      continue;
    }
    std::optional<std::string> name = scan_placeholder_name(template_text, pos);
    if (name) names.insert(std::move(*name));
  }

  const Span site = Span::call_site();
  TokenStream args;
  args.push(Literal::string(template_text, site));
  for (const std::string& name : names) {
    // Filtering here keeps empty or numeric names away from Ident::make in format_argument.
    if (!is_field_name(name)) {
      error_at(literal_span, "invalid format string: `{" + name + "}` must name a field of this type").emit();
      continue;
    }
    args.push(Punct{',', Spacing::Alone, site});
    args.append(format_argument(fields, literal_span, name));
  }
  TokenStream out;
  out.push(Ident("format", site));
  out.push(Punct{'!', Spacing::Alone, site});
  out.push(Group(Delimiter::Parenthesis, args, site));
  return out;
}

}  // namespace vakto::diagnostics
