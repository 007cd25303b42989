#include "platform/derive/constant_name.h"

#include "platform/print/printer.h"
#include "platform/unicode/utf8.h"
#include "platform/unicode/xid.h"

namespace vakto {

namespace {

// Appends `text` to `out` character by character, mapping characters that
// cannot continue an identifier to `_` and never writing two `_` in a row.
void append_sanitised(std::string& out, std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {  // ASCII: letters and digits stay
      bool keeps = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
      if (keeps) {
        out.push_back(static_cast<char>(byte));
      } else if (out.empty() || out.back() != '_') {
        out.push_back('_');
      }
      ++i;
      continue;
    }
    unicode::Decoded d = unicode::decode_utf8(text.data() + i);
    bool keeps = d.code_point != U'_' && is_xid_continue(d.code_point);
    if (keeps) {
      out.append(text.substr(i, d.length));
    } else if (out.empty() || out.back() != '_') {
      out.push_back('_');
    }
    i += d.length;
  }
}

// The trait path as printed, sanitised. The printer puts a space or a
// punctuation character between any two tokens whose characters are kept, and
// both become `_`, so the path need not be printed: each token's own text is
// sanitised, and a `_` stands for everything between tokens.
void append_sanitised_tokens(std::string& out, TokenView tokens) {
  for (const TokenTree& tree : tokens) {
    if (const Ident* ident = tree.get_if<Ident>()) {
      if (ident->raw) append_sanitised(out, "r#");
      append_sanitised(out, ident->text());
    } else if (const Literal* literal = tree.get_if<Literal>()) {
      append_sanitised(out, literal->text());
    } else if (const Group* group = tree.get_if<Group>()) {
      append_sanitised(out, "_");
      append_sanitised_tokens(out, group->inner());
    }
    append_sanitised(out, "_");
  }
}

}  // namespace

Ident hidden_constant_name(const TokenStream& trait_path, const Ident& definition_name) {
  std::string name;
  name.reserve(64);
  append_sanitised(name, "_DERIVE_");
  append_sanitised_tokens(name, trait_path);
  append_sanitised(name, "_FOR_");
  append_sanitised(name, definition_name.to_string());
  return Ident(name, Span::call_site());
}

}  // namespace vakto
