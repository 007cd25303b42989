"""Inputs of the driver benchmark, generated from a fixed seed so that every
run sees the same bytes.

- plain: items of the shapes crates are made of (documented structs and
  enums, impls with method bodies, traits, consts, nested modules, comments),
  with no use of the library's macros;
- derive: many definitions, each with `#[derive(Encodable, Decodable)]`;
- deep: items inside modules and blocks nested `depth` levels deep;
- symbols: one large `symbols!` invocation;
- queries: one large `vakto_queries!` declaration.
"""


class Rng:
    """A small linear congruential generator: the same numbers on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self, bound):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return (self.state >> 8) % bound

    def pick(self, items):
        return items[self.next(len(items))]


TYPES = ["u32", "usize", "bool", "String", "Vec<u8>", "Option<Span>", "&'tcx [Ty<'tcx>]",
         "HashMap<DefId, Vec<Symbol>>", "Box<dyn Fn(u32) -> bool + 'static>", "(u32, u64)", "[u8; 16]",
         "Rc<RefCell<State>>", "Result<(), Error>", "PhantomData<&'tcx T>"]
WORDS = ["item", "value", "index", "count", "span", "name", "kind", "state", "scope", "node", "entry", "cache",
         "result", "limit", "offset", "depth", "parent", "child", "table", "symbol"]
DERIVES = ["Clone", "Copy", "Debug", "PartialEq", "Eq", "Hash", "PartialOrd", "Ord", "Default"]


def ident(rng, stem=None):
    return (stem or rng.pick(WORDS)) + "_" + str(rng.next(1000))


def type_name(rng):
    return "".join(w.capitalize() for w in (rng.pick(WORDS), rng.pick(WORDS))) + str(rng.next(100))


def fn_body(rng, indent):
    pad = " " * indent
    a, b, c = ident(rng), ident(rng), ident(rng)
    lines = [
        f"let mut {a} = self.{ident(rng)}.len() + {rng.next(64)};",
        f"let {b}: Vec<_> = self.items.iter().filter(|x| x.is_live()).map(|x| x.id).collect();",
        f"// Walk the entries once; `{c}` keeps the last one seen.",
        f"let mut {c} = None;",
        f"for (i, entry) in {b}.iter().enumerate() {{",
        f"    if i % {rng.next(7) + 2} == 0 && !entry.is_empty() {{",
        f"        {c} = Some(entry.clone());",
        f"    }} else if let Some(parent) = entry.parent() {{",
        f"        {a} += parent.depth() as usize;",
        f"    }}",
        f"}}",
        f"match {c} {{",
        f"    Some(Entry {{ kind: Kind::Leaf, .. }}) => return Ok({a}),",
        f"    Some(ref other) if other.weight() > {rng.next(1000)}.5 => {{",
        f"        log::debug!(\"heavy entry {{}} at {{:?}}\", other.name(), other.span());",
        f"    }}",
        f"    _ => {{}}",
        f"}}",
        f"/* Overflow cannot happen here: the table holds at most u32::MAX entries. */",
        f"let {ident(rng)} = [0u8, 1, 2, 0x{rng.next(255):02x}, b'a', '\\n' as u8];",
        f"Ok({a}.wrapping_mul({rng.next(31) + 1}).min(usize::MAX >> 1))",
    ]
    return "".join(pad + line + "\n" for line in lines)


def plain_item(rng, out, n):
    ty = type_name(rng)
    derives = ", ".join(sorted({rng.pick(DERIVES) for _ in range(4)}))
    out.append(f"/// The {rng.pick(WORDS)} of one {rng.pick(WORDS)}, kept while the pass runs.\n")
    out.append("///\n/// Holds no references into the arena; see [`Context::intern`].\n")
    out.append(f"#[derive({derives})]\n")
    out.append(f"pub struct {ty}<'tcx, T: Copy + 'tcx> {{\n")
    for _ in range(rng.next(6) + 2):
        out.append(f"    /// Field of `{ty}`.\n    pub {ident(rng)}: {rng.pick(TYPES)},\n")
    out.append("    marker: PhantomData<&'tcx T>,\n}\n\n")
    out.append(f"pub enum {ty}Kind {{\n")
    for v in range(rng.next(5) + 2):
        shape = rng.next(3)
        name = rng.pick(WORDS).capitalize() + str(v)
        if shape == 0:
            out.append(f"    {name},\n")
        elif shape == 1:
            out.append(f"    {name}({rng.pick(TYPES)}, u32),\n")
        else:
            out.append(f"    {name} {{ {ident(rng)}: {rng.pick(TYPES)}, span: Span }},\n")
    out.append("}\n\n")
    out.append(f"impl<'tcx, T: Copy + 'tcx> {ty}<'tcx, T> {{\n")
    for _ in range(rng.next(3) + 1):
        out.append(f"    /// Computes the {rng.pick(WORDS)} from the fields.\n")
        out.append(f"    pub fn {ident(rng, 'compute')}(&self, cx: &mut Context<'tcx>, "
                   f"limit: usize) -> Result<usize, Error> {{\n")
        out.append(fn_body(rng, 8))
        out.append("    }\n\n")
    out.append(f"    pub const LIMIT: usize = {rng.next(1 << 16)};\n}}\n\n")
    if n % 4 == 0:
        out.append(f"pub trait {ty}Visitor<'tcx>: Sized {{\n")
        out.append(f"    type Output: Default;\n")
        out.append(f"    fn visit(&mut self, node: &'tcx {ty}<'tcx, u8>) -> Self::Output {{ Default::default() }}\n")
        out.append("}\n\n")
    if n % 5 == 0:
        out.append(f"mod {ident(rng, 'inner')} {{\n    use super::*;\n\n")
        out.append(f"    pub(crate) static NAMES: &[&str] = &[\"{rng.pick(WORDS)}\", \"{rng.pick(WORDS)}\"];\n\n")
        out.append(f"    #[inline]\n    pub fn helper(x: u32) -> u32 {{\n")
        out.append(f"        if x > {rng.next(100)} {{ x - 1 }} else {{ x * 2 + 1 }}\n    }}\n}}\n\n")


def plain(min_bytes):
    rng, out, size, n = Rng(1), [], 0, 0
    while size < min_bytes:
        start = len(out)
        plain_item(rng, out, n)
        size += sum(len(s) for s in out[start:])
        n += 1
    return "".join(out)


def derive(count):
    rng, out = Rng(2), []
    for i in range(count):
        out.append("#[derive(Encodable, Decodable)]\n")
        shape = i % 4
        if shape == 0:
            out.append(f"pub struct Record{i} {{\n    pub id: u32,\n    pub name: Symbol,\n"
                       f"    pub span: Span,\n}}\n\n")
        elif shape == 1:
            out.append(f"pub struct Pair{i}<T>(pub T, pub Option<Vec<T>>);\n\n")
        elif shape == 2:
            out.append(f"pub enum Kind{i} {{\n    Unit,\n    Tuple(u8, u16),\n    Named {{ x: u32, y: Span }},\n}}\n\n")
        else:
            out.append(f"pub struct Ref{i}<'tcx> {{\n    pub ty: Ty<'tcx>,\n    pub args: &'tcx [u32],\n}}\n\n")
    return "".join(out)


def deep(depth, min_bytes):
    """Modules nested `depth` levels, each holding a struct, with a function
    only in the innermost one, repeated up to `min_bytes`. Written without
    indentation, so that the input holds the same tokens per byte at every
    depth; whether a module's braces hold items shows only at the bottom."""
    rng, out, size = Rng(3), [], 0
    while size < min_bytes:
        part = []
        for level in range(depth):
            part.append(f"mod level_{level} {{\npub struct S{level} {{ pub a: u32, pub b: Vec<u8> }}\n")
        part.append(f"fn f() {{ let x = [{rng.next(9)}, 2, 3].iter().map(|v| v + 1).sum::<u32>(); }}\n")
        part.append("}" * depth + "\n")
        text = "".join(part)
        out.append(text)
        size += len(text)
    return "".join(out)


def symbols(count):
    out = ["symbols! {\n    Keywords {\n"]
    for i in range(count // 10):
        out.append(f"        Kw{i:06}: \"kw{i:06}\",\n")
    out.append("    }\n\n    Symbols {\n")
    for i in range(count):
        out.append(f"        sym_{i:07},\n" if i % 3 else f"        sym_{i:07}: \"text-{i}\",\n")
    out.append("    }\n}\n")
    return "".join(out)


def queries(count):
    out = ["vakto_queries! {\n"]
    for i in range(count):
        out.append(f"    /// Computes the thing number {i} of a definition.\n")
        out.append(f"    query thing_{i}(key: DefId) -> &'tcx [Ty<'tcx>] {{\n")
        out.append(f"        desc {{ |tcx| \"computing thing {i} of `{{}}`\", tcx.def_path_str(key) }}\n")
        if i % 3 == 0:
            out.append("        cache_on_disk_if { key.is_local() }\n")
        if i % 4 == 1:
            out.append("        arena_cache\n")
        out.append("        separate_provide_extern\n    }\n")
    out.append("}\n")
    return "".join(out)
