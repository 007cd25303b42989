#pragma once
// The entry function of each macro of the table, named after the macro: the
// input tokens in, the expansion out.
#include "platform/tokens/token.h"

namespace vakto::entries {

TokenStream vakto_queries(const TokenStream& input);
TokenStream symbols(const TokenStream& input);
TokenStream newtype_index(const TokenStream& input);
TokenStream fluent_messages(const TokenStream& input);
TokenStream HashStable(const TokenStream& input);
TokenStream HashStable_Generic(const TokenStream& input);
TokenStream Decodable(const TokenStream& input);
TokenStream Encodable(const TokenStream& input);
TokenStream TyDecodable(const TokenStream& input);
TokenStream TyEncodable(const TokenStream& input);
TokenStream MetadataDecodable(const TokenStream& input);
TokenStream MetadataEncodable(const TokenStream& input);
TokenStream TypeFoldable(const TokenStream& input);
TokenStream TypeVisitable(const TokenStream& input);
TokenStream Lift(const TokenStream& input);
TokenStream Diagnostic(const TokenStream& input);
TokenStream LintDiagnostic(const TokenStream& input);
TokenStream Subdiagnostic(const TokenStream& input);

}  // namespace vakto::entries
