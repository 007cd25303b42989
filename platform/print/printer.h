#pragma once
// Prints tokens as text that lexes back to the same tokens, with one fixed
// spacing: one space between trees, none after a joint punct, `(a , b)`,
// `[a]`, `{ a }`, `{ }`, and a none-delimited group as its contents alone.
#include <string>

#include "platform/tokens/token.h"

namespace vakto {

void print_to(std::string& out, TokenView stream);
void print_to(std::string& out, const TokenTree& tree);
std::string print(TokenView stream);
std::string print(const TokenTree& tree);

}  // namespace vakto
