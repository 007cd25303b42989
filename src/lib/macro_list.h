#pragma once
// The macros of the library in table order, with their kinds and helper
// attribute lists. The exported table (table.cpp) and the metadata record
// generator both read this one list.
//
// VAKTO_MACRO_LIST(X) calls X(kind, name, helpers) for every macro: `kind` is
// DERIVE or FUNCTION_LIKE, `name` is also the entry function's name in
// src/lib/entries.h, and `helpers` names one of the helper lists below.
#include <array>
#include <string_view>

namespace vakto::table {

inline constexpr std::array<std::string_view, 0> no_helpers{};
inline constexpr std::array<std::string_view, 1> stable_hasher_helpers{"stable_hasher"};
inline constexpr std::array<std::string_view, 1> type_foldable_helpers{"type_foldable"};
inline constexpr std::array<std::string_view, 1> type_visitable_helpers{"type_visitable"};
inline constexpr std::array<std::string_view, 1> lift_helpers{"lift"};
inline constexpr std::array<std::string_view, 12> diagnostic_helpers{
    "diag",  "help",          "note",       "warning",          "skip_arg",          "primary_span",
    "label", "subdiagnostic", "suggestion", "suggestion_short", "suggestion_hidden", "suggestion_verbose"};
// clang-format off
inline constexpr std::array<std::string_view, 16> subdiagnostic_helpers{
    "label", "help", "note", "warning",
    "suggestion", "suggestion_short", "suggestion_hidden", "suggestion_verbose",
    "multipart_suggestion", "multipart_suggestion_short", "multipart_suggestion_hidden", "multipart_suggestion_verbose",
    "skip_arg", "primary_span", "suggestion_part", "applicability"};
// clang-format on

}  // namespace vakto::table

#define VAKTO_MACRO_LIST(X)                            \
  X(FUNCTION_LIKE, vakto_queries, no_helpers)          \
  X(FUNCTION_LIKE, symbols, no_helpers)                \
  X(FUNCTION_LIKE, newtype_index, no_helpers)          \
  X(FUNCTION_LIKE, fluent_messages, no_helpers)        \
  X(DERIVE, HashStable, stable_hasher_helpers)         \
  X(DERIVE, HashStable_Generic, stable_hasher_helpers) \
  X(DERIVE, Decodable, no_helpers)                     \
  X(DERIVE, Encodable, no_helpers)                     \
  X(DERIVE, TyDecodable, no_helpers)                   \
  X(DERIVE, TyEncodable, no_helpers)                   \
  X(DERIVE, MetadataDecodable, no_helpers)             \
  X(DERIVE, MetadataEncodable, no_helpers)             \
  X(DERIVE, TypeFoldable, type_foldable_helpers)       \
  X(DERIVE, TypeVisitable, type_visitable_helpers)     \
  X(DERIVE, Lift, lift_helpers)                        \
  X(DERIVE, Diagnostic, diagnostic_helpers)            \
  X(DERIVE, LintDiagnostic, diagnostic_helpers)        \
  X(DERIVE, Subdiagnostic, subdiagnostic_helpers)
