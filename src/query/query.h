#pragma once
// The records that one `vakto_queries` expansion reads its input into. They
// keep the input's tokens (and so their spans) so that the output can carry
// them unchanged.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/syntax/attribute.h"
#include "platform/syntax/block.h"
#include "platform/syntax/cursor.h"
#include "platform/syntax/expr.h"
#include "platform/syntax/pat.h"
#include "platform/syntax/separated_list.h"
#include "platform/syntax/type.h"
#include "platform/tokens/token.h"

namespace vakto::query {

// `desc { |tcx| "format", args... }`
struct DescModifier {
  std::optional<Ident> closure_param;
  SeparatedList<ExprNode> args;
};

// `cache_on_disk_if(tcx) { condition }`
struct CacheModifier {
  std::optional<PatNode> arg;
  BlockNode block;
};

struct QueryModifiers {
  std::optional<DescModifier> desc;
  std::optional<Ident> arena_cache;
  std::optional<CacheModifier> cache;
  // Each flag holds the modifier's own identifier as written.
  std::optional<Ident> fatal_cycle;
  std::optional<Ident> cycle_delay_bug;
  std::optional<Ident> no_hash;
  std::optional<Ident> anon;
  std::optional<Ident> eval_always;
  std::optional<Ident> depth_limit;
  std::optional<Ident> separate_provide_extern;
  std::optional<Ident> remap_env_constness;
  std::optional<Ident> feedable;
};

using FlagField = std::optional<Ident> QueryModifiers::*;

struct FlagModifier {
  std::string_view name;
  FlagField field;
};

// The modifiers that are a bare identifier.
inline constexpr std::array<FlagModifier, 10> kFlagModifiers{{
    {"arena_cache", &QueryModifiers::arena_cache},
    {"fatal_cycle", &QueryModifiers::fatal_cycle},
    {"cycle_delay_bug", &QueryModifiers::cycle_delay_bug},
    {"no_hash", &QueryModifiers::no_hash},
    {"anon", &QueryModifiers::anon},
    {"eval_always", &QueryModifiers::eval_always},
    {"depth_limit", &QueryModifiers::depth_limit},
    {"separate_provide_extern", &QueryModifiers::separate_provide_extern},
    {"remap_env_constness", &QueryModifiers::remap_env_constness},
    {"feedable", &QueryModifiers::feedable},
}};

// `-> Type` as written.
struct ReturnType {
  OpToken arrow;
  TypeNode type;
};

struct Query {
  ArenaVector<AttributeNode> doc_attributes;
  QueryModifiers modifiers;
  Ident name;
  PatNode key;
  TypeNode key_type;
  std::optional<ReturnType> result;
};

using QueryList = std::vector<Query>;

}  // namespace vakto::query
