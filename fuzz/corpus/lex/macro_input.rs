newtype_index! {
    #[max = 0xFFFF_FF00]
    #[debug_format = "bb{}"]
    pub struct BasicBlock {
        const START_BLOCK = 0;
    }
}
symbols! {
    Keywords { Union: "union", }
    Symbols { Alignment, as_str, }
}
