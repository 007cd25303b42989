#include "src/newtype/index_type.h"

#include "platform/builder/quote.h"

namespace vakto::newtype {

namespace {

constexpr TemplateText kStructAndInherentImpl = R"tpl(
#[vakto_layout_scalar_valid_range_end(#max)]
#[vakto_pass_by_value]
#vis struct #name { private: u32, }
#consts
impl #name {
    #[doc = r" Maximum value the index can take, as a `u32`."]
    #vis const MAX_AS_U32: u32 = #max;

    #[doc = r" Maximum value the index can take."]
    #vis const MAX: Self = Self::from_u32(#max);

    #[doc = r" Creates a new index from a given `usize`."]
    #[doc = r""]
    #[doc = r" # Panics"]
    #[doc = r""]
    #[doc = r" Will panic if `value` exceeds `MAX`."]
    #[inline]
    #vis const fn from_usize(value: usize) -> Self {
        assert!(value <= (#max as usize));
        unsafe { Self::from_u32_unchecked(value as u32) }
    }

    #[doc = r" Creates a new index from a given `u32`."]
    #[doc = r""]
    #[doc = r" # Panics"]
    #[doc = r""]
    #[doc = r" Will panic if `value` exceeds `MAX`."]
    #[inline]
    #vis const fn from_u32(value: u32) -> Self {
        assert!(value <= #max);
        unsafe { Self::from_u32_unchecked(value) }
    }

    #[doc = r" Creates a new index from a given `u32`."]
    #[doc = r""]
    #[doc = r" # Safety"]
    #[doc = r""]
    #[doc = r" The provided value must be less than or equal to the maximum value for the newtype."]
    #[doc = r" Providing a value outside this range is undefined due to layout restrictions."]
    #[doc = r""]
    #[doc = r" Prefer using `from_u32`."]
    #[inline]
    #vis const unsafe fn from_u32_unchecked(value: u32) -> Self { Self { private: value } }

    #[doc = r" Extracts the value of this index as a `usize`."]
    #[inline]
    #vis const fn index(self) -> usize { self.as_usize() }

    #[doc = r" Extracts the value of this index as a `u32`."]
    #[inline]
    #vis const fn as_u32(self) -> u32 { self.private }

    #[doc = r" Extracts the value of this index as a `usize`."]
    #[inline]
    #vis const fn as_usize(self) -> usize { self.as_u32() as usize }
}

impl std::ops::Add<usize> for #name {
    type Output = Self;
    fn add(self, other: usize) -> Self { Self::from_usize(self.index() + other) }
}

impl vakto_index::vec::Idx for #name {
    #[inline]
    fn new(value: usize) -> Self { Self::from_usize(value) }
    #[inline]
    fn index(self) -> usize { self.as_usize() }
}
)tpl";

constexpr TemplateText kStepImpls = R"tpl(
impl ::std::iter::Step for #name {
    #[inline]
    fn steps_between(start: &Self, end: &Self) -> Option<usize> {
        <usize as ::std::iter::Step>::steps_between(&Self::index(*start), &Self::index(*end),)
    }
    #[inline]
    fn forward_checked(start: Self, u: usize) -> Option<Self> {
        Self::index(start).checked_add(u).map(Self::from_usize)
    }
    #[inline]
    fn backward_checked(start: Self, u: usize) -> Option<Self> {
        Self::index(start).checked_sub(u).map(Self::from_usize)
    }
}

unsafe impl ::std::iter::TrustedStep for #name {}
)tpl";

// An absent value counts as one past the maximum, so two options compare by
// their field values alone, unless the maximum leaves no room for that.
constexpr TemplateText kOptionEqualityImpl = R"tpl(
impl core::option::SpecOptionPartialEq for #name {
    #[inline]
    fn eq(l: &Option<Self>, r: &Option<Self>) -> bool {
        if #max_u32 < u32::MAX {
            l.map(|i| i.private).unwrap_or(#max_u32 + 1) == r.map(|i| i.private).unwrap_or(#max_u32 + 1)
        } else {
            match (l, r) {
                (Some(l), Some(r)) => r == l,
                (None, None) => true,
                _ => false
            }
        }
    }
}
)tpl";

constexpr TemplateText kConversions = R"tpl(
impl From<#name> for u32 {
    #[inline]
    fn from(v: #name) -> u32 { v.as_u32() }
}

impl From<#name> for usize {
    #[inline]
    fn from(v: #name) -> usize { v.as_usize() }
}

impl From<usize> for #name {
    #[inline]
    fn from(value: usize) -> Self { Self::from_usize(value) }
}

impl From<u32> for #name {
    #[inline]
    fn from(value: u32) -> Self { Self::from_u32(value) }
}
)tpl";

constexpr TemplateText kCodecImpls = R"tpl(
impl<D: ::vakto_serialize::Decoder> ::vakto_serialize::Decodable<D> for #name {
    fn decode(d: &mut D) -> Self { Self::from_u32(d.read_u32()) }
}

impl<E: ::vakto_serialize::Encoder> ::vakto_serialize::Encodable<E> for #name {
    fn encode(&self, e: &mut E) { e.emit_u32(self.private); }
}
)tpl";

constexpr TemplateText kDebugImpl = R"tpl(
impl ::std::fmt::Debug for #name {
    fn fmt(&self, fmt: &mut ::std::fmt::Formatter<'_>) -> ::std::fmt::Result {
        write!(fmt, #fmt, self.as_u32())
    }
}
)tpl";

}  // namespace

TokenStream generate_index_type(const IndexTypeParts& parts) {
  const Ident& name = parts.name;
  TokenStream out = parts.attributes;
  if (parts.emit_ordering) {
    quote_into<"#[derive(Clone, Copy, PartialEq, Eq, Hash, Ord, PartialOrd)]">(out);
  } else {
    quote_into<"#[derive(Clone, Copy, PartialEq, Eq, Hash,)]">(out);
  }
  quote_into<kStructAndInherentImpl>(
      out, {{"max", parts.max}, {"vis", parts.visibility}, {"name", name}, {"consts", parts.user_consts}});
  if (parts.emit_ordering) quote_into<kStepImpls>(out, {{"name", name}});
  if (parts.max_u32) quote_into<kOptionEqualityImpl>(out, {{"name", name}, {"max_u32", Literal::u32(*parts.max_u32)}});
  quote_into<kConversions>(out, {{"name", name}});
  if (parts.emit_codec_impls) quote_into<kCodecImpls>(out, {{"name", name}});
  quote_into<kDebugImpl>(out, {{"name", name}, {"fmt", parts.debug_format}});
  return out;
}

TokenStream make_const_item(const TokenStream& attributes, const TokenStream& visibility, const Ident& type_name,
                            const Ident& const_name, const TokenStream& value) {
  return quote<"#attrs #vis const #const_name: #type_name = #type_name::from_u32(#value);">({{"attrs", attributes},
                                                                                             {"vis", visibility},
                                                                                             {"const_name", const_name},
                                                                                             {"type_name", type_name},
                                                                                             {"value", value}});
}

}  // namespace vakto::newtype
