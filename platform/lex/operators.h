#pragma once
// The multi-character operators of the language. The lexer marks their
// characters joint in generated code; the parse cursor refuses to take a
// shorter operator out of a longer one.
#include <cstddef>

namespace vakto {

// The length of the operator at `p` whose characters are joint in generated
// code (`::`, `->`, `=>`, `==`, `!=`, `<=`, `>=`, `&&`, `||`, `..`, `...`,
// `..=`, `<<`, `>>`, `<<=`, `>>=` and the compound assignments), 1 for a
// lone punct.
inline size_t operator_length(const char* p, const char* end) {
  char b = end - p > 1 ? p[1] : '\0';
  char c = end - p > 2 ? p[2] : '\0';
  switch (*p) {
    case ':': return b == ':' ? 2 : 1;
    case '-':
    case '=': return b == '>' || b == '=' ? 2 : 1;
    case '!':
    case '+':
    case '*':
    case '/':
    case '%':
    case '^': return b == '=' ? 2 : 1;
    case '&': return b == '&' || b == '=' ? 2 : 1;
    case '|': return b == '|' || b == '=' ? 2 : 1;
    case '<':
    case '>':
      if (b == *p) return c == '=' ? 3 : 2;
      return b == '=' ? 2 : 1;
    case '.':
      if (b == '.') return c == '.' || c == '=' ? 3 : 2;
      return 1;
    default: return 1;
  }
}

}  // namespace vakto
