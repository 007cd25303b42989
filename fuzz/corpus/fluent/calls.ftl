demo_calls = { NUMBER($n) } { DATETIME($d, month: "long", year: 2) } { -term(case: "genitive") }
demo_strings = { "quoted \"text\"" } { "\\" } { "\u00e9 \U01F600" } { 3.14 } { -7 }
demo_in_args = { FUN({ $x }, "a", 1) }
