demo_crlf = one
    two

# comment
demo_next = { $x ->
   *[a] A
}
