/*
 * Opens a resource file, reads it whole and checks its encoding, turning each failure into a
 * `ReadFailure` whose flag selects the caller's "could not open" or "could not read" wording.
 */
#include "src/diagnostics/fluent/read_resource.h"

#include <cerrno>

#include "platform/host/regular_file.h"
#include "platform/unicode/utf8.h"

namespace vakto::fluent_macro {

std::variant<std::string, ReadFailure> read_resource_file(const std::filesystem::path& path) {
  RegularFile::Refusal refusal;
  std::optional<RegularFile> file = RegularFile::open(path.string(), refusal);
  if (!file) {
    using Reason = RegularFile::Refusal::Reason;
    if (refusal.reason == Reason::CannotOpen) return ReadFailure{false, refusal.text()};
    // A directory counts as opened but unreadable and gets the system's own text for EISDIR.
    return ReadFailure{true, refusal.reason == Reason::Directory ? system_error_text(EISDIR) : refusal.text()};
  }
  std::string text, error;
  if (file->read_all(text, error) != RegularFile::ReadResult::Read) return ReadFailure{true, error};
  // The search gives `npos` when no invalid byte is found, so an empty file passes.
  if (unicode::utf8_invalid_offset(text) != std::string::npos) {
    return ReadFailure{true, "stream did not contain valid UTF-8"};
  }
  return text;
}

}  // namespace vakto::fluent_macro
