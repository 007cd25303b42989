// plain
/* block /* nested */ still */
/**/ /***/ //// four
/** outer block */
/*! inner block */
//! inner line
/// outer line
fn f() {}
