demo_count = { $count ->
    [0] none
    [one] one item
   *[other] { $count } items
}
demo_nested = { $a ->
    [x] { $b ->
        [y] xy
       *[z] xz
    }
   *[w] { NUMBER($n, minimumFractionDigits: 2) ->
        [-1.5] minus
       *[other] other
    }
}
-term = { -brand.gender ->
    [neuter] it
   *[other] them
}
