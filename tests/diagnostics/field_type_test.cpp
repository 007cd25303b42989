// Field types as the field attributes see them: optional values, lists and
// plain values, the wrapper code, and the type tests by path suffix.
#include <gtest/gtest.h>

#include "derive_test_host.h"
#include "src/diagnostics/utils/attribute_tests.h"
#include "src/diagnostics/utils/field_type.h"

namespace vakto::diagnostics {
namespace {

using testing::DeriveTestHost;

// A path matches when it agrees with the end of `std::option::Option` or `std::vec::Vec`, so
// `vec::Vec<...>` is a list but `core::option::Option<...>` is plain. References and parentheses
// are not looked through.
TEST(ClassifyFieldType, OptionAndVecByPathSuffixOneLevelDeep) {
  const struct {
    const char* type;
    FieldWrapper::Kind kind;
    // Null where the wrapper is plain, as there is then no inner type to return.
    const char* inner;  // printed inner type
  } cases[] = {
      {"Option<Span>", FieldWrapper::Option, "Span"},
      {"std::option::Option<Span>", FieldWrapper::Option, "Span"},
      {"::std::option::Option<Span>", FieldWrapper::Option, "Span"},
      {"Option<Vec<Span>>", FieldWrapper::Option, "Vec < Span >"},
      {"Vec<Span>", FieldWrapper::Vec, "Span"},
      {"vec::Vec<(Span, Applicability)>", FieldWrapper::Vec, "(Span , Applicability)"},
      {"core::option::Option<Span>", FieldWrapper::Plain, nullptr},
      {"(Option<Span>)", FieldWrapper::Plain, nullptr},
      {"&Option<Span>", FieldWrapper::Plain, nullptr},
      {"Span", FieldWrapper::Plain, nullptr},
      {"MyOption<Span>", FieldWrapper::Plain, nullptr},
      // Without exactly one type argument there is nothing to unwrap.
      {"Option", FieldWrapper::Plain, nullptr},
      {"Vec<'a>", FieldWrapper::Plain, nullptr},
      {"Vec<Span, Global>", FieldWrapper::Plain, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    DeriveTestHost t(c.type);
    const TypeNode type = t.type();
    const FieldWrapper wrapper = classify_field_type(type);
    EXPECT_EQ(wrapper.kind, c.kind);
    // Only the outermost wrapper counts. `Option<Vec<Span>>` is an option whose inner type is
    // `Vec<Span>`, so it is not repeated.
    EXPECT_EQ(is_repeated(wrapper), c.kind == FieldWrapper::Vec);
    if (c.inner) {
      ASSERT_NE(wrapped_type(wrapper), nullptr);
      EXPECT_EQ(print(wrapped_type(wrapper)->to_token_stream()), c.inner);
    } else {
      EXPECT_EQ(wrapped_type(wrapper), nullptr);
    }
  }
}

// Tokens spliced in by a macro can arrive in a group without delimiters. The group prints like the
// bare type but is parsed as a node around it, so `Option<Span>` inside it is not seen as a path
// and is not unwrapped.
TEST(ClassifyFieldType, TypeSplicedInAnInvisibleGroupIsPlain) {
  DeriveTestHost t("");
  TokenStream spliced;
  // The text is lexed as an additional file on the same host, so its spans belong to the host that
  // is current while the group is parsed.
  spliced.push(Group(Delimiter::None, t.host.lex_file("Option<Span>"), t.host.call_site()));
  ParseResult<TypeNode> type = parse_all<TypeNode>(spliced);
  ASSERT_TRUE(type);
  EXPECT_EQ(classify_field_type(*type).kind, FieldWrapper::Plain);
}

// The wrapper binds the inner value under the same name as the outer one. The shadowing lets the
// code written for a plain `__binding_0` work unchanged inside the `if let` or the `for`.
TEST(WrapFieldCode, RunsTheCodeOncePerPresentValue) {
  const struct {
    const char* type;
    const char* wrapped;
  } cases[] = {
      {"Span", "diag . x () ;"},
      {"Option<Span>", "if let Some (__binding_0) = __binding_0 { diag . x () ; }"},
      {"Vec<Span>", "for __binding_0 in __binding_0 { diag . x () ; }"},
  };
  for (const auto& c : cases) {
    DeriveTestHost t(c.type);
    const Ident binding("__binding_0", t.host.call_site());
    const TokenStream code = t.host.lex_file("diag.x();");
    EXPECT_EQ(print(wrap_field_code(classify_field_type(t.type()), binding, code)), c.wrapped) << c.type;
  }
  // Empty code still gets its wrapper, with an empty body.
  DeriveTestHost t("Option<Span>");
  const Ident binding("__binding_0", t.host.call_site());
  EXPECT_EQ(print(wrap_field_code(classify_field_type(t.type()), binding, TokenStream{})),
            "if let Some (__binding_0) = __binding_0 { }");
}

// Comparison runs backwards and stops when either path runs out, so both the shorter `Span` and
// the longer `a::vakto_span::Span` match. `crate::Span` fails at its second segment from the end,
// and `MultiSpan` fails because whole segments are compared. Generic arguments are ignored.
TEST(TypePathEndsWith, ComparesSegmentNamesFromTheEnd) {
  const struct {
    const char* type;
    bool span;  // ends with vakto_span::Span
  } cases[] = {
      {"Span", true},
      {"vakto_span::Span", true},
      {"::vakto_span::Span", true},
      {"a::vakto_span::Span", true},
      {"Span<'a>", true},
      {"crate::Span", false},
      {"vakto_span::Span::Inner", false},
      {"&Span", false},
      {"(Span)", false},
      {"[Span; 1]", false},
      {"(Span,)", false},
      {"MultiSpan", false},
  };
  for (const auto& c : cases) {
    DeriveTestHost t(c.type);
    EXPECT_EQ(type_path_ends_with(t.type(), {"vakto_span", "Span"}), c.span) << c.type;
  }
}

// `(())` is the unit type in parentheses and `((),)` is a tuple with one element; neither is the
// empty tuple itself.
TEST(IsUnitType, OnlyTheEmptyTuple) {
  for (const auto& [type, unit] : {std::pair{"()", true}, {"(())", false}, {"((),)", false}, {"Unit", false}}) {
    DeriveTestHost t(type);
    EXPECT_EQ(is_unit_type(t.type()), unit) << type;
  }
}

// The check takes the type as given and does not look through `Option` or a reference, so for an
// optional field the wrapped type has to be passed. The message shows the last path segment and
// the form of the content: `#[x::applicability = 1]` is written `#[applicability = ...]`.
TEST(RequireFieldType, ReportsAtTheAttributeByItsForm) {
  const struct {
    const char* attribute;
    const char* type;
    bool applicability;  // else the span test
    const char* diagnostics;
  } cases[] = {
      {"#[primary_span]", "String", false,
       "the `#[primary_span]` attribute can only be applied to fields of type `Span` or `MultiSpan` @ "
       "`#[primary_span]`"},
      {"#[primary_span]", "MultiSpan", false, ""},
      {"#[primary_span]", "vakto_errors::MultiSpan", false, ""},
      {"#[primary_span]", "Option<Span>", false,
       "the `#[primary_span]` attribute can only be applied to fields of type `Span` or `MultiSpan` @ "
       "`#[primary_span]`"},
      {"#[label(slug)]", "&Span", false,
       "the `#[label(...)]` attribute can only be applied to fields of type `Span` or `MultiSpan` @ "
       "`#[label(slug)]`"},
      {"#[x::applicability = 1]", "Span", true,
       "the `#[applicability = ...]` attribute can only be applied to fields of type `Applicability` @ "
       "`#[x::applicability = 1]`"},
      {"#[applicability]", "vakto_errors::Applicability", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attribute);
    // Attribute and field are lexed as one input, so the attribute's span can be turned back into
    // its source text in the expected message.
    DeriveTestHost t(std::string(c.attribute) + " field: " + c.type);
    const FieldNode field = t.named_field();
    const AttributeNode& attribute = field.attrs.front();
    DeriveStatus status =
        c.applicability ? require_applicability_type(attribute, field.type) : require_span_type(attribute, field.type);
    // An empty `diagnostics` string marks a row that must succeed.
    EXPECT_EQ(status.ok(), *c.diagnostics == 0);
    if (!status) {
      // The message has been emitted by now, so the error must not carry another one.
      EXPECT_TRUE(status.error().is_reported());
    }
    EXPECT_EQ(t.diagnostics(), c.diagnostics);
  }
}

// Writing the message needs the parsed content to pick its form. With `(,)` there is none, so the
// parse error is returned in place of the type error, and nothing is emitted for it here.
TEST(RequireFieldType, ContentThatDoesNotParseFailsWithItsSyntaxError) {
  DeriveTestHost t("#[primary_span(,)]");
  const DeriveError error = report_field_type_error(t.attribute(), "`Span`");
  ASSERT_NE(error.syntax_error(), nullptr);
  EXPECT_TRUE(t.host.diagnostics.empty());
}

// A `///` comment lexes to a `doc` attribute with a value, and the newline in the first row ends
// the comment so that `x: u8` is still read as the field. `doc::a` is refused because its last
// segment is `a`.
TEST(IsDocAttribute, ByTheLastSegmentInAnyForm) {
  const struct {
    const char* field;
    bool doc;
  } cases[] = {
      {"/// text\n x: u8", true}, {"#[doc(hidden)] x: u8", true}, {"#[a::doc] x: u8", true},
      {"#[docs] x: u8", false},   {"#[doc::a] x: u8", false},
  };
  for (const auto& c : cases) {
    DeriveTestHost t(c.field);
    EXPECT_EQ(is_doc_attribute(t.named_field().attrs.front()), c.doc) << c.field;
  }
}

}  // namespace
}  // namespace vakto::diagnostics
