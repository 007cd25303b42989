// A macro library with a few of the real macros' names and trivial bodies, so
// that the driver's tests can follow what the driver hands to a macro and what
// it does with the result, independently of the real macros.
#include <cstdlib>
#include <stdexcept>

#include "platform/builder/quote.h"
#include "platform/host/abi.h"
#include "platform/host/diagnostic.h"
#include "platform/host/panic.h"
#include "platform/host/serve.h"

namespace vakto::fake {
namespace {

// The identifier after `struct`, `enum` or `union`.
Ident item_name(const TokenStream& item) {
  for (size_t i = 0; i + 1 < item.size(); ++i) {
    const Ident* keyword = get_if<Ident>(&item[i]);
    if (keyword && (keyword->is("struct") || keyword->is("enum") || keyword->is("union")))
      if (const Ident* name = get_if<Ident>(&item[i + 1])) return *name;
  }
  panic("no item name");
}

// `mod expanded { INPUT }`: the input as it arrived.
TokenStream wrap_input(const TokenStream& input) { return quote("mod expanded { #input }", {{"input", input}}); }

// Reports an error at the first input token with a note, a help at the last
// one, and a warning at the call site.
TokenStream report(const TokenStream& input) {
  HostDiagnostic error = HostDiagnostic::error(span_of(input[0]), "bad index");
  error.note("a note without a span");
  error.help(span_of(input[input.size() - 1]), "a help at the last token");
  error.emit();
  HostDiagnostic{DiagnosticLevel::Warning, "at the call site", {Span::call_site()}, {}}.emit();
  return quote("struct Reported ;");
}

// The crate name that the host set, as a string literal, or `None`.
TokenStream crate_name(const TokenStream&) {
  const char* name = std::getenv("BREKK_CRATE_NAME");
  if (!name) return quote("None");
  return TokenStream{Literal::string(name)};
}

TokenStream panic_without_text(const TokenStream&) { throw std::runtime_error("not a panic"); }
TokenStream panic_with_text(const TokenStream&) { panic("queries panic"); }

TokenStream derive_hash_stable(const TokenStream& item) {
  return quote("impl HashStable for #name { }", {{"name", item_name(item)}});
}
TokenStream derive_encodable(const TokenStream& item) {
  return quote("impl Encodable for #name { }", {{"name", item_name(item)}});
}
// `const _ : () = { ITEM } ;`: the item as the derive received it.
TokenStream derive_decodable(const TokenStream& item) { return quote("const _ : () = { #item } ;", {{"item", item}}); }

template <EntryFunction entry>
void run(const vakto_run_config* config) {
  serve(config, entry);
}

uint64_t counter_record[4] = {1, 1, 1, 1};
uint64_t* counters() { return counter_record; }

constexpr vakto_text no_helpers[1] = {};

vakto_macro_decl function_like(const char* name, vakto_run_fn fn) {
  vakto_macro_decl d{VAKTO_MACRO_FUNCTION_LIKE, name, std::char_traits<char>::length(name), {}};
  d.as.function_like = {&counters, fn, {0, 0}};
  return d;
}
vakto_macro_decl derive(const char* name, vakto_run_fn fn) {
  vakto_macro_decl d{VAKTO_MACRO_DERIVE, name, std::char_traits<char>::length(name), {}};
  d.as.derive = {no_helpers, 0, &counters, fn};
  return d;
}

const vakto_macro_decl decls[] = {
    function_like("symbols", &run<wrap_input>),
    function_like("newtype_index", &run<report>),
    function_like("fluent_messages", &run<panic_without_text>),
    function_like("vakto_queries", &run<panic_with_text>),
    function_like("crate_name", &run<crate_name>),
    derive("HashStable", &run<derive_hash_stable>),
    derive("Encodable", &run<derive_encodable>),
    derive("Decodable", &run<derive_decodable>),
};

}  // namespace
}  // namespace vakto::fake

extern "C" __attribute__((visibility("default")))
const vakto_macro_table __vakto_proc_macro_decls_b31cfb85ba2c3e72__ = {vakto::fake::decls,
                                                                       std::size(vakto::fake::decls)};
