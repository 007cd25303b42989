#pragma once
// Diagnostics and panics as the host compiler shows them, written to standard
// error at once and in one piece, so that they interleave correctly with what
// the library itself writes there.
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/diagnostic.h"
#include "platform/host/span_table.h"

namespace vakto::driver {

//   error: MESSAGE
//    --> FILE:LINE:COL
//     = note: MESSAGE
//     = help: MESSAGE
//    --> FILE:LINE:COL          (for a child with a span)
std::string format_diagnostic(const HostDiagnostic& diagnostic, const SpanTable& spans);

//   error: macro `NAME` panicked
//     = help: message: TEXT     (when the panic has a text)
std::string format_panic(std::string_view macro, const std::optional<std::string>& text);

// "error: MESSAGE", with a location line when one is given.
std::string format_error(std::string_view message, std::string_view file = {}, uint32_t line = 0, uint32_t column = 0);

void write_stderr(std::string_view text);

}  // namespace vakto::driver
