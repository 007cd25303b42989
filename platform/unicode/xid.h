#pragma once
// Which characters may start or continue an identifier (Unicode XID_Start and
// XID_Continue; the underscore is XID_Continue only, callers that accept it at
// the start check it themselves).
#include <string_view>

#include "platform/unicode/xid_tables.h"

namespace vakto::unicode {

bool is_xid_start(char32_t c);
bool is_xid_continue(char32_t c);
// True when `text` (valid UTF-8 or not) is one identifier: an XID_Start
// character or `_`, then XID_Continue characters. `_` alone counts.
bool is_identifier(std::string_view text);

// The Unicode version the tables were generated from.
inline UnicodeVersion table_version() { return kTableVersion; }

}  // namespace vakto::unicode

namespace vakto {
using unicode::is_identifier;
using unicode::is_xid_continue;
using unicode::is_xid_start;
}  // namespace vakto
