#include "platform/host/panic.h"
#include "src/hash_stable/hash_stable.h"

namespace vakto {

namespace {

// Applies one element of a `stable_hasher(...)` list; true when it set
// something.
bool apply_setting(StableHasherAttrs& attrs, const MetaNode& setting) {
  if (setting.path.is_ident("ignore")) {
    attrs.ignore = true;
    return true;
  }
  if (setting.path.is_ident("project") && setting.kind == MetaKind::List && !setting.nested.empty() &&
      setting.nested.front().is_meta()) {
    // A member path of several segments counts as a setting but names no
    // member, so the field is hashed whole.
    const Ident* member = setting.nested.front().meta->path.get_ident();
    attrs.project = member ? std::optional<Ident>(*member) : std::nullopt;
    return true;
  }
  return false;
}

}  // namespace

StableHasherAttrs parse_stable_hasher_attrs(const FieldNode& field) {
  StableHasherAttrs attrs;
  for (const AttributeNode& attr : field.attrs) {
    ParseResult<MetaNode> meta = attr.parse_meta();
    if (!meta || !meta->path.is_ident("stable_hasher")) continue;
    bool set_any = false;
    if (meta->kind == MetaKind::List) {
      for (const NestedMetaNode& nested : meta->nested) {
        if (nested.is_meta() && apply_setting(attrs, *nested.meta)) set_any = true;
      }
    }
    if (!set_any) panic("error parsing stable_hasher");
  }
  return attrs;
}

}  // namespace vakto
