// Errors and lints as the compiler's crates declare them: each names its
// message by slug, passes its plain fields as message arguments and marks
// spans, labels, notes and suggestions with field attributes.

#[derive(Diagnostic)]
#[diag(hir_analysis_field_already_declared, code = "E0124")]
pub struct FieldAlreadyDeclared {
    pub field_name: Ident,
    #[primary_span]
    #[label]
    pub span: Span,
    #[label(hir_analysis_previous_decl_label)]
    pub prev_span: Span,
}

#[derive(Diagnostic)]
#[diag(hir_analysis_missing_type_params, code = "E0393")]
#[note]
pub struct MissingTypeParams {
    #[primary_span]
    pub span: Span,
    #[label(hir_analysis_def_label)]
    pub def_span: Option<Span>,
    pub parameters: Vec<String>,
    #[suggestion(code = "{parameters:?}", applicability = "has-placeholders")]
    pub suggestion: Option<Span>,
    #[help]
    pub needs_help: (),
}

#[derive(Diagnostic)]
pub enum UnusedGenericParameter {
    #[diag(hir_analysis_unused_generic_parameter, code = "E0091")]
    Type {
        #[primary_span]
        span: Span,
        param_name: Symbol,
        #[subdiagnostic]
        usage: Option<UsageNote>,
    },
    #[diag(hir_analysis_unused_lifetime_parameter, code = "E0392")]
    #[help(hir_analysis_phantom_data_help)]
    Lifetime {
        #[primary_span]
        #[suggestion(style = "verbose", code = "", applicability = "maybe-incorrect")]
        span: Span,
        #[subdiagnostic(eager)]
        notes: Vec<LifetimeNote>,
    },
}

#[derive(LintDiagnostic)]
#[diag(hir_analysis_unused_extern_crate)]
pub struct UnusedExternCrate {
    #[suggestion(code = "", applicability = "machine-applicable", style = "tool-only")]
    pub span: Span,
    pub crate_name: Symbol,
    #[subdiagnostic]
    pub reasons: Vec<UnusedReason>,
}

#[derive(LintDiagnostic)]
pub enum ShadowedName<'tcx> {
    #[diag(hir_analysis_shadowed_by_import)]
    ByImport {
        name: Symbol,
        #[label]
        import: Span,
        ty: Ty<'tcx>,
    },
    #[diag(hir_analysis_shadowed_by_glob)]
    #[note]
    ByGlob {
        #[suggestion(code = "{name}::*")]
        glob: (Span, Applicability),
        name: Symbol,
    },
}
