/*
 * Builds the text of the "is not a valid attribute" errors from parsed attributes. Both error
 * builders open the quoted attribute, add the path and the suffix for its form, and close with the
 * same constant.
 */
#include "src/diagnostics/error/attribute_errors.h"

#include "src/diagnostics/error/derive_error.h"

namespace vakto::diagnostics {

namespace {

// Begins with the "]`" that closes the "`#[" opened by both messages, so the two must change
// together.
constexpr std::string_view kNotValid = "]` is not a valid attribute";

}  // namespace

std::string_view meta_form_suffix(MetaKind kind) {
  switch (kind) {
    case MetaKind::Path: return "";
    case MetaKind::List: return "(...)";
    case MetaKind::NameValue: return " = ...";
  }
  return "";
}

std::string path_text(const PathNode& path) {
  std::string text;
  bool first = true;
  for (const PathSegmentNode& segment : path.segments) {
    // For `a::b` the first segment gets no separator; for `::a::b` the leading colon puts one
    // before `a` too.
    if (!first || path.leading_colon) text += "::";
    first = false;
    text += segment.ident.to_string();
  }
  return text;
}

HostDiagnostic invalid_attribute_error(const AttributeNode& attribute, const MetaNode& content) {
  std::string message = "`#[" + path_text(attribute.path);
  message += meta_form_suffix(content.kind);
  message += kNotValid;
  return error_at(attribute.span(), std::move(message));
}

HostDiagnostic invalid_nested_attribute_error(const AttributeNode& attribute, const NestedMetaNode& element) {
  std::string message = "`#[" + attribute.name().to_string() + "(";
  if (element.is_meta()) {
    message += path_text(element.meta->path);
    message += meta_form_suffix(element.meta->kind);
  } else {
    // A literal's own text is not shown, just this fixed placeholder.
    message += "\"...\"";
  }
  message += ")";
  message += kNotValid;
  return error_at(element.span(), std::move(message));
}

}  // namespace vakto::diagnostics
