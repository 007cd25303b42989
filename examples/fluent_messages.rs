// The messages of a parser crate, kept in a Fluent resource beside this file.
// The expansion declares one constant per message and per attribute name in
// `fluent_generated`, which the diagnostic derives name as
// `vakto_errors::fluent::parser_unexpected_token` and so on.

fluent_messages! {
    parser => "fluent_messages.ftl",
}
