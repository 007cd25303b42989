### Resource comment.

## Group comment.

# Attached to the message below.
demo_hello = Hello, world!
    .title = A title
    .aria-label = Label

-brand = Demo
    .gender = neuter

demo_multiline =
    First line,
    second line.

        indented more
demo_only_attributes =
    .label = Only an attribute
demo_placeables = { -brand } says { $name } and { demo_hello.title }
