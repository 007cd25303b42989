### Messages of the parser.

-brand = Vakto

## Tokens

parser_unexpected_token = unexpected token: `{$token}`
    .label = unexpected token here
    .suggestion = remove this token

# `found` is "eof" at the end of the input.
parser_missing_semicolon = expected `;`, found {$found ->
        [eof] end of file
       *[other] `{$found}`
    }
    .label = expected `;`
    .help = add `;` here

## Items

parser_unknown_item =
    {-brand} does not know what this item is:
    it starts with `{$start}`
    .note = items start with a keyword such as `fn`, `struct` or `mod`

parser_nested_too_deeply = the input is nested more than {NUMBER($limit)} levels deep
