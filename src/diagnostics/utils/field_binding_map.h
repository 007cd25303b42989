#pragma once
// The map from a variant's field names to the tokens that name each field's
// binding in generated code; format placeholders in suggestion code are
// resolved against it. Keys are the names as they print (a raw identifier
// keeps its "r#"); positional fields have no entry.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/derive/shape.h"
#include "platform/tokens/token.h"

namespace vakto::diagnostics {

class FieldBindingMap {
 public:
  // A key given again replaces the earlier value.
  void insert(std::string name, TokenStream binding) { map_.insert_or_assign(std::move(name), std::move(binding)); }
  // The binding tokens of the field printed as `name`, or null.
  const TokenStream* find(std::string_view name) const {
    auto it = map_.find(name);
    return it == map_.end() ? nullptr : &it->second;
  }
  size_t size() const { return map_.size(); }

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, TokenStream, TextHash, std::equal_to<>> map_;
};

// The map of one variant: each named field's printed name to its binding
// identifier.
FieldBindingMap collect_field_bindings(const VariantShape& variant);

}  // namespace vakto::diagnostics
