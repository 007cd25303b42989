/*
 * Records the identifiers of messages and terms across resources and reports each reuse, skipping
 * comments and junk.
 */
#include "platform/fluent/bundle.h"

namespace vakto::fluent {

std::vector<OverridingError> Bundle::add_resource(const Resource& resource) {
  std::vector<OverridingError> errors;
  for (const Entry& entry : resource.entries) {
    if (entry.kind != EntryKind::Message && entry.kind != EntryKind::Term) continue;
    // A repeated identifier leaves the set unchanged, and `it` points at the one already held.
    auto [it, added] = ids_.emplace(entry.id);
    if (!added) errors.push_back({entry.kind, *it});
  }
  return errors;
}

}  // namespace vakto::fluent
