/* The C interface between the host and the macro library. Only plain C types
 * and function pointers cross it; no C++ type and no exception does.
 *
 * The library exports one table of macro declarations (vakto_macro_table).
 * To expand a macro the host calls the entry's run function with a
 * vakto_run_config: the serialised input tokens (platform/host/token_codec.h),
 * its own context pointer and the callbacks through which the library asks for
 * spans and sends diagnostics. Before the run function returns, the library
 * calls `deliver` exactly once with the outcome: the serialised output tokens,
 * or the panic that ended the expansion. Every pointer handed to a callback is
 * valid only during that callback; the host copies what it keeps.
 *
 * Spans are 32-bit handles that the host gives out; 0 is never a span. */
#ifndef VAKTO_PLATFORM_HOST_ABI_H
#define VAKTO_PLATFORM_HOST_ABI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A C header: typedefs and `(void)` parameter lists are what C needs.
 * NOLINTBEGIN(modernize-use-using, modernize-redundant-void-arg) */

#define VAKTO_ABI_VERSION 1u

typedef uint32_t vakto_span;

/* UTF-8 text, not terminated. */
typedef struct vakto_text {
  const char* ptr;
  size_t len;
} vakto_text;

/* Level: 0 error, 1 warning, 2 note, 3 help. A child has no children. */
typedef struct vakto_diagnostic {
  uint8_t level;
  vakto_text message;
  const vakto_span* spans;
  size_t span_count;
  const struct vakto_diagnostic* children;
  size_t child_count;
} vakto_diagnostic;

enum { VAKTO_OUTCOME_TOKENS = 0, VAKTO_OUTCOME_PANIC = 1 };

/* TOKENS: `data` holds the serialised output. PANIC: `data` holds the panic's
 * text when `has_message` is 1, and nothing otherwise. */
typedef struct vakto_outcome {
  uint8_t kind;
  uint8_t has_message;
  const uint8_t* data;
  size_t len;
} vakto_outcome;

typedef struct vakto_run_config {
  uint32_t abi_version; /* VAKTO_ABI_VERSION */
  void* host;           /* passed back to every callback */
  const uint8_t* input;
  size_t input_len;
  vakto_span (*call_site)(void* host);
  /* A span covering both; 0 when they cannot be joined (other files). */
  vakto_span (*join)(void* host, vakto_span a, vakto_span b);
  /* Path of the file that holds the span; empty when unknown. */
  vakto_text (*source_path)(void* host, vakto_span span);
  void (*emit)(void* host, const vakto_diagnostic* diagnostic);
  void (*deliver)(void* host, const vakto_outcome* outcome);
} vakto_run_config;

typedef void (*vakto_run_fn)(const vakto_run_config* config);

/* The four handle counters, each 1 when the library is loaded. Only the host
 * reads and advances them (see platform/host/bridge.h). */
typedef uint64_t* (*vakto_counter_getter)(void);

enum { VAKTO_MACRO_DERIVE = 0, VAKTO_MACRO_ATTRIBUTE = 1, VAKTO_MACRO_FUNCTION_LIKE = 2 };

/* One declaration, 56 bytes. The words after the name depend on the kind. */
typedef struct vakto_macro_decl {
  uint64_t kind;
  const char* name;
  size_t name_len;
  union {
    struct {
      const vakto_text* helpers; /* never null, also when there are none */
      size_t helper_count;
      vakto_counter_getter counters;
      vakto_run_fn run;
    } derive;
    struct {
      vakto_counter_getter counters;
      vakto_run_fn run;
      uint64_t zero[2];
    } function_like;
  } as;
} vakto_macro_decl;

typedef struct vakto_macro_table {
  const vakto_macro_decl* decls;
  size_t count;
} vakto_macro_table;

#define VAKTO_TABLE_SYMBOL "__vakto_proc_macro_decls_b31cfb85ba2c3e72__"
#define VAKTO_METADATA_SYMBOL "vell_metadata_vakto_macros_b31cfb85ba2c3e72"

/* NOLINTEND(modernize-use-using, modernize-redundant-void-arg) */

#ifdef __cplusplus
}
#endif

#endif /* VAKTO_PLATFORM_HOST_ABI_H */
