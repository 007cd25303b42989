// Parts of diagnostics as the compiler's crates declare them: labels, notes
// and helps that an error adds when it applies, and suggestions whose
// replacement code names the fields of the part.

#[derive(Subdiagnostic)]
#[note(hir_analysis_usage_note)]
pub struct UsageNote {
    #[primary_span]
    pub span: Span,
    pub param_name: Symbol,
}

#[derive(Subdiagnostic)]
pub enum LifetimeNote {
    #[label(hir_analysis_lifetime_declared_here)]
    Declared {
        #[primary_span]
        span: Span,
        name: Symbol,
    },
    #[help(hir_analysis_lifetime_elided_help)]
    Elided,
    /// Only the message: the lifetime came from a macro.
    #[note(hir_analysis_lifetime_from_macro)]
    FromMacro { macro_name: Symbol },
}

#[derive(Subdiagnostic)]
pub enum UnusedReason {
    #[suggestion(
        hir_analysis_remove_extern_crate,
        code = "",
        applicability = "machine-applicable",
        style = "tool-only"
    )]
    Remove {
        #[primary_span]
        span: Span,
    },
    #[suggestion(hir_analysis_use_instead, code = "use {crate_name};")]
    UseInstead {
        #[primary_span]
        span: Span,
        #[applicability]
        applicability: Applicability,
        crate_name: Symbol,
    },
}

#[derive(Subdiagnostic)]
#[multipart_suggestion(hir_analysis_add_parens, applicability = "maybe-incorrect")]
pub struct AddParens {
    #[suggestion_part(code = "(")]
    pub open: Span,
    #[suggestion_part(code = ")")]
    pub close: Span,
    /// The closing parentheses of nested calls, one per call.
    #[suggestion_part(code = ")")]
    pub nested: Vec<Span>,
}

#[derive(Subdiagnostic)]
#[warning(hir_analysis_deprecated_bound)]
#[suggestion(hir_analysis_replace_bound, code("{replacement}", "?Sized"), style = "verbose")]
pub struct DeprecatedBound<'tcx> {
    #[primary_span]
    pub span: Option<Span>,
    pub replacement: Ty<'tcx>,
    #[skip_arg]
    pub origin: DefId,
}
