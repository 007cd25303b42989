// The exported macro table: the library's only door. The host resolves
// `__vakto_proc_macro_decls_b31cfb85ba2c3e72__`, picks the entry named after
// the macro it expands and calls that entry's run function.
#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/host/abi.h"
#include "platform/host/serve.h"
#include "src/lib/entries.h"
#include "src/lib/macro_list.h"

namespace vakto::table {

namespace {

// The record of four handle counters. Only the host advances them.
uint64_t counter_record[4] = {1, 1, 1, 1};

uint64_t* counters() { return counter_record; }

template <EntryFunction entry>
void run(const vakto_run_config* config) {
  serve(config, entry);
}

// A helper list as C text references. An empty list still has an address.
template <const auto& names>
constexpr auto make_texts() {
  std::array<vakto_text, std::max<size_t>(names.size(), 1)> texts{};
  for (size_t i = 0; i < names.size(); ++i) texts[i] = {names[i].data(), names[i].size()};
  return texts;
}
template <const auto& names>
constexpr auto helper_texts = make_texts<names>();

constexpr vakto_macro_decl derive(const char* name, size_t name_len, const vakto_text* helpers, size_t helper_count,
                                  vakto_run_fn run_fn) {
  vakto_macro_decl decl{VAKTO_MACRO_DERIVE, name, name_len, {}};
  decl.as.derive = {helpers, helper_count, &counters, run_fn};
  return decl;
}

constexpr vakto_macro_decl function_like(const char* name, size_t name_len, const vakto_text*, size_t,
                                         vakto_run_fn run_fn) {
  vakto_macro_decl decl{VAKTO_MACRO_FUNCTION_LIKE, name, name_len, {}};
  decl.as.function_like = {&counters, run_fn, {0, 0}};
  return decl;
}

#define DERIVE derive
#define FUNCTION_LIKE function_like
#define VAKTO_DECL(kind, name, helpers) \
  kind(#name, sizeof(#name) - 1, helper_texts<helpers>.data(), helpers.size(), &run<&entries::name>),
constexpr vakto_macro_decl decls[] = {VAKTO_MACRO_LIST(VAKTO_DECL)};
#undef VAKTO_DECL
#undef FUNCTION_LIKE
#undef DERIVE

static_assert(sizeof(vakto_macro_decl) == 56);
static_assert(offsetof(vakto_macro_decl, as.derive.helpers) == 24);
static_assert(offsetof(vakto_macro_decl, as.derive.run) == 48);
static_assert(offsetof(vakto_macro_decl, as.function_like.counters) == 24);
static_assert(offsetof(vakto_macro_decl, as.function_like.run) == 32);
static_assert(sizeof(vakto_macro_table) == 16);
static_assert(std::size(decls) == 18);

}  // namespace

}  // namespace vakto::table

extern "C" __attribute__((visibility("default")))
const vakto_macro_table __vakto_proc_macro_decls_b31cfb85ba2c3e72__ = {vakto::table::decls,
                                                                       std::size(vakto::table::decls)};
