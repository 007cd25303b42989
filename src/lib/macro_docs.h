/*
 * Keeps the doc text of two macros as compile-time arrays of string views. An empty element stands
 * for a blank doc line, and the leading space in the others is the one that follows "///", so both
 * belong to the text.
 */
#pragma once
// The documentation that the metadata record carries for the macros that have
// one, one element per doc line (the text after "///").
#include <array>
#include <string_view>

namespace vakto::table {

// The size has to follow the number of lines: with 15 declared, a sixteenth line does not compile,
// while a removed line leaves an empty element at the end without any error.
inline constexpr std::array<std::string_view, 15> newtype_index_doc{
    " Creates a struct type `S` that can be used as an index with",
    " `IndexVec` and so on.",
    "",
    " There are two ways of interacting with these indices:",
    "",
    " - The `From` impls are the preferred way. So you can do",
    "   `S::from(v)` with a `usize` or `u32`. And you can convert back",
    "   to an integer with `u32::from(s)`.",
    "",
    " - Alternatively, you can use the methods `S::new(v)` and `s.index()`",
    "   to create/return a value.",
    "",
    " Internally, the index uses a u32, so the index must not exceed",
    " `u32::MAX`. You can also customize things like the `Debug` impl,",
    " what traits are derived, and so forth via the macro.",
};

// The same size rule holds here for 12 lines. The quotes around `path` are escaped for C++ only;
// the text itself holds plain ones.
inline constexpr std::array<std::string_view, 12> fluent_messages_doc{
    " Creates the message constants of a crate from its Fluent resources.",
    "",
    " The input lists the resources as `name => \"path\"` entries separated by",
    " commas; a relative path is resolved against the directory of the source",
    " file that invokes the macro. Every message identifier of a resource must",
    " begin with the entry's name followed by `_`.",
    "",
    " The expansion is the module `fluent_generated`: the resource list",
    " `DEFAULT_LOCALE_RESOURCES`, one constant per message and one per distinct",
    " attribute identifier (each `-` written as `_`), and the module `_subdiag`",
    " with the generic `label`, `note`, `help`, `warn` and `suggestion`",
    " messages.",
};

}  // namespace vakto::table
