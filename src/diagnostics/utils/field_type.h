#pragma once
// A field's type as the field attributes see it: an optional value, a list or
// a plain value; the wrapper that runs an attribute's code once per present
// value; and the type tests by path suffix with their error report.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/syntax/attribute.h"
#include "platform/syntax/type.h"
#include "src/diagnostics/error/derive_error.h"

namespace vakto::diagnostics {

struct FieldWrapper {
  enum Kind : uint8_t { Option, Vec, Plain };
  Kind kind = Plain;
  const TypeNode* inner = nullptr;  // Option and Vec: the one type argument; points into the field's type
};

// `std::option::Option<T>` (or any path ending so, such as `Option<T>`) is
// Option, `std::vec::Vec<T>` Vec, anything else Plain; only one level is
// taken. A path ending so whose last segment does not carry exactly one type
// argument has no payload to unwrap and is Plain.
FieldWrapper classify_field_type(const TypeNode& type);
inline bool is_repeated(const FieldWrapper& wrapper) { return wrapper.kind == FieldWrapper::Vec; }
inline const TypeNode* wrapped_type(const FieldWrapper& wrapper) { return wrapper.inner; }

// `code` for Plain, `if let Some(B) = B { code }` for Option, `for B in B {
// code }` for Vec; inside, B names the present value.
TokenStream wrap_field_code(const FieldWrapper& wrapper, const Ident& binding, TokenStream code);

// True for a path type whose last segments are named `names` (compared from
// the end; arguments and a leading `::` ignored): `Span`, `vakto_span::Span`
// and `a::vakto_span::Span` end with {"vakto_span", "Span"}, `crate::Span`
// does not. Any other kind of type gives false.
bool type_path_ends_with(const TypeNode& type, std::initializer_list<std::string_view> names);
// `()` only; not `(())` and not a tuple with elements.
inline bool is_unit_type(const TypeNode& type) { return type.is_unit(); }

// Emits "the `#[NAME...]` attribute can only be applied to fields of type
// TYPE_TEXT" at the attribute and fails; an attribute whose content does not
// parse fails with its SyntaxError instead, unreported.
DeriveError report_field_type_error(const AttributeNode& attribute, std::string_view type_text);

DeriveStatus require_field_type(const AttributeNode& attribute, const TypeNode& type,
                                std::initializer_list<std::string_view> names, std::string_view type_text);
// `vakto_errors::Applicability`.
DeriveStatus require_applicability_type(const AttributeNode& attribute, const TypeNode& type);
// `vakto_span::Span` or `vakto_errors::MultiSpan`.
DeriveStatus require_span_type(const AttributeNode& attribute, const TypeNode& type);

}  // namespace vakto::diagnostics
