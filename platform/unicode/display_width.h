#pragma once
// How many terminal columns a character takes: 2 for a wide character (East
// Asian Width W or F), 0 for one without a width of its own (control and
// format characters, tabs, combining marks), 1 for every other.
namespace vakto::unicode {

int display_width(char32_t c);

}  // namespace vakto::unicode
