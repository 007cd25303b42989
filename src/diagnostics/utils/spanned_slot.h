#pragma once
// A value that an attribute may give at most once, kept with the span of the
// place that gave it. A second store is reported ("specified multiple times"
// at the new place, with the note "previously specified here" at the first)
// and discarded; the first value stays and the caller goes on.
#include <optional>
#include <utility>

#include "platform/tokens/span.h"

namespace vakto::diagnostics {

// Emits the repetition error for a store at `repeated` into a slot filled at
// `first`.
void report_repeated_store(Span repeated, Span first);

template <class T>
class SpannedSlot {
 public:
  void store_once(T value, Span span) {
    if (value_) {
      report_repeated_store(span, span_);
      return;
    }
    value_.emplace(std::move(value));
    span_ = span;
  }

  // Moves the value out; the slot is empty afterwards.
  std::optional<T> take_value() {
    std::optional<T> taken = std::move(value_);
    value_.reset();
    return taken;
  }

  // The stored value, or null when the slot is empty.
  const T* peek_value() const { return value_ ? &*value_ : nullptr; }

  bool has_value() const { return value_.has_value(); }
  // The span given with the stored value (meaningless when empty).
  Span stored_span() const { return span_; }

 private:
  std::optional<T> value_;
  Span span_;
};

// The value type of a slot that only marks that something was given.
struct Given {};

}  // namespace vakto::diagnostics
