/*
 * Expands a list of Fluent resources into the tokens of one Rust module. `expand_fluent_messages`
 * parses the list and feeds each resource to a single `Expansion`, whose `add` reads and parses
 * the file and whose `add_parsed` turns messages into constants and checks for clashes. The
 * `Expansion` carries the bundle, the known message spans and the attribute names from one
 * resource to the next, so resources are handled in list order and the first one to define a name
 * counts as its origin. `module` runs last and wraps what has gathered.
 */
#include "src/diagnostics/fluent/fluent_messages.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/builder/quote.h"
#include "platform/fluent/bundle.h"
#include "platform/host/diagnostic.h"
#include "src/diagnostics/fluent/parse_error_snippet.h"
#include "src/diagnostics/fluent/read_resource.h"
#include "src/diagnostics/fluent/resource_list.h"

namespace vakto::fluent_macro {
namespace {

constexpr const char* kReplaceDashes = "replace any '-'s with '_'s";

// Rust identifiers cannot hold a '-', so `a-b` becomes `a_b`; other characters are kept.
std::string snake_case(std::string_view id) {
  std::string out(id);
  std::replace(out.begin(), out.end(), '-', '_');
  return out;
}

// The constant items differ only in their name and string literal, so their
// other tokens are lexed once per expansion and copied into each item:
//   pub const NAME TYPE(std::borrow::Cow::Borrowed("TEXT") ARGS);
struct ConstantPieces {
  Span site = Span::call_site();
  TokenStream pub_const = quote<"pub const">();
  TokenStream message_type = quote<": crate::DiagnosticMessage = crate::DiagnosticMessage::FluentIdentifier">();
  TokenStream attribute_type = quote<": crate::SubdiagnosticMessage = crate::SubdiagnosticMessage::FluentAttr">();
  TokenStream borrowed = quote<"std::borrow::Cow::Borrowed">();
  // Stays empty: `FluentAttr` is written with the text alone, whereas `FluentIdentifier` takes a
  // second argument, `None`.
  TokenStream no_arguments;
  TokenStream none_argument = quote<", None">();
  Punct semicolon = punct(';', Spacing::Alone, site);

  // With name `a_b`, text `a-b` and the message type and argument, this writes `pub const a_b:
  // crate::DiagnosticMessage =
  // crate::DiagnosticMessage::FluentIdentifier(std::borrow::Cow::Borrowed("a-b"), None);`.
  void push(TokenStream& out, Ident name, const TokenStream& type, std::string_view text,
            const TokenStream& arguments) const {
    out.append(pub_const);
    out.push(std::move(name));
    out.append(type);
    // A copy, since the pieces are reused for the next constant.
    TokenStream call = borrowed;
    call.push(Group(Delimiter::Parenthesis, TokenStream{Literal::string(text, site)}, site));
    call.append(arguments);
    out.push(Group(Delimiter::Parenthesis, call, site));
    out.push(semicolon);
  }
  void push_message(TokenStream& out, Ident name, std::string_view id) const {
    push(out, std::move(name), message_type, id, none_argument);
  }
  void push_attribute(TokenStream& out, Ident name, std::string_view id) const {
    push(out, std::move(name), attribute_type, id, no_arguments);
  }
};

// What one invocation shares across its resources.
struct Expansion {
  ConstantPieces pieces;
  // Gathers the entries of the resources added so far, which is how a later resource is found to
  // override an identifier.
  fluent::Bundle bundle;
  // The path literal of the first resource that holds each message identifier.
  std::unordered_map<std::string, Span> message_spans;
  // Names after `snake_case`, shared by all resources because their constants land in one module,
  // where a second constant of the same name would not compile.
  std::unordered_set<std::string> emitted_attributes;
  TokenStream includes;
  TokenStream generated;

  void add(const Resource& resource);
  void add_parsed(const Resource& resource, const fluent::Resource& parsed);
  void add_message(const Resource& resource, const fluent::Entry& message, TokenStream& constants);
};

void report(Span span, std::string message, std::string help) {
  HostDiagnostic diagnostic = HostDiagnostic::error(span, std::move(message));
  diagnostic.help(std::move(help));
  diagnostic.emit();
}

// A resource that cannot be read or parsed is reported and dropped whole: it adds neither
// constants nor an `include_str!`, and the next one is still handled.
void Expansion::add(const Resource& resource) {
  Span at = resource.path.span();
  auto read = read_resource_file(resolve_resource_path(resource.name.span, resource.path.value));
  if (ReadFailure* failure = std::get_if<ReadFailure>(&read)) {
    HostDiagnostic diagnostic = HostDiagnostic::error(
        at, failure->opened ? "could not read Fluent resource" : "could not open Fluent resource");
    diagnostic.note(std::move(failure->note));
    diagnostic.emit();
    return;
  }
  // Refers into `read`, which must stay alive and unchanged while `text` is used.
  const std::string& text = std::get<std::string>(read);
  fluent::Resource parsed = fluent::parse_resource(text);
  if (!parsed.errors.empty()) {
    // The host gets one general error at the path literal; the details go to standard error as
    // snippets.
    report(at, "could not parse Fluent resource", "see additional errors emitted");
    print_parse_errors(text, resource.path.value, parsed.errors);
    return;
  }
  add_parsed(resource, parsed);
}

void Expansion::add_parsed(const Resource& resource, const fluent::Resource& parsed) {
  Span at = resource.path.span();
  TokenStream constants;
  // Runs before the clash check and records each message's span. As the first span is kept, a
  // clash with an earlier resource points at that resource's path literal.
  for (const fluent::Entry& entry : parsed.entries) {
    if (entry.kind == fluent::EntryKind::Message) add_message(resource, entry, constants);
  }
  for (const fluent::OverridingError& clash : bundle.add_resource(parsed)) {
    const char* kind = clash.kind == fluent::EntryKind::Term ? "term" : "message";
    HostDiagnostic diagnostic =
        HostDiagnostic::error(at, std::string("overrides existing ") + kind + ": `" + clash.id + "`");
    // Only messages are recorded: two terms of one identifier have no earlier place to show.
    if (auto earlier = message_spans.find(clash.id); earlier != message_spans.end()) {
      diagnostic.help(earlier->second, "previously defined in this resource");
    }
    diagnostic.emit();
  }
  // Reached even after clashes. The path goes in as written, because `include_str!` resolves a
  // relative path itself, from the invoking source file.
  quote_into<"include_str!(#path),">(includes, {{"path", Literal::string(resource.path.value)}});
  generated.append(constants);
}

void Expansion::add_message(const Resource& resource, const fluent::Entry& message, TokenStream& constants) {
  Span at = resource.path.span();
  std::string id(message.id);
  // `emplace` leaves an existing entry alone, so the span of the first definition survives.
  message_spans.emplace(id, at);
  if (id.find('-') != std::string::npos) report(at, "name `" + id + "` contains a '-' character", kReplaceDashes);
  std::string prefix = std::string(resource.name.text()) + "_";
  std::string snake = snake_case(id);
  // The underscored form is compared, so with crate name `foo` the identifier `foo-bar` passes
  // here though its dash was reported. For `bar-baz` the help suggests `foo_bar_baz`.
  if (!snake.starts_with(prefix)) {
    report(at, "name `" + id + "` does not start with the crate name",
           "prepend `" + prefix + "` to the slug name: `" + prefix + snake + "`");
  }
  // Written even after the reports above. The constant's name is the underscored form, but its
  // text stays the identifier as the resource spells it.
  pieces.push_message(constants, Ident(snake, resource.name.span), id);

  for (std::string_view attribute : message.attributes) {
    std::string name = snake_case(attribute);
    // An attribute such as `label` can occur under many messages and gets one constant. Testing
    // this ahead of the dash keeps a repeated name from being reported again.
    if (!emitted_attributes.insert(name).second) continue;
    if (attribute.find('-') != std::string_view::npos) {
      report(at, "attribute `" + std::string(attribute) + "` contains a '-' character", kReplaceDashes);
    }
    pieces.push_attribute(constants, Ident(name, resource.name.span), attribute);
  }
}

// The five default kinds sit in `_subdiag`, a module of their own, so that they do not collide
// with a constant that a resource's attribute `label` or `note` puts into `fluent_generated`. The
// lint is allowed because the constants have lower-case names.
TokenStream module(const Expansion& expansion) {
  TokenStream subdiag;
  for (const char* kind : {"help", "note", "warn", "label", "suggestion"}) {
    expansion.pieces.push_attribute(subdiag, ident(kind), kind);
  }
  return quote<
      "#[allow(non_upper_case_globals)]\n"
      "#[doc(hidden)]\n"
      "pub mod fluent_generated {\n"
      "  pub static DEFAULT_LOCALE_RESOURCES: &'static [&'static str] = &[#includes];\n"
      "  #generated\n"
      "  pub mod _subdiag { #subdiag }\n"
      "}">({{"includes", expansion.includes}, {"generated", expansion.generated}, {"subdiag", subdiag}});
}

}  // namespace

TokenStream expand_fluent_messages(const TokenStream& input) {
  ParseResult<ResourceList> list = parse_all_with(input, parse_resource_list);
  // A malformed list yields the compile error alone, without a module; failures of single
  // resources still yield the module with the rest.
  if (!list) return list.error().to_compile_error();
  Expansion expansion;
  for (const Resource& resource : *list) expansion.add(resource);
  return module(expansion);
}

}  // namespace vakto::fluent_macro
