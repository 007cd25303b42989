/*
 * Checks how a field's type steers the codec derives: which trait its decode call names, how its
 * binding is taken for encoding, and which span the decoder argument carries. Definitions come
 * either from the fixture's parser or from a helper that assembles them token by token.
 */
#include "src/serialize/serialize.h"
#include "tests/derive/derive_fixture.h"

namespace vakto::testing {
namespace {

class CodecFieldsTest : public DeriveTest {
 protected:
  // `struct S<'a> { a: <type> }` with the field's type tokens wrapped in an
  // invisible group when `invisible` is set, as a type reaches a derive from
  // another macro's expansion.
  const ItemNode& with_field_type(const char* type, bool invisible) {
    // A none-delimited group has no spelling in source text, so the definition is put together
    // from tokens instead of being lexed in one piece.
    TokenStream fields = lex("a:");
    TokenStream type_tokens = lex(type);
    if (invisible) {
      fields.push(Group(Delimiter::None, type_tokens, Span::call_site()));
    } else {
      fields.append(type_tokens);
    }
    TokenStream source = lex("struct S<'a>");
    source.push(Group(Delimiter::Brace, fields, Span::call_site()));
    ParseResult<ItemNode> parsed = parse_all<ItemNode>(source);
    if (!parsed) ADD_FAILURE() << type << ": " << parsed.error().message();
    return items_.emplace_back(std::move(parsed).value());
  }

 private:
  // A deque leaves references to earlier elements valid when it grows at the end, which the
  // references returned by with_field_type depend on.
  std::deque<ItemNode> items_;
};

// The test looks at the outermost token tree alone. A bare `&'a u8` counts as a reference, but the
// same type inside an invisible group decodes through Decodable and binds by `ref`.
TEST_F(CodecFieldsTest, OnlyAnOutermostReferenceTypeDecodesByReferenceAndBindsByMove) {
  struct Case {
    const char* type;
    bool invisible;
    bool reference;
  };
  const Case cases[] = {
      {"&'a u8", false, true},
      {"&'a u8", true, false},
      {"&'a mut [u8]", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.invisible ? " in an invisible group" : ""));
    DeriveShape s = std::move(shape_from_item(with_field_type(c.type, c.invisible))).value();
    const FieldBinding& binding = s.variants[0].bindings[0];
    EXPECT_EQ(is_reference_typed(*binding.field), c.reference);
    EXPECT_EQ(encode_bind_style(binding), c.reference ? BindStyle::ByMove : BindStyle::ByRef);
    EXPECT_EQ(flat(field_decode_call(*binding.field)),
              expected(c.reference ? "::vakto_middle::ty::codec::RefDecodable::decode(__decoder)"
                                   : "::vakto_serialize::Decodable::decode(__decoder)"));
  }
}

TEST_F(CodecFieldsTest, APositionalFieldsDecoderArgumentSpansItsWholeType) {
  const ItemNode& definition = item("struct S(u8, Vec<(u8, u16)>);");
  for (const FieldNode& field : definition.fields.fields) {
    TokenStream call = field_decode_call(field);
    // The call's last token is its parenthesized argument list, and that group's span is the one
    // under test.
    const Group& argument = get<Group>(call[call.size() - 1]);
    const SourceRange& joined = host.spans.at(argument.span).range;
    // For `Vec<(u8, u16)>` the joined range runs from the start of `Vec` to the end of the closing
    // `>`. For `u8` both ends come from one token.
    EXPECT_EQ(joined.lo, host.spans.at(span_of(field.type.tokens.front())).range.lo);
    EXPECT_EQ(joined.hi, host.spans.at(span_of(field.type.tokens.back())).range.hi);
    EXPECT_EQ(span_of(argument.inner()[0]), Span::call_site());
  }
}

}  // namespace
}  // namespace vakto::testing
