// Type-system values and metadata records as the compiler's crates declare
// them, each deriving the structural traits it needs: stable hashing,
// encoding and decoding in the three flavours, folding, visiting and lifting.

/// Where a value was written: a file and a byte range in it.
#[derive(HashStable_Generic, Encodable, Decodable)]
pub struct SourceRange {
    pub file: FileIndex,
    pub lo: u32,
    pub hi: u32,
    /// Not part of the hash: two equal ranges may have been read at different times.
    #[stable_hasher(ignore)]
    pub read_at: Instant,
}

/// How a binding is captured by a closure.
#[derive(Clone, Copy, HashStable, Encodable, Decodable)]
pub enum CaptureMode {
    ByValue,
    ByRef(Mutability),
    ByUse { span: Span },
}

/// Marks a value that has no fields at all.
#[derive(HashStable, TyEncodable, TyDecodable)]
pub struct Erased;

/// A type that can never be constructed.
#[derive(HashStable, Encodable, Decodable, TypeFoldable, TypeVisitable, Lift)]
pub enum Never {}

/// A reference to a definition with the generic arguments it is used with.
#[derive(HashStable, TyEncodable, TyDecodable, TypeFoldable, TypeVisitable, Lift)]
pub struct Instance<'tcx> {
    pub def: DefId,
    pub args: GenericArgsRef<'tcx>,
}

/// A projection `<Self as Trait>::Item`, generic over what the arguments are.
#[derive(TypeFoldable, TypeVisitable, Lift, Encodable, Decodable)]
pub struct Projection<'tcx, T> {
    pub item_def_id: DefId,
    pub self_ty: Ty<'tcx>,
    pub args: Vec<T>,
}

/// A constant as the type checker sees it.
#[derive(TypeFoldable, TypeVisitable, HashStable, TyEncodable, TyDecodable)]
pub enum ConstKind<'tcx> {
    Param(ParamConst),
    Infer(InferConst),
    Unevaluated(UnevaluatedConst<'tcx>),
    Value { ty: Ty<'tcx>, valtree: ValTree<'tcx> },
    Error(ErrorGuaranteed),
}

/// An entry of the crate metadata table; the slice is written as it is.
#[derive(MetadataEncodable, MetadataDecodable)]
pub struct LazyTable<'a, T> {
    pub position: usize,
    pub encoded_size: usize,
    pub names: &'a [Symbol],
    pub marker: PhantomData<fn() -> T>,
}

/// How a trait bound was proven, kept in the metadata of the crate.
#[derive(MetadataEncodable, MetadataDecodable, HashStable)]
pub enum ImplSource<'tcx, N> {
    UserDefined(ImplSourceUserDefinedData<'tcx, N>),
    Param(Vec<N>),
    Builtin,
}

/// A lint level attribute, hashed by its name only.
#[derive(HashStable_Generic, Encodable, Decodable)]
pub struct LintAttribute<Id>
where
    Id: Copy,
{
    #[stable_hasher(project(name))]
    pub lint: LintId,
    pub level: Level,
    pub source: Option<Id>,
}

/// A tuple struct of an interned list and its length.
#[derive(TypeFoldable, TypeVisitable, Lift, TyEncodable, TyDecodable)]
pub struct InternedList<'tcx, T>(&'tcx List<T>, usize);
