#include "src/symbols/symbols.h"

#include <string>

#include "platform/builder/quote.h"
#include "src/symbols/symbols_input.h"

namespace vakto::symbols {

namespace {

constexpr uint32_t kDigitCount = 10;
constexpr size_t kTokensPerConstant = 12;

// Writes `pub const NAME: Symbol = Symbol::new(Nu32);` with every token but
// NAME at the call site. The fixed tokens are made once per expansion.
class ConstantWriter {
 public:
  explicit ConstantWriter(Span site)
      : site_(site), pub_("pub", site), const_("const", site), symbol_("Symbol", site), new_("new", site) {}

  void write(TokenStream& out, const Ident& name, uint32_t number) const {
    out.push(pub_);
    out.push(const_);
    out.push(name);
    out.push(Punct{':', Spacing::Alone, site_});
    out.push(symbol_);
    out.push(Punct{'=', Spacing::Alone, site_});
    out.push(symbol_);
    out.push(Punct{':', Spacing::Joint, site_});
    out.push(Punct{':', Spacing::Alone, site_});
    out.push(new_);
    std::vector<TokenTree> argument;
    argument.emplace_back(Literal::u32(number, site_));
    out.push(Group(Delimiter::Parenthesis, TokenStream(std::move(argument)), site_));
    out.push(Punct{';', Spacing::Alone, site_});
  }

 private:
  Span site_;
  Ident pub_, const_, symbol_, new_;
};

// Numbers the entries in order and runs the checks on the way, growing the
// keyword constants (KW), the symbol constants (SYM) and the interner's texts
// in number order (PREFILL).
class TableBuilder {
 public:
  TableBuilder(const SymbolsInput& lists, ErrorList& errors)
      : errors_(errors),
        site_(Span::call_site()),
        constants_(site_),
        texts_(lists.keywords.size() + lists.symbols.size() + kDigitCount),
        kw_(quote<"use super::Symbol;">()),
        sym_(kw_) {
    kw_.reserve(kw_.size() + kTokensPerConstant * lists.keywords.size());
    sym_.reserve(sym_.size() + kTokensPerConstant * lists.symbols.size());
    prefill_.reserve(2 * (lists.keywords.size() + lists.symbols.size() + kDigitCount));
  }

  // The keyword's text is moved into the text map.
  void add_keyword(KeywordEntry& keyword) {
    check_duplicate_value(texts_, keyword.name.span, std::move(keyword.value.value), errors_);
    add_text(keyword.value.token);  // exactly as written, with its span
    constants_.write(kw_, keyword.name, counter_++);
  }

  // The symbol's value, if any, is moved into the text map.
  void add_symbol(SymbolEntry& symbol) {
    std::string text = symbol.value ? std::move(symbol.value->value) : symbol.name.to_string();
    Literal literal = Literal::string(text, site_);
    check_duplicate_value(texts_, symbol.name.span, std::move(text), errors_);
    // The name is ordered, never the value.
    check_symbol_order(previous_, symbol.name.span, symbol.name.to_string(), errors_);
    add_text(std::move(literal));
    constants_.write(sym_, symbol.name, counter_++);
  }

  // The ten digits follow every listed entry; the output is then complete.
  TokenStream finish() {
    const uint32_t digits_base = counter_;
    counter_ += kDigitCount;
    for (uint32_t digit = 0; digit < kDigitCount; ++digit) {
      std::string text = std::to_string(digit);
      add_text(Literal::string(text, site_));
      check_duplicate_value(texts_, site_, std::move(text), errors_);
    }
    return quote<
        "const SYMBOL_DIGITS_BASE: u32 = #base; "
        "const PREINTERNED_SYMBOLS_COUNT: u32 = #count; "
        "#[doc(hidden)] #[allow(non_upper_case_globals)] mod kw_generated #kw "
        "#[allow(non_upper_case_globals)] #[doc(hidden)] pub mod sym_generated #sym "
        "impl Interner { pub(crate) fn fresh() -> Self { Interner::prefill(&#prefill) } }">(
        {{"base", Literal::u32(digits_base, site_)},
         {"count", Literal::u32(counter_, site_)},
         {"kw", Group(Delimiter::Brace, kw_, site_)},
         {"sym", Group(Delimiter::Brace, sym_, site_)},
         {"prefill", Group(Delimiter::Bracket, prefill_, site_)}});
  }

 private:
  void add_text(Literal literal) {
    prefill_.push(std::move(literal));
    prefill_.push(Punct{',', Spacing::Alone, site_});
  }

  ErrorList& errors_;
  Span site_;
  ConstantWriter constants_;
  uint32_t counter_ = 0;
  TextMap texts_;
  std::optional<PreviousSymbol> previous_;
  TokenStream kw_, sym_, prefill_;
};

}  // namespace

SymbolTables generate_symbol_tables(const TokenStream& input) {
  SymbolTables result;
  SymbolsInput lists;
  ParseCursor cursor(input);
  if (auto parsed = parse_symbol_lists(cursor); parsed.ok()) {
    lists = std::move(parsed).value();
  } else {
    // Only the first grammar error is known; the tables are those of empty lists.
    result.errors.push_back(std::move(parsed).error());
  }

  TableBuilder builder(lists, result.errors);
  for (KeywordEntry& keyword : lists.keywords) builder.add_keyword(keyword);
  for (SymbolEntry& symbol : lists.symbols) builder.add_symbol(symbol);
  result.output = builder.finish();
  return result;
}

TokenStream expand_symbols(const TokenStream& input) {
  SymbolTables tables = generate_symbol_tables(input);
  for (const SyntaxError& error : tables.errors) error.to_compile_error_into(tables.output);
  return std::move(tables.output);
}

}  // namespace vakto::symbols
