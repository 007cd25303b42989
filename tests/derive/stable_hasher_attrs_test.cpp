/*
 * Checks how the `stable_hasher` attributes on a field are read into its settings. Both tests
 * paste attribute text in front of a field, parse the struct and hand that field to
 * parse_stable_hasher_attrs. The first compares the resulting settings, and the second expects a
 * Panic for attributes that set nothing.
 */
#include "platform/host/panic.h"
#include "src/hash_stable/hash_stable.h"
#include "tests/derive/derive_fixture.h"

namespace vakto::testing {
namespace {

class StableHasherAttrsTest : public DeriveTest {};

// Settings add up over all attributes of the field. `ignore` counts in any form, with or without a
// value, and unknown entries beside a valid one are tolerated. For `project(x(1), y)` only the
// first entry's name, `x`, is used.
TEST_F(StableHasherAttrsTest, SettingsOfAField) {
  struct Case {
    const char* attrs;
    bool ignore;
    const char* project;  // null: none
  };
  const Case cases[] = {
      {"", false, nullptr},
      {"#[stable_hasher(ignore)]", true, nullptr},
      {"#[stable_hasher(ignore = 1)]", true, nullptr},
      {"#[stable_hasher(ignore(1))]", true, nullptr},
      {"#[stable_hasher(ignore, project(x))]", true, "x"},
      {"#[stable_hasher(project(x))]", false, "x"},
      {"#[stable_hasher(project(x(1), y))]", false, "x"},
      {"#[stable_hasher(project(x), project(y))]", false, "y"},
      // A later `project` replaces an earlier one; a path of several segments
      // leaves none.
      {"#[stable_hasher(project(x))] #[stable_hasher(project(a::b))]", false, nullptr},
      {"#[stable_hasher(\"lit\", other, ignore)]", true, nullptr},
      // Attributes that are not `stable_hasher` itself, or whose content is
      // no meta item, are passed over.
      {"#[doc = \"x\"] #[other(ignore)] #[a::stable_hasher(ignore)] #[stable_hasher(+)]", false, nullptr},
      {"#[r#stable_hasher(other)] #[stable_hasher::x]", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attrs);
    const ItemNode& definition = item(std::string("struct S { ") + c.attrs + " a: u8 }");
    StableHasherAttrs attrs = parse_stable_hasher_attrs(definition.fields.fields[0]);
    EXPECT_EQ(attrs.ignore, c.ignore);
    // Both sides map a missing projection to the same text, so one comparison covers presence and
    // name.
    EXPECT_EQ(attrs.project ? attrs.project->to_string() : "<none>", c.project ? c.project : "<none>");
  }
}

// Each `stable_hasher` attribute has to set something by itself: in the last case the valid
// `ignore` does not make up for the second attribute.
TEST_F(StableHasherAttrsTest, AnAttributeThatSetsNothingStopsTheExpansion) {
  const char* cases[] = {
      "#[stable_hasher]",
      "#[stable_hasher = \"x\"]",
      "#[stable_hasher()]",
      "#[stable_hasher(other)]",
      "#[stable_hasher(\"lit\")]",
      "#[stable_hasher(project)]",
      "#[stable_hasher(project = \"x\")]",
      "#[stable_hasher(project(\"x\"))]",
      "#[stable_hasher(project())]",
      "#[stable_hasher(ignore)] #[stable_hasher(other)]",
  };
  for (const char* attrs : cases) {
    SCOPED_TRACE(attrs);
    const ItemNode& definition = item(std::string("struct S { ") + attrs + " a: u8 }");
    try {
      parse_stable_hasher_attrs(definition.fields.fields[0]);
      // Reached only if the call above returns, which would mean that the attribute was accepted.
      ADD_FAILURE() << "no panic";
    } catch (const Panic& p) {
      EXPECT_EQ(p.message, "error parsing stable_hasher");
    }
  }
}

}  // namespace
}  // namespace vakto::testing
