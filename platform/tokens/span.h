#pragma once
// A span is a small handle to a source region owned by the host. The library
// never looks inside one; it asks the host connection of the current thread
// for the call site, for joins and for the source file behind a span.
#include <cstdint>
#include <string>

namespace vakto {

struct Span {
  uint32_t handle = 0;

  // The span of the macro invocation being expanded.
  static Span call_site();
  // A span covering both; `*this` when the host cannot join them (other files).
  Span join(Span other) const;
  // Path of the source file that holds this span, as the host knows it.
  std::string source_path() const;

  friend bool operator==(Span, Span) = default;
};

}  // namespace vakto
