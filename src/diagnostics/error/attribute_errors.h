#pragma once
// The "is not a valid attribute" errors of the diagnostic derives, phrased by
// the form of the attribute's content, and the text a path shows in them.
// Each gives the diagnostic unsent; the caller emits it or hands it to
// `report_and_fail`.
#include <string>
#include <string_view>

#include "platform/host/diagnostic.h"
#include "platform/syntax/attribute.h"

namespace vakto::diagnostics {

// The segments' identifiers joined by "::", with a leading "::" when the path
// has one; raw identifiers keep their "r#". Arguments are not shown.
std::string path_text(const PathNode& path);

// What the messages write after an attribute's name for the form of its
// content: nothing, "(...)" or " = ...".
std::string_view meta_form_suffix(MetaKind kind);

// At the whole attribute: "`#[PATH]`", "`#[PATH(...)]`" or "`#[PATH = ...]`"
// followed by " is not a valid attribute", PATH being the whole path.
HostDiagnostic invalid_attribute_error(const AttributeNode& attribute, const MetaNode& content);

// At the element alone, naming only the attribute's last segment NAME:
// "`#[NAME(\"...\")]`" for a literal, else "`#[NAME(ITEM)]`",
// "`#[NAME(ITEM(...))]`" or "`#[NAME(ITEM = ...)]`", then " is not a valid
// attribute".
HostDiagnostic invalid_nested_attribute_error(const AttributeNode& attribute, const NestedMetaNode& element);

}  // namespace vakto::diagnostics
