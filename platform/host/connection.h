#pragma once
// What a macro asks of its host while it runs. The library side implements this
// over the C interface (platform/host/abi.h); tests and the in-process driver
// paths use a local implementation. The connection is per thread: a macro runs
// to its end on the thread that called it.
#include <optional>
#include <string>

#include "platform/host/diagnostic.h"
#include "platform/tokens/span.h"

namespace vakto {

class HostConnection {
 public:
  virtual ~HostConnection() = default;
  virtual Span call_site() = 0;
  // Empty when the two spans cannot be joined (for example, other files).
  virtual std::optional<Span> join(Span a, Span b) = 0;
  virtual std::string source_path(Span span) = 0;
  virtual void emit(const HostDiagnostic& diagnostic) = 0;
};

// The connection of the calling thread; panics when there is none.
HostConnection& current_host();

// Installs a connection for the current thread for the lifetime of the scope,
// restoring the previous one afterwards.
class HostScope {
 public:
  explicit HostScope(HostConnection& connection);
  ~HostScope();
  HostScope(const HostScope&) = delete;
  HostScope& operator=(const HostScope&) = delete;

 private:
  HostConnection* previous_;
};

}  // namespace vakto
