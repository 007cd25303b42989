#pragma once
// A message bundle that only keeps identifiers: adding a resource tells which
// of its messages and terms reuse an identifier the bundle already holds.
// Messages and terms share one identifier space; a term is known by its
// identifier without the "-".
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/fluent/resource.h"

namespace vakto::fluent {

struct OverridingError {
  EntryKind kind;  // Message or Term: the entry that came later
  std::string id;
  friend bool operator==(const OverridingError&, const OverridingError&) = default;
};

class Bundle {
 public:
  // Adds every message and term of `resource`, in order; each one whose
  // identifier is held already (also from earlier in the same resource) is
  // reported.
  std::vector<OverridingError> add_resource(const Resource& resource);

 private:
  std::unordered_set<std::string> ids_;
};

}  // namespace vakto::fluent
