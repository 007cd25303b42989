/*
 * Writes token streams for match patterns, constructors and whole arms, walking variants and
 * fields in shape order. Patterns and constructors share one path writer and one field-group
 * writer, and differ only in the callback that writes each element. The arm functions put a
 * pattern, `=>` and a braced body together, so rebuilding a value is a per-variant arm whose body
 * is a constructor.
 */
#include "platform/derive/arms.h"

#include "platform/builder/quote.h"

namespace vakto {

namespace {

void push_path(TokenStream& out, const VariantShape& variant) {
  // An enum variant gives `Enum::Variant`; a struct has no prefix and gives its bare name.
  if (variant.prefix) {
    out.push(*variant.prefix);
    push_op(out, "::");
  }
  out.push(variant.name);
}

Punct comma() { return Punct{',', Spacing::Alone, Span::call_site()}; }

// The brace or parenthesis group after a variant's path, holding one
// `<name> : <element> ,` or `<element> ,` per field; nothing for a unit.
template <class Element>
void push_fields(TokenStream& out, const VariantShape& variant, Element&& element) {
  FieldsStyle style = variant.fields->style;
  // A unit gets no group at all, while a variant of another style that has no fields still gets an
  // empty one.
  if (style == FieldsStyle::Unit) return;
  TokenStream inner;
  size_t position = 0;
  for (const FieldNode& field : variant.fields->fields) {
    if (style == FieldsStyle::Named) {
      inner.push(*field.ident);
      inner.push(Punct{':', Spacing::Alone, Span::call_site()});
    }
    element(inner, field, position);
    inner.push(comma());
    ++position;
  }
  out.push(Group(style == FieldsStyle::Named ? Delimiter::Brace : Delimiter::Parenthesis, inner, Span::call_site()));
}

void push_arm(TokenStream& out, const VariantShape& variant, const TokenStream& body) {
  variant_pattern_into(out, variant);
  push_op(out, "=>");
  // The braces end the arm, so no comma is needed before the next one.
  out.push(Group(Delimiter::Brace, body, Span::call_site()));
}

}  // namespace

void variant_pattern_into(TokenStream& out, const VariantShape& variant) {
  push_path(out, variant);
  push_fields(out, variant, [&](TokenStream& inner, const FieldNode&, size_t position) {
    // `position` counts fields from 0, so `bindings` must hold one entry per field in the same
    // order.
    const FieldBinding& binding = variant.bindings[position];
    if (binding.style == BindStyle::ByRef) inner.push(Ident("ref", Span::call_site()));
    inner.push(binding.ident);
  });
}

TokenStream variant_pattern(const VariantShape& variant) {
  TokenStream out;
  variant_pattern_into(out, variant);
  return out;
}

TokenStream shape_arms_per_binding(const DeriveShape& shape,
                                   const std::function<TokenStream(const FieldBinding&)>& code_of) {
  TokenStream out;
  for (const VariantShape& variant : shape.variants) {
    TokenStream body;
    for (const FieldBinding& binding : variant.bindings) {
      // Each binding's code sits in its own block, so a `let` for one field stays out of the next;
      // a variant without fields gets an empty body.
      body.push(Group(Delimiter::Brace, code_of(binding), Span::call_site()));
    }
    push_arm(out, variant, body);
  }
  return out;
}

TokenStream shape_arms_per_variant(const DeriveShape& shape,
                                   const std::function<TokenStream(const VariantShape&)>& body_of) {
  TokenStream out;
  for (const VariantShape& variant : shape.variants) push_arm(out, variant, body_of(variant));
  return out;
}

TokenStream variant_construct(const VariantShape& variant,
                              const std::function<TokenStream(const FieldNode&, size_t)>& value_of) {
  TokenStream out;
  push_path(out, variant);
  push_fields(out, variant, [&](TokenStream& inner, const FieldNode& field, size_t position) {
    inner.append(value_of(field, position));
  });
  return out;
}

TokenStream shape_arms_rebuilding(const DeriveShape& shape,
                                  const std::function<TokenStream(const FieldBinding&)>& value_of) {
  return shape_arms_per_variant(shape, [&](const VariantShape& variant) {
    return variant_construct(variant,
                             [&](const FieldNode&, size_t position) { return value_of(variant.bindings[position]); });
  });
}

}  // namespace vakto
