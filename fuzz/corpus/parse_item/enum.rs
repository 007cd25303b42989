enum E<'a> { A, B(&'a str, u8), C { x: Box<dyn Fn(u8) -> u8 + 'a> } = 3 }
