/*
 * Turns problems with symbol entries into errors in a list the caller owns. The checks keep their
 * state in the caller's text map and `previous`, so entries have to be passed in the order they
 * are numbered.
 */
#include "src/symbols/symbol_checks.h"

namespace vakto::symbols {

void push_error(ErrorList& errors, Span span, std::string message) { errors.emplace_back(span, std::move(message)); }

void check_duplicate_value(TextMap& texts, Span span, std::string text, ErrorList& errors) {
  TextMap::Entry first = texts.try_insert(std::move(text), span);
  if (first.inserted) return;
  // `text` was moved into the map call, so the message reads the stored copy.
  push_error(errors, span, "Symbol `" + first.text + "` is duplicated");
  push_error(errors, first.span, "location of previous definition");
}

void check_symbol_order(std::optional<PreviousSymbol>& previous, Span span, std::string_view name, ErrorList& errors) {
  // string_view compares through char_traits<char>, which orders bytes as
  // unsigned values: the first differing byte decides, a prefix sorts first.
  if (previous && name < std::string_view(previous->name)) {
    push_error(errors, span, "Symbol `" + std::string(name) + "` must precede `" + previous->name + "`");
    push_error(errors, previous->span, "location of previous symbol `" + previous->name + "`");
  }
  // Runs after the messages, which still need the old name. In `a, z, b, c` only `b` is reported,
  // because `c` is then compared with `b`.
  if (previous) {
    previous->name.assign(name);
    previous->span = span;
  } else {
    previous = PreviousSymbol{std::string(name), span};
  }
}

}  // namespace vakto::symbols
