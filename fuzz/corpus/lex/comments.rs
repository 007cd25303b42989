// plain
/* block /* nested */ still */
/**/ /***/ //// four
/** outer block */
/*! inner block */
//! inner line
/// outer line
fn f() {}
/* multi
   line é */ a
/** doc
 * lines
 */ b
r"raw
string" c
