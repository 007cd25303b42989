#include "platform/lex/lexer.h"

#include "platform/host/panic.h"

namespace vakto {

LexResult lex(std::string_view, SpanSource&) { panic("lexer not built yet"); }

}  // namespace vakto
