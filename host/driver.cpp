#include "host/driver.h"

#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <new>

#include "host/delimiter_depth.h"
#include "host/file_expander.h"
#include "host/listing.h"
#include "host/options.h"
#include "host/output_writer.h"
#include "host/report.h"
#include "host/source_file.h"
#include "host/source_printer.h"
#include "platform/host/bridge.h"
#include "platform/host/macro_library.h"
#include "platform/host/metadata_record.h"
#include "platform/lex/lexer.h"
#include "platform/print/printer.h"
#include "platform/tokens/arena.h"

namespace vakto::driver {

namespace {

constexpr int kOk = 0;
constexpr int kReportedError = 1;
constexpr int kBadUsage = 2;

// The whole-file text is handed to the output in pieces of about this size.
constexpr size_t kOutputPiece = 1 << 16;

// Resolves the link to the running executable, so the library is looked for beside the real
// program whatever the working directory is. If the link can't be read, the bare file name is
// returned.
std::string default_library_path() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "libvakto_macros.so";
  return (self.parent_path() / "libvakto_macros.so").string();
}

int list_macros(const MacroLibrary& library, OutputWriter& out) {
  const uint8_t* record = library.metadata();
  std::optional<size_t> size = record ? metadata_record_size(record) : std::nullopt;
  std::optional<std::vector<MacroMetadata>> macros = size ? decode_metadata_record(record, *size) : std::nullopt;
  if (!macros) {
    write_stderr(format_error("the library carries no readable metadata record"));
    return kBadUsage;
  }
  out.append(format_listing(*macros));
  return kOk;
}

// One run of the driver over one file.
class Session {
 public:
  Session(const MacroLibrary& library, OutputWriter& out) : library_(library), out_(out), bridge_(library.counters()) {
    bridge_.on_diagnostic = [this](const HostDiagnostic& d, uint64_t) {
      if (d.level == DiagnosticLevel::Error) failed_ = true;
      write_stderr(format_diagnostic(d, bridge_.spans()));
    };
  }

  int expand(const Options& options) {
    const std::string& path = *options.file;
    std::string text, error;
    if (!read_source_file(path, text, error)) {
      write_stderr(format_error("couldn't read `" + path + "`: " + error));
      return kBadUsage;
    }
    const MacroEntry* entry = nullptr;
    if (options.macro && !(entry = library_.find(*options.macro))) {
      write_stderr(format_error("no macro named `" + *options.macro + "` in the library"));
      return kBadUsage;
    }
    if (entry) return expand_with(*entry, path, std::move(text));
    return expand_file(path, std::move(text));
  }

 private:
  int lex_error(const std::string& path, const LexError& e) {
    write_stderr(format_error(e.message, path, e.line, e.column));
    return kBadUsage;
  }

  // The whole file as the input of one macro.
  int expand_with(const MacroEntry& entry, const std::string& path, std::string text) {
    size_t size = text.size();
    LexedFile file = bridge_.lex_file(path, std::move(text));
    if (file.lexed.error) return lex_error(path, *file.lexed.error);
    Span call_site = bridge_.whole_file_span(file.file, size);
    if (std::optional<TokenStream> expansion = run_macro(entry, file.lexed.tokens, call_site)) {
      out_.append(print(*expansion));
      out_.append("\n");
    }
    return failed_ ? kReportedError : kOk;
  }

  // Every use of the library's macros in the file. The file is lexed, expanded
  // and printed a batch of top-level trees at a time, so that memory holds
  // what is being expanded rather than the whole file; a file that does not
  // lex is refused before anything runs.
  int expand_file(const std::string& path, std::string text) {
    if (std::optional<LexError> error = check_lexes(text)) return lex_error(path, *error);
    uint32_t file = bridge_.add_file(path, std::move(text));
    TableSpanSource spans(bridge_.spans(), file);
    LexOptions options;
    options.source_outlives_tokens = true;
    BatchLexer lexer(bridge_.file_text(file), spans, options);

    std::string printed;
    SourcePrinter printer(printed);
    FileExpander expander(
        library_, bridge_.spans(),
        [this](const MacroEntry& e, TokenView input, Span call_site, size_t depth) {
          return run_macro_within(e, input, call_site, depth);
        },
        [&](const TokenTree& tree) {
          printer.feed(tree);
          if (printed.size() >= kOutputPiece) {
            out_.append(printed);
            printed.clear();
          }
        });

    // Each batch's groups live in an arena of its own until the expander is
    // done with its trees; so do the spans taken while it was lexed.
    struct Batch {
      TokenArena arena;
      size_t end = 0;  // the file's top-level trees up to here were lexed by now
      Span first_span;
    };
    std::deque<Batch> batches;
    std::vector<TokenTree> trees;
    size_t lexed = 0;
    for (bool more = true; more;) {
      Batch& batch = batches.emplace_back();
      batch.first_span = bridge_.spans().next_span();
      trees.clear();
      {
        ArenaScope scope(batch.arena);
        more = lexer.next(trees);
      }
      if (lexer.error()) return lex_error(path, *lexer.error());
      lexed += trees.size();
      batch.end = lexed;
      expander.feed(TokenView(trees.data(), trees.size()), !more);
      while (!batches.empty() && batches.front().end <= expander.consumed()) {
        batches.pop_front();
        bridge_.spans().forget_before(batches.empty() ? bridge_.spans().next_span() : batches.front().first_span);
      }
    }
    printer.finish();
    out_.append(printed);
    return failed_ ? kReportedError : kOk;
  }

  std::optional<TokenStream> run_macro(const MacroEntry& entry, TokenView input, Span call_site) {
    Expansion e = bridge_.run(entry.run, input, call_site);
    switch (e.result) {
      case Expansion::Result::Tokens: return std::move(e.tokens);
      case Expansion::Result::Panic: write_stderr(format_panic(entry.name, e.panic_message)); break;
      case Expansion::Result::NoOutcome:
        write_stderr(format_error("macro `" + std::string(entry.name) + "` returned no expansion"));
        break;
    }
    failed_ = true;
    return std::nullopt;
  }

  // Runs a macro whose expansion will stand inside `depth` groups of the
  // file. The printed file must lex again, so an expansion that would nest
  // deeper than the lexer takes is refused at its invocation.
  std::optional<TokenStream> run_macro_within(const MacroEntry& entry, TokenView input, Span call_site, size_t depth) {
    std::optional<TokenStream> expansion = run_macro(entry, input, call_site);
    if (!expansion) return std::nullopt;
    if (std::optional<std::string> refusal = too_deep_expansion(entry.name, *expansion, depth)) {
      write_stderr(format_diagnostic(HostDiagnostic::error(call_site, std::move(*refusal)), bridge_.spans()));
      failed_ = true;
      return std::nullopt;
    }
    return expansion;
  }

  const MacroLibrary& library_;
  OutputWriter& out_;
  HostBridge bridge_;
  bool failed_ = false;
};

// The run after the output has been set up; `run` checks that none was lost.
int run_with_output(const std::vector<std::string>& args, OutputWriter& out) {
  ParsedOptions parsed = parse_options(args);
  const Options& options = parsed.options;
  if (!parsed.error.empty()) {
    write_stderr(format_error(parsed.error) + kUsage);
    return kBadUsage;
  }
  if (options.help) {
    out.append(kUsage);
    out.append("\n");
    out.append(kHelp);
    return kOk;
  }
  std::string library_path = options.library.value_or(default_library_path());
  std::string error;
  std::unique_ptr<MacroLibrary> library = MacroLibrary::open(library_path, error);
  if (!library) {
    write_stderr(format_error("cannot load the macro library `" + library_path + "`: " + error));
    return kBadUsage;
  }
  if (options.list) return list_macros(*library, out);
  if (options.crate_name) setenv("BREKK_CRATE_NAME", options.crate_name->c_str(), 1);
  return Session(*library, out).expand(options);
}

}  // namespace

int run(const std::vector<std::string>& args) {
  try {
    OutputWriter out(STDOUT_FILENO);
    int status = run_with_output(args, out);
    if (!out.close()) {
      write_stderr(format_error("couldn't write output: " + out.error()));
      return kBadUsage;
    }
    return status;
  } catch (const std::bad_alloc&) {
    // Written from a constant: there may be no memory left for a message.
    write_stderr("error: out of memory\n");
    return kBadUsage;
  }
}

}  // namespace vakto::driver
