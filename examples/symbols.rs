//! The names the compiler interns before it reads any source: keywords first,
//! then every symbol it looks up by name (kept sorted), then the ten digits.

use crate::interner::Interner;

#[derive(Clone, Copy, PartialEq, Eq, Hash)]
pub struct Symbol(u32);

impl Symbol {
    pub const fn new(n: u32) -> Self {
        Symbol(n)
    }
}

symbols! {
    Keywords {
        // Names with a meaning of their own that are not keywords.
        Empty:      "",
        PathRoot:   "{{root}}",
        Underscore: "_",

        // Keywords of the language.
        As:         "as",
        Const:      "const",
        Fn:         "fn",
        Impl:       "impl",
        Let:        "let",
        SelfLower:  "self",
        SelfUpper:  "Self",
        Struct:     "struct",
        Union:      "union",
    }

    Symbols {
        Alignment,
        Arguments,
        Clone,
        Copy,
        Debug,
        Default,
        Eq,
        Hash,
        Hasher,
        Option,
        Ord,
        PartialEq,
        PartialOrd,
        Result,
        String,
        Vec,
        add,
        add_assign,
        align,
        alloc,
        allow,
        as_ptr,
        attributes,
        bench,
        bool,
        cfg,
        char,
        clone,
        copy,
        deny,
        derive,
        doc,
        drop,
        cold,
        eq,
        forbid,
        hash,
        inline,
        integral: "{integer}",
        lang,
        main,
        must_use,
        neg,
        no_std,
        ord,
        panic,
        repr,
        skip,
        test,
        union,
        warn,
    }
}
