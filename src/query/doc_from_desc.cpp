// The doc attribute that a query written without doc comments gets from its
// description: the format string with each argument written in backticks in
// place of its `{}`. This is plain text splitting, not format-string parsing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/builder/quote.h"
#include "platform/print/printer.h"
#include "platform/syntax/literal.h"
#include "src/query/parse.h"

namespace vakto::query {
namespace {

constexpr std::string_view kDocPrefix = "[query description - consider adding a doc-comment!] ";

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  size_t start = 0;
  for (size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size()) {
    out.append(text, start, at - start);
    out.append(to);
  }
  if (start == 0) return;
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size()) {
    pieces.push_back(text.substr(start, at - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// The value of a string literal expression: a plain or raw string standing
// alone, not in parentheses and not produced by a macro.
std::optional<std::string> format_string_of(const ExprNode& expr) {
  if (expr.kind != ExprKind::Lit || !expr.literal || expr.literal->kind != LiteralKind::Str) return std::nullopt;
  return string_literal_value(expr.literal->text());
}

// From the first argument's first token to the last token of the list.
Span span_of_list(const SeparatedList<ExprNode>& args) {
  TokenStream tokens;
  args.to_tokens(tokens);
  return slice_of(tokens).span();
}

}  // namespace

void append_desc_argument(std::string& doc, const TokenStream& argument, std::string_view piece) {
  std::string text = print(argument);
  replace_all(text, " . ", ".");
  doc += " `";
  doc += text;
  doc += "` ";
  doc += piece;
}

ParseResult<AttributeNode> doc_comment_from_desc(const SeparatedList<ExprNode>& args) {
  std::optional<std::string> format = args.empty() ? std::nullopt : format_string_of(args[0]);
  if (!format) return SyntaxError(span_of_list(args), "Expected a string literal");

  replace_all(*format, "`{}`", "{}");
  std::vector<std::string_view> pieces = split(*format, "{}");
  std::string doc(kDocPrefix);
  doc += pieces[0];
  for (size_t i = 1; i < pieces.size() && i < args.size(); ++i) {
    append_desc_argument(doc, args[i].to_token_stream(), pieces[i]);
  }

  ParseCursor cursor(quote<"#[doc = #text]">({{"text", Literal::string(doc)}}));
  return AttributeNode::parse_outer(cursor);
}

}  // namespace vakto::query
