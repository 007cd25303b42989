/*
 * Recognizes field types by the way their paths are written and adapts generated code to optional
 * and list fields. classify_field_type peels off one `Option` or `Vec`, wrap_field_code later
 * builds the matching `if let` or `for`, and the require functions compare a type with the names
 * an attribute accepts. No type is resolved, so an alias with another name does not match.
 */
#include "src/diagnostics/utils/field_type.h"

#include <string>

#include "platform/builder/quote.h"
#include "src/diagnostics/error/attribute_errors.h"

namespace vakto::diagnostics {

namespace {

// The single type argument of the path's last segment, or null.
const TypeNode* single_type_argument(const PathNode& path) {
  const PathSegmentNode& last = path.last_segment();
  if (last.args_kind != PathArgsKind::Angle || last.angle_args.size() != 1) return nullptr;
  const GenericArgNode& arg = last.angle_args.front();
  return arg.kind == GenericArgKind::Type ? arg.type.get() : nullptr;
}

}  // namespace

bool type_path_ends_with(const TypeNode& type, std::initializer_list<std::string_view> names) {
  if (type.kind != TypeKind::Path || type.path.segments.empty()) return false;
  const ArenaVector<PathSegmentNode>& segments = type.path.segments;
  auto segment = segments.rbegin();
  auto name = std::rbegin(names);
  // Compares from the last segment backwards and stops when either side runs out. Against
  // `std::option::Option`, both `Option` and `option::Option` match, while `core::option::Option`
  // fails at its first segment. Generic arguments play no part.
  for (; segment != segments.rend() && name != std::rend(names); ++segment, ++name)
    if (!(segment->ident == *name)) return false;
  return true;
}

FieldWrapper classify_field_type(const TypeNode& type) {
  FieldWrapper::Kind kind;
  if (type_path_ends_with(type, {"std", "option", "Option"})) {
    kind = FieldWrapper::Option;
  } else if (type_path_ends_with(type, {"std", "vec", "Vec"})) {
    kind = FieldWrapper::Vec;
  } else {
    return {};
  }
  // One layer is removed: `Option<Vec<Span>>` gives the payload `Vec<Span>`, which
  // require_span_type then refuses. Without exactly one type argument, as in a bare `Vec`, the
  // field is not treated as wrapped. The payload pointer refers into `type`, which must outlive
  // the result.
  const TypeNode* inner = single_type_argument(type.path);
  if (!inner) return {};
  return {kind, inner};
}

TokenStream wrap_field_code(const FieldWrapper& wrapper, const Ident& binding, TokenStream code) {
  if (wrapper.kind == FieldWrapper::Plain) return code;
  const Span site = Span::call_site();
  TokenStream out;
  if (wrapper.kind == FieldWrapper::Option) {
    out.push(Ident("if", site));
    out.push(Ident("let", site));
    out.push(Ident("Some", site));
    out.push(Group(Delimiter::Parenthesis, TokenStream{binding}, site));
    out.push(Punct{'=', Spacing::Alone, site});
  } else {
    out.push(Ident("for", site));
    out.push(binding);
    out.push(Ident("in", site));
  }
  // This second use of the binding is the value being unwrapped. The pattern before it shadows the
  // name, as in `if let Some(B) = B { .. }`, so code written for a plain field works on the
  // payload unchanged.
  out.push(binding);
  out.push(Group(Delimiter::Brace, code, site));
  return out;
}

DeriveError report_field_type_error(const AttributeNode& attribute, std::string_view type_text) {
  // The attribute is parsed again just to show its form in the message. If that fails, the syntax
  // error is returned in place of the type error.
  ParseResult<MetaNode> content = attribute.parse_meta();
  if (!content) return error_from_syntax(std::move(content).error());
  std::string message = "the `#[" + attribute.name().to_string();
  message += meta_form_suffix(content->kind);
  message += "]` attribute can only be applied to fields of type ";
  message += type_text;
  return report_and_fail(error_at(attribute.span(), std::move(message)));
}

DeriveStatus require_field_type(const AttributeNode& attribute, const TypeNode& type,
                                std::initializer_list<std::string_view> names, std::string_view type_text) {
  if (type_path_ends_with(type, names)) return derive_ok();
  return report_field_type_error(attribute, type_text);
}

DeriveStatus require_applicability_type(const AttributeNode& attribute, const TypeNode& type) {
  return require_field_type(attribute, type, {"vakto_errors", "Applicability"}, "`Applicability`");
}

DeriveStatus require_span_type(const AttributeNode& attribute, const TypeNode& type) {
  // Two separate tests are needed because the accepted types have different paths; one list of
  // names describes the segments of a single path, not alternatives.
  if (type_path_ends_with(type, {"vakto_span", "Span"}) || type_path_ends_with(type, {"vakto_errors", "MultiSpan"}))
    return derive_ok();
  return report_field_type_error(attribute, "`Span` or `MultiSpan`");
}

}  // namespace vakto::diagnostics
