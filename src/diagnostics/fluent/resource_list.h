#pragma once
// The input of `fluent_messages`: a list of `name => "path"` entries, each
// naming a Fluent resource file and the prefix of its message identifiers.
#include <filesystem>
#include <string_view>

#include "platform/syntax/cursor.h"
#include "platform/syntax/literal.h"
#include "platform/syntax/separated_list.h"

namespace vakto::fluent_macro {

struct Resource {
  // Its text and "_" begin every message identifier of the resource; its
  // span is that of the generated constants and locates the invoking file.
  Ident name;
  OpToken arrow;
  // The path as written; diagnostics about the resource point at it.
  StrLiteralNode path;

  void to_tokens(TokenStream& out) const;
};

using ResourceList = SeparatedList<Resource>;

// Entries separated by ",", a trailing "," allowed; the list stops at the end
// of the input or at a brace group.
ParseResult<ResourceList> parse_resource_list(ParseCursor& cursor);
ParseResult<Resource> parse_resource_entry(ParseCursor& cursor);

// An absolute path as it is; a relative one appended to the directory of the
// source file that holds `name_span`, without normalising it.
std::filesystem::path resolve_resource_path(Span name_span, std::string_view path);

}  // namespace vakto::fluent_macro
