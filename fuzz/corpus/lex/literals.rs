0 1_000 0xFF_u8 0o17 0b1010i64 1. 1.0 1e10 2.5E-3f32 1.max() 1..2 a.0.1
"s\n\t\\\"\x7f\u{1F600}" "cont\
    inued" r"raw" r##"a"#b"## b'x' b'\xFF' b"by\x80" br#"rb"# 'c' '\'' '\u{41}' c"cs" cr"crs"
