// Tokens crossing the host interface: serialising and reading back a large
// generated input, alone and as a whole expansion through the run function.
// Throughput is counted in bytes of the source text the tokens stand for.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/host/bridge.h"
#include "platform/host/serve.h"
#include "platform/host/token_codec.h"

namespace vakto {
namespace {

// Builds token streams and counts the length of their printed text as it goes.
class SourceBuilder {
 public:
  explicit SourceBuilder(TokenStream& out) : out_(out) {}
  void ident(std::string text) {
    size_ += text.size() + 1;
    out_.trees().emplace_back(std::in_place_type<Ident>, std::move(text), next_span());
  }
  void op(std::string_view chars) {
    for (size_t i = 0; i < chars.size(); ++i)
      out_.trees().emplace_back(Punct{chars[i], i + 1 < chars.size() ? Spacing::Joint : Spacing::Alone, next_span()});
    size_ += chars.size() + 1;
  }
  void literal(std::string text) {
    size_ += text.size() + 1;
    out_.trees().emplace_back(Literal{std::move(text), next_span()});
  }
  template <typename Fill>
  void group(Delimiter d, Fill fill) {
    TokenStream inner;
    SourceBuilder nested(inner);
    nested.span_ = span_;
    fill(nested);
    span_ = nested.span_;
    size_ += nested.size_ + 3;
    out_.trees().emplace_back(std::in_place_type<Group>, d, std::move(inner), next_span());
  }
  size_t size() const { return size_; }

 private:
  Span next_span() { return Span{span_++}; }
  TokenStream& out_;
  uint32_t span_ = 1;
  size_t size_ = 0;
};

struct Input {
  TokenStream tokens;
  size_t source_bytes = 0;
};

// Item after item of struct definitions and impls, about 10 MB of source.
const Input& input() {
  static const Input generated = [] {
    Input in;
    SourceBuilder b(in.tokens);
    for (int i = 0; b.size() < 10'500'000; ++i) {
      std::string name = "GeneratedItem" + std::to_string(i);
      b.op("#");
      b.group(Delimiter::Bracket, [](SourceBuilder& a) {
        a.ident("doc");
        a.op("=");
        a.literal("\" A generated item with a doc comment of moderate length.\"");
      });
      b.ident("pub");
      b.ident("struct");
      b.ident(name);
      b.group(Delimiter::Brace, [](SourceBuilder& s) {
        s.ident("first_field");
        s.op(":");
        s.ident("u32");
        s.op(",");
        s.ident("second_field");
        s.op(":");
        s.ident("Vec");
        s.op("<");
        s.ident("String");
        s.op(">");
        s.op(",");
      });
      b.ident("impl");
      b.ident(name);
      b.group(Delimiter::Brace, [](SourceBuilder& s) {
        s.ident("fn");
        s.ident("total");
        s.group(Delimiter::Parenthesis, [](SourceBuilder& p) {
          p.op("&");
          p.ident("self");
        });
        s.op("->");
        s.ident("u32");
        s.group(Delimiter::Brace, [](SourceBuilder& body) {
          body.ident("self");
          body.op(".");
          body.ident("first_field");
          body.op("+");
          body.literal("42_u32");
        });
      });
    }
    in.source_bytes = b.size();
    return in;
  }();
  return generated;
}

void BM_SerialiseAndReadBack(benchmark::State& state) {
  const Input& in = input();
  std::string buffer;
  for (auto _ : state) {
    buffer.clear();
    encode_tokens(in.tokens, buffer);
    std::optional<TokenStream> back = decode_tokens(buffer);
    benchmark::DoNotOptimize(back);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.source_bytes));
  state.counters["tokens_MB"] = static_cast<double>(buffer.size()) / 1e6;
}
BENCHMARK(BM_SerialiseAndReadBack)->Unit(benchmark::kMillisecond);

TokenStream echo(const TokenStream& input) { return input; }
void run_echo(const vakto_run_config* config) { serve(config, &echo); }

// Input to the library and the same tokens back: two crossings.
void BM_EchoExpansion(benchmark::State& state) {
  const Input& in = input();
  HostBridge bridge;
  for (auto _ : state) {
    Expansion e = bridge.run(&run_echo, in.tokens, Span{1});
    benchmark::DoNotOptimize(e);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.source_bytes));
}
BENCHMARK(BM_EchoExpansion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vakto
namespace vakto {
namespace {
void BM_EncodeOnly(benchmark::State& state) {
  const Input& in = input();
  std::string buffer;
  for (auto _ : state) {
    buffer.clear();
    encode_tokens(in.tokens, buffer);
    benchmark::DoNotOptimize(buffer);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.source_bytes));
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMillisecond);
void BM_DecodeOnly(benchmark::State& state) {
  const Input& in = input();
  std::string buffer = encode_tokens(in.tokens);
  for (auto _ : state) {
    auto r = decode_tokens(buffer);
    benchmark::DoNotOptimize(r);
    state.PauseTiming();
    r.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.source_bytes));
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);
}  // namespace
}  // namespace vakto
