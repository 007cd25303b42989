// One expansion through the C interface in-process: the bridge on the host's
// side, `serve` on the library's, with entry functions made for the test.
#include "platform/host/bridge.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/host/panic.h"
#include "platform/host/serve.h"
#include "platform/host/token_codec.h"
#include "support/token_compare.h"

namespace vakto {
namespace {

using testing::token_difference;

// The bridge takes a plain function pointer, which carries no state, so the entry is a template
// argument: `run_fn<echo>` and `run_fn<report>` are two functions with addresses of their own.
template <EntryFunction entry>
void run_fn(const vakto_run_config* config) {
  serve(config, entry);
}

TokenStream echo(const TokenStream& input) { return input; }

// The call site, the join of the first and last input spans, and the path of
// the file that holds the first.
TokenStream ask_host(const TokenStream& input) {
  // The input must hold at least one token; with none, `size() - 1` below would wrap round.
  Span first = span_of(input[0]);
  Span last = span_of(input[input.size() - 1]);
  // A literal's text includes its quotes, so they are added here around the path.
  return TokenStream{Ident("site", Span::call_site()), Ident("joined", first.join(last)),
                     Literal{"\"" + first.source_path() + "\"", Span::call_site()}};
}

// Needs two input tokens. The note and the help are put into `d` before `emit`, so they travel
// with it. Reporting errors does not keep the entry from returning tokens.
TokenStream report(const TokenStream& input) {
  HostDiagnostic d = HostDiagnostic::error(span_of(input[0]), "first problem");
  d.note("a note");
  d.help(span_of(input[1]), "a help");
  d.emit();
  HostDiagnostic::error(Span::call_site(), "second problem").emit();
  return TokenStream{Ident("done", Span::call_site())};
}

// `panic` has to leave the function by itself: the entries that end in it have no return
// statement.
TokenStream panic_with_text(const TokenStream&) { panic("could not expand `x`"); }
TokenStream panic_with_empty_text(const TokenStream&) { panic(""); }
TokenStream throw_other(const TokenStream&) { throw std::runtime_error("not a panic"); }
// An int is not a `std::exception`, so a handler for that type does not catch it.
TokenStream throw_int(const TokenStream&) { throw 7; }
// This too is a `std::exception`, like the one from `throw_other`, yet the cases below expect a
// text for it and none for the other.
TokenStream throw_bad_alloc(const TokenStream&) { throw std::bad_alloc(); }
TokenStream report_then_panic(const TokenStream& input) {
  HostDiagnostic::error(span_of(input[0]), "reported first").emit();
  panic("then stopped");
}

class Bridge : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file comes first because the spans refer to it by its number. The three tokens lie
    // inside the call site, bytes 0 to 40.
    file_ = bridge_.spans().add_file("src/input.rs");
    call_site_ = bridge_.spans().add(file_, 0, 40);
    input_ =
        TokenStream{Ident("alpha", span(0, 5)), Punct{'+', Spacing::Alone, span(6, 7)}, Ident("beta", span(20, 24))};
    // Copies the diagnostic, so a test can still look at it after the callback has returned.
    bridge_.on_diagnostic = [this](const HostDiagnostic& d, uint64_t) { diagnostics_.push_back(d); };
  }
  Span span(uint32_t lo, uint32_t hi) { return bridge_.spans().add(file_, lo, hi); }
  Expansion run(vakto_run_fn fn) { return bridge_.run(fn, input_, call_site_); }

  HostBridge bridge_;
  uint32_t file_ = 0;
  Span call_site_;
  TokenStream input_;
  std::vector<HostDiagnostic> diagnostics_;
};

TEST_F(Bridge, OutputComesBackWithTheSpansTheLibraryGaveIt) {
  Expansion e = run(&run_fn<echo>);
  ASSERT_EQ(e.result, Expansion::Result::Tokens);
  EXPECT_EQ(token_difference(e.tokens, input_, true), "");
}

TEST_F(Bridge, TheLibraryAsksTheHostAboutSpans) {
  Expansion e = run(&run_fn<ask_host>);
  ASSERT_EQ(e.result, Expansion::Result::Tokens);
  ASSERT_EQ(e.tokens.size(), 3u);
  EXPECT_EQ(span_of(e.tokens[0]), call_site_);
  // The join runs from the start of `alpha` to the end of `beta`: 0..5 and 20..24 give 0..24. The
  // span is made during the run, and the host's own table must hold it afterwards.
  Span joined = span_of(e.tokens[1]);
  ASSERT_TRUE(bridge_.spans().contains(joined));
  const SpanData& data = bridge_.spans().at(joined);
  EXPECT_EQ(data.file, file_);
  EXPECT_EQ(data.range.lo, 0u);
  EXPECT_EQ(data.range.hi, 24u);
  EXPECT_EQ(data.range.line, 1u);
  EXPECT_EQ(get<Literal>(e.tokens[2]).text(), "\"src/input.rs\"");
}

TEST_F(Bridge, DiagnosticsArriveWhenEmittedWithTheirChildren) {
  Expansion e = run(&run_fn<report>);
  ASSERT_EQ(e.result, Expansion::Result::Tokens);
  // Four messages but two calls to `emit`, so two callbacks: the note and the help arrive as
  // children of the first error.
  ASSERT_EQ(diagnostics_.size(), 2u);
  const HostDiagnostic& first = diagnostics_[0];
  EXPECT_EQ(first.level, DiagnosticLevel::Error);
  EXPECT_EQ(first.message, "first problem");
  EXPECT_EQ(first.spans, std::vector<Span>{span_of(input_[0])});
  ASSERT_EQ(first.children.size(), 2u);
  EXPECT_EQ(first.children[0].level, DiagnosticLevel::Note);
  EXPECT_EQ(first.children[0].message, "a note");
  // A note given no span stays without one; it does not take its parent's.
  EXPECT_TRUE(first.children[0].spans.empty());
  EXPECT_EQ(first.children[1].level, DiagnosticLevel::Help);
  EXPECT_EQ(first.children[1].spans, std::vector<Span>{span_of(input_[1])});
  EXPECT_EQ(diagnostics_[1].message, "second problem");
  EXPECT_EQ(diagnostics_[1].spans, std::vector<Span>{call_site_});
}

TEST_F(Bridge, APanicReturnsItsTextOrNoneAndNoTokens) {
  struct Case {
    const char* name;
    vakto_run_fn run;
    // An empty text and no text are different results: comparing optionals tells `""` from
    // `nullopt`.
    std::optional<std::string> message;
    size_t diagnostics;
  };
  const Case cases[] = {
      {"panic with a text", &run_fn<panic_with_text>, "could not expand `x`", 0},
      {"panic with an empty text", &run_fn<panic_with_empty_text>, "", 0},
      {"other exception", &run_fn<throw_other>, std::nullopt, 0},
      {"thrown value", &run_fn<throw_int>, std::nullopt, 0},
      {"allocation failure", &run_fn<throw_bad_alloc>, "out of memory", 0},
      {"after a diagnostic", &run_fn<report_then_panic>, "then stopped", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture. Without this, a case placed after the one that reports would
    // count that diagnostic as well.
    diagnostics_.clear();
    // The same bridge runs every case, so a panic must also leave it fit for the next run.
    Expansion e = run(c.run);
    EXPECT_EQ(e.result, Expansion::Result::Panic);
    EXPECT_EQ(e.panic_message, c.message);
    EXPECT_TRUE(e.tokens.empty());
    EXPECT_EQ(diagnostics_.size(), c.diagnostics);
  }
}

// Drives `serve` with a configuration made by hand.
struct RawHost {
  // Shallow copies, good for counting and for their plain fields; the bytes behind `data` are kept
  // in `text`.
  std::vector<vakto_outcome> outcomes;
  std::string text;
  static vakto_span no_span(void*) { return 0; }
  static vakto_span no_join(void*, vakto_span, vakto_span) { return 0; }
  static vakto_text no_path(void*, vakto_span) { return {nullptr, 0}; }
  static void ignore(void*, const vakto_diagnostic*) {}
  // A C callback has no `this`; `config` passes the object as the host pointer, and it comes back
  // here.
  static void deliver(void* host, const vakto_outcome* outcome) {
    auto& self = *static_cast<RawHost*>(host);
    self.outcomes.push_back(*outcome);
    self.text.assign(reinterpret_cast<const char*>(outcome->data), outcome->len);
  }
  // The result points at this object and into `input` and owns neither, so both must outlive the
  // call to `serve`.
  vakto_run_config config(std::string_view input, uint32_t version = VAKTO_ABI_VERSION) {
    // Filled by position, so the order must follow the fields of `vakto_run_config`.
    return {version,      this,     reinterpret_cast<const uint8_t*>(input.data()),
            input.size(), &no_span, &no_join,
            &no_path,     &ignore,  &deliver};
  }
};

TEST(Serve, WhatTheHostGetsWrongIsThePanicOfTheExpansion) {
  struct Case {
    const char* name;
    std::string input;
    void (*spoil)(vakto_run_config&);
    const char* message;
  };
  // The first input needs its explicit length, since a C string would end at the first zero byte.
  // In the second the tokens are valid and `echo` never asks for a path, so the null callback must
  // be noticed without being called.
  const Case cases[] = {
      {"a count with no trees behind it", std::string("\x05\x00\x00\x00", 4), [](vakto_run_config&) {},
       "the host sent a malformed token buffer"},
      {"a missing callback", encode_tokens({}), [](vakto_run_config& c) { c.source_path = nullptr; },
       "the host left out a callback"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawHost host;
    vakto_run_config config = host.config(c.input);
    c.spoil(config);
    serve(&config, &echo);
    // Exactly one outcome is due, and the checks below index it.
    ASSERT_EQ(host.outcomes.size(), 1u);
    EXPECT_EQ(host.outcomes[0].kind, VAKTO_OUTCOME_PANIC);
    EXPECT_EQ(host.outcomes[0].has_message, 1);
    EXPECT_EQ(host.text, c.message);
  }
}

TEST(Serve, AnUnknownInterfaceVersionIsNotAnswered) {
  RawHost host;
  // Kept in a variable because the configuration only points at the bytes.
  std::string input = encode_tokens({});
  vakto_run_config config = host.config(input, VAKTO_ABI_VERSION + 1);
  serve(&config, &echo);
  // Not even a panic is delivered, so a host sees a version mismatch as the lack of an outcome.
  EXPECT_TRUE(host.outcomes.empty());
}

TEST(HostBridgeCounters, HandlesAreNumberedFromTheGivenCounters) {
  // In order, the next span handle, file number, expansion id and diagnostic id. The bridge counts
  // in this array itself, so the array must outlive it.
  uint64_t counters[4] = {100, 7, 40, 9};
  HostBridge bridge(counters);
  uint32_t file = bridge.spans().add_file("a.rs");
  EXPECT_EQ(file, 7u);
  Span s = bridge.spans().add(file, 0, 1);
  EXPECT_EQ(s.handle, 100u);
  std::vector<uint64_t> diagnostic_ids;
  bridge.on_diagnostic = [&](const HostDiagnostic&, uint64_t id) { diagnostic_ids.push_back(id); };
  Expansion e = bridge.run(&run_fn<report>, TokenStream{Ident("a", s), Ident("b", s)}, s);
  EXPECT_EQ(e.id, 40u);
  // A diagnostic takes one id together with its children: `report` emits two, so 9 and 10 are used
  // and the counter ends at 11.
  EXPECT_EQ(diagnostic_ids, (std::vector<uint64_t>{9, 10}));
  EXPECT_EQ(counters[0], 101u);
  EXPECT_EQ(counters[1], 8u);
  EXPECT_EQ(counters[2], 41u);
  EXPECT_EQ(counters[3], 11u);
}

}  // namespace
}  // namespace vakto
