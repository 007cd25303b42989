// The map from a variant's field names to their bindings.
#include <gtest/gtest.h>

#include "derive_test_host.h"
#include "src/diagnostics/utils/field_binding_map.h"

namespace vakto::diagnostics {
namespace {

using testing::DeriveTestHost;

TEST(CollectFieldBindings, NamedFieldsByPrintedName) {
  const struct {
    const char* item;
    // Index into the shape's variants. A struct has a single variant at index 0.
    size_t variant;
    std::vector<std::pair<const char*, const char*>> entries;  // name, binding; null binding: absent
  } cases[] = {
      {"struct S { a: u8, r#type: u8, c: u8 }",
       0,
       {{"a", "__binding_0"}, {"r#type", "__binding_1"}, {"type", nullptr}, {"c", "__binding_2"}}},
      {"struct S(u8, u8);", 0, {{"0", nullptr}}},
      {"enum E { A { x: u8 }, B { y: u8, x: u8 } }", 1, {{"y", "__binding_0"}, {"x", "__binding_1"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    DeriveTestHost t(c.item);
    const ItemNode item = t.item();
    ParseResult<DeriveShape> shape = shape_from_item(item);
    ASSERT_TRUE(shape);
    // Binding numbers start again in each variant: `y` in `B` is `__binding_0` even though `A` has
    // a field before it.
    const FieldBindingMap map = collect_field_bindings(shape->variants[c.variant]);
    size_t present = 0;
    for (const auto& [name, binding] : c.entries) {
      const TokenStream* found = map.find(name);
      // A raw name is stored with its prefix, so `r#type` is found and `type` is not.
      ASSERT_EQ(found != nullptr, binding != nullptr) << name;
      if (!found) continue;
      ++present;
      EXPECT_EQ(print(*found), binding);
    }
    // The size check catches entries the row does not list. For `S(u8, u8)` it requires an empty
    // map, because tuple fields have no name to look up.
    EXPECT_EQ(map.size(), present);
  }
}

}  // namespace
}  // namespace vakto::diagnostics
