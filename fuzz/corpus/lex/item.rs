/// A documented struct.
#[derive(Clone, Debug, HashStable)]
pub struct Foo<'tcx, T: Copy + 'tcx> where T: Default {
    //! inner doc
    pub a: &'tcx [T; 4],
    b: Option<Box<dyn Fn(u8) -> u16 + 'static>>,
}
