a/ /b
c*/d /// crlf doc
x