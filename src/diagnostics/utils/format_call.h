#pragma once
// `format!` calls over a variant's fields for the templates of suggestion
// code: every `{name}` placeholder of a template becomes the named argument
// `name = <binding of the field name>`.
#include <optional>
#include <string>
#include <string_view>

#include "platform/tokens/token.h"
#include "src/diagnostics/utils/field_binding_map.h"

namespace vakto::diagnostics {

// With `pos` just after the opening brace of a placeholder: the name, the run
// up to the first "}" or ":"; a format spec after ":" is passed over up to
// the next "}", which ends the placeholder and is passed over too. Nothing
// when the text ends before that "}". Only ASCII characters matter here, and
// UTF-8 never holds them inside another character, so the scan goes by bytes.
std::optional<std::string> scan_placeholder_name(std::string_view text, size_t& pos);

// `name = <binding>`; a name that is no field of the variant is reported
// ("`name` doesn't refer to a field on this type" at `literal_span`) and gets
// the value "{#field}", so the call keeps its shape.
TokenStream format_argument(const FieldBindingMap& fields, Span literal_span, std::string_view name);

// `format!("<template>", a = .., b = ..)`: the template unchanged as one new
// string literal, then one argument per distinct placeholder name, in
// ascending byte order. A placeholder whose name cannot name a field (empty,
// digits, anything that is no identifier) is reported at `literal_span` and
// gets no argument.
TokenStream build_format_call(const FieldBindingMap& fields, std::string_view template_text, Span literal_span);

}  // namespace vakto::diagnostics
