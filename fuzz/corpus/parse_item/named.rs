#[derive(Clone)]
pub struct Point<T: Copy = u8> where T: Default { pub x: T, y: [T; 2] }
