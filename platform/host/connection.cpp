/*
 * Keeps the current thread's host connection and forwards the span and diagnostic calls of macro
 * code to it; a call without a connection panics.
 */
#include "platform/host/connection.h"

#include "platform/host/panic.h"

namespace vakto {

namespace {
// The host interface's per-thread connection state.
thread_local HostConnection* current_connection = nullptr;
}  // namespace

HostConnection& current_host() {
  if (!current_connection) panic("no host connection on this thread");
  return *current_connection;
}

// The old connection is saved before the new one replaces it, so scopes can nest and must end in
// reverse order.
HostScope::HostScope(HostConnection& connection) : previous_(current_connection) { current_connection = &connection; }

HostScope::~HostScope() { current_connection = previous_; }

Span Span::call_site() { return current_host().call_site(); }

Span Span::join(Span other) const {
  if (auto joined = current_host().join(*this, other)) return *joined;
  return *this;
}

std::string Span::source_path() const { return current_host().source_path(*this); }

void HostDiagnostic::emit() const { current_host().emit(*this); }

}  // namespace vakto
