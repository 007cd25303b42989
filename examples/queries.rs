// Query declarations of a compiler's middle layer, as one `vakto_queries`
// invocation: documented and undocumented queries, keys that are patterns,
// queries without a return type, and every modifier.
vakto_queries! {
    /// The crate-level attributes and items that every other query starts from.
    query crate_root(_: ()) -> &'tcx hir::CrateRoot<'tcx> {
        arena_cache
        eval_always
        no_hash
        desc { "getting the crate root" }
    }

    /// The type of an item, as written or inferred.
    ///
    /// Callers outside this crate read it from metadata.
    query type_of(key: DefId) -> ty::EarlyBinder<Ty<'tcx>> {
        desc { |tcx| "computing type of `{}`", tcx.def_path_str(key) }
        cache_on_disk_if { key.is_local() }
        separate_provide_extern
        feedable
    }

    query generics_of(key: DefId) -> &'tcx ty::Generics {
        desc { |tcx| "computing generics of `{}`", tcx.def_path_str(key) }
        arena_cache
        cache_on_disk_if { key.is_local() }
        separate_provide_extern
    }

    query predicates_of(key: DefId) -> ty::GenericPredicates<'tcx> {
        desc { |tcx| "computing predicates of `{}`", tcx.def_path_str(key), }
        cache_on_disk_if(tcx) { key.is_local() && !tcx.is_foreign_item(key) }
    }

    /// Checks the bodies of every item in one module.
    query check_mod_item_types(key: LocalDefId) {
        desc { |tcx| "checking item types in {}", describe_as_module(key, tcx) }
    }

    query layout_of(key: ty::ParamEnvAnd<'tcx, Ty<'tcx>>) -> Result<ty::layout::TyAndLayout<'tcx>, ty::layout::LayoutError<'tcx>> {
        depth_limit
        desc { "computing layout of `{}`", key.value }
        remap_env_constness
    }

    query evaluate_obligation(goal: CanonicalPredicateGoal<'tcx>) -> Result<EvaluationResult, OverflowError> {
        desc { "evaluating trait selection obligation `{}`", goal.value.value }
    }

    query trigger_delay_span_bug(key: DefId) -> () {
        desc { "triggering a delay span bug" }
    }

    query type_op_normalize(goal: CanonicalTypeOpNormalizeGoal<'tcx, Ty<'tcx>>) -> Result<&'tcx Canonical<'tcx, QueryResponse<'tcx, Ty<'tcx>>>, NoSolution> {
        desc { "normalizing `{}` in `{:?}`", goal.value.value.value, goal.value.param_env }
    }

    query object_lifetime_default(key: DefId) -> Option<ObjectLifetimeDefault> {
        desc { "looking up lifetime defaults for generic parameter `{}`", key }
        separate_provide_extern
    }

    /// Whether the trait's methods may be called on a trait object.
    query is_object_safe((trait_id, span): (DefId, Span)) -> bool {
        fatal_cycle
        desc { |tcx| "determining object safety of trait `{}`", tcx.def_path_str(trait_id) }
    }

    query anon_const_kind(key: LocalDefId) -> ConstKind {
        anon
        cycle_delay_bug
        desc { |tcx| "computing the kind of anonymous constant `{}`", tcx.def_path_str(key.to_def_id()) }
    }

    query crate_hash(_: CrateNum) -> Svh {
        eval_always
        desc { "looking up the hash of a crate" }
        separate_provide_extern
    }
}
