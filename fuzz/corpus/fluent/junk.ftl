1demo = first
demo_a = { $count ->
    [one] one
}
demo_b = { fun() }
demo_c = { msg -> *[a] A }
demo_d = { "unterminated
demo_e = { "\x" }
demo_f = { FUN(x: 1, x: 2) }
demo_g = a } b
demo_h = { -term.attr }
demo_i =
demo_j = { $x ->
   *[a] A
   *[b] B
}
  indented junk
demo_k = fine
