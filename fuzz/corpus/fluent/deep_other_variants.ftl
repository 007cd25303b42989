x_a = {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] {$a ->
 *[o] x
 [p] v
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
 }
