// Index types as the compiler's crates declare them: a plain index with named
// constants, one that prints itself in a short form, and one with a smaller
// range that brings its own encoding and no ordering.

newtype_index! {
    /// A node in the control-flow graph of a function body.
    #[derive(HashStable)]
    #[debug_format = "bb{}"]
    pub struct BasicBlock {
        /// The block where every body begins.
        const START_BLOCK = 0;
    }
}

newtype_index! {
    /// Numbers the locals of a body; the return place comes first, then the
    /// arguments, then the user's variables and temporaries.
    pub struct Local {
        const RETURN_PLACE = 0;
        const FIRST_ARGUMENT = 1;
    }
}

newtype_index! {
    /// An entry of the on-disk dependency graph.
    #[custom_encodable]
    #[no_ord_impl]
    #[max = 0x7FFF_FFFF]
    pub(crate) struct SerializedDepNodeIndex {}
}
