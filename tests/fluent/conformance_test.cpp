// The parser against the Fluent format's public fixtures: the entries of every
// resource, the exact text of each junk entry, and for the fixtures with byte
// spans also every entry's span and each error's kind, argument and offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "fluent/fixture_location.h"
#include "json.h"
#include "platform/fluent/resource.h"

namespace vakto::fluent {
namespace {

namespace fs = std::filesystem;

const FixtureLocation& location() {
  static const FixtureLocation location = fixture_location();
  return location;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fixtures named "crlf" were written with CRLF line ends, which their
// copies here have lost; the expected trees still describe the original.
std::string fixture_source(const fs::path& ftl) {
  std::string text = read_file(ftl);
  if (ftl.stem() != "crlf" || text.find('\r') != std::string::npos) return text;
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

std::string kind_name(EntryKind kind) {
  switch (kind) {
    case EntryKind::Message: return "Message";
    case EntryKind::Term: return "Term";
    case EntryKind::Comment: return "Comment";
    case EntryKind::GroupComment: return "GroupComment";
    case EntryKind::ResourceComment: return "ResourceComment";
    case EntryKind::Junk: return "Junk";
  }
  return "?";
}

std::string span_text(size_t start, size_t end) { return " @" + std::to_string(start) + ".." + std::to_string(end); }

// The spans of the fixtures count characters, not bytes.
size_t char_offset(std::string_view source, size_t byte) {
  return std::count_if(source.begin(), source.begin() + byte, [](char c) { return (c & 0xC0) != 0x80; });
}
std::string json_span(const json::Value& node) {
  return span_text(size_t(node["span"]["start"].num()), size_t(node["span"]["end"].num()));
}

// One line per entry, so that a mismatch shows as a readable diff.
std::vector<std::string> describe_parsed(std::string_view source, const Resource& resource, bool with_spans) {
  std::vector<std::string> lines;
  for (const Entry& e : resource.entries) {
    std::string line = kind_name(e.kind);
    auto at = [&](size_t byte) { return char_offset(source, byte); };
    size_t start = e.comment ? e.comment->start : e.range.start;
    if (e.kind == EntryKind::Message || e.kind == EntryKind::Term) {
      line += " " + std::string(e.id) + (e.has_value ? " =value" : " =none");
      for (std::string_view a : e.attributes) line += " ." + std::string(a);
      if (e.comment) line += " +comment" + (with_spans ? span_text(at(e.comment->start), at(e.comment->end)) : "");
    } else if (e.kind == EntryKind::Junk) {
      line += " " + testing::PrintToString(std::string(source.substr(e.range.start, e.range.end - e.range.start)));
    }
    if (with_spans) line += span_text(at(start), at(e.range.end));
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> describe_expected(const json::Value& tree, bool with_spans) {
  std::vector<std::string> lines;
  for (const json::Value& e : tree["body"].arr()) {
    std::string type = e["type"].str();
    std::string line = type;
    if (type == "Message" || type == "Term") {
      line += " " + e["id"]["name"].str() + (e["value"].is_null() ? " =none" : " =value");
      for (const json::Value& a : e["attributes"].arr()) line += " ." + a["id"]["name"].str();
      if (!e["comment"].is_null()) line += " +comment" + (with_spans ? json_span(e["comment"]) : "");
    } else if (type == "Junk") {
      line += " " + testing::PrintToString(e["content"].str());
    }
    if (with_spans) line += json_span(e);
    lines.push_back(line);
  }
  return lines;
}

// What the parser reports for each code of the fixtures. Codes with a kind of
// their own keep the fixture's argument; for the others the nearest kind is
// used, with the argument given here.
struct KindForCode {
  ErrorKind kind;
  std::optional<std::string> argument;  // empty: the fixture's
};
const std::map<std::string, KindForCode>& kinds_for_codes() {
  static const std::map<std::string, KindForCode> table = {
      {"E0002", {ErrorKind::ExpectedCharRange, "a-zA-Z"}},  // an entry must start with #, - or a letter
      {"E0003", {ErrorKind::ExpectedToken, {}}},
      {"E0004", {ErrorKind::ExpectedCharRange, {}}},
      {"E0005", {ErrorKind::ExpectedMessageField, {}}},
      {"E0006", {ErrorKind::ExpectedTermField, {}}},
      {"E0008", {ErrorKind::ForbiddenCallee, {}}},
      {"E0009", {ErrorKind::ExpectedToken, ")"}},  // a named argument's name is not an identifier
      {"E0010", {ErrorKind::MissingDefaultVariant, {}}},
      {"E0011", {ErrorKind::MissingDefaultVariant, ""}},  // no variant at all
      {"E0012", {ErrorKind::MissingValue, {}}},
      {"E0013", {ErrorKind::ExpectedCharRange, "a-zA-Z"}},  // a variant key is missing
      {"E0014", {ErrorKind::ExpectedLiteral, {}}},
      {"E0015", {ErrorKind::MultipleDefaultVariants, {}}},
      {"E0016", {ErrorKind::MessageReferenceAsSelector, {}}},
      {"E0017", {ErrorKind::TermReferenceAsSelector, {}}},
      {"E0018", {ErrorKind::MessageAttributeAsSelector, {}}},
      {"E0019", {ErrorKind::TermAttributeAsPlaceable, {}}},
      {"E0020", {ErrorKind::UnterminatedStringLiteral, {}}},
      {"E0021", {ErrorKind::PositionalArgumentFollowsNamed, {}}},
      {"E0022", {ErrorKind::DuplicatedNamedArgument, {}}},
      {"E0025", {ErrorKind::UnknownEscapeSequence, {}}},
      {"E0026", {ErrorKind::InvalidUnicodeEscapeSequence, {}}},
      {"E0027", {ErrorKind::UnbalancedClosingBrace, {}}},
      {"E0028", {ErrorKind::ExpectedInlineExpression, {}}},
      {"E0029", {ErrorKind::ExpectedSimpleExpressionAsSelector, {}}},
  };
  return table;
}

std::vector<std::string> expected_errors(const json::Value& tree) {
  std::vector<std::string> lines;
  for (const json::Value& e : tree["body"].arr()) {
    if (e["type"].str() != "Junk") continue;
    for (const json::Value& a : e["annotations"].arr()) {
      auto found = kinds_for_codes().find(a["code"].str());
      if (found == kinds_for_codes().end()) {
        lines.push_back("unmapped code " + a["code"].str());
        continue;
      }
      std::string argument = a["arguments"].arr().empty() ? "" : a["arguments"].arr()[0].str();
      lines.push_back(std::to_string(int(found->second.kind)) + " " +
                      testing::PrintToString(found->second.argument.value_or(argument)) + " @" +
                      std::to_string(size_t(a["span"]["start"].num())));
    }
  }
  return lines;
}

std::vector<std::string> parsed_errors(std::string_view source, const Resource& resource) {
  std::vector<std::string> lines;
  for (const ParserError& e : resource.errors) {
    lines.push_back(std::to_string(int(e.kind)) + " " + testing::PrintToString(e.argument) + " @" +
                    std::to_string(char_offset(source, e.range.start)));
  }
  return lines;
}

// The fixtures of one folder; without any, a single empty name whose case
// tells why.
std::vector<std::string> fixture_cases(const char* folder) {
  std::vector<std::string> names;
  if (!location().folder.empty()) names = fixture_names(location().folder / folder);
  if (names.empty()) names.emplace_back();
  return names;
}

std::string test_name(const testing::TestParamInfo<std::string>& info) {
  if (info.param.empty()) return std::string("no_fixtures_see_") + kFixtureSetting;
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// The case standing for a folder without fixtures is skipped when no
// location was set, and fails when one was: a location that is set must hold
// the fixtures.
class FixtureCase : public testing::TestWithParam<std::string> {
 protected:
  explicit FixtureCase(const char* folder) : folder_(folder) {}
  void SetUp() override {
    if (!GetParam().empty()) return;
    if (location().folder.empty()) {
      GTEST_SKIP() << "no Fluent reference fixtures (" << location().origin << "); set " << kFixtureSetting
                   << " to a folder holding reference/ and structure/, as a CMake cache variable or as an "
                      "environment variable when the tests run";
    }
    FAIL() << location().origin << " names " << location().folder << ", but " << location().folder / folder_
           << " holds no readable .ftl fixtures";
  }
  fs::path fixture() const { return location().folder / folder_ / GetParam(); }

 private:
  const char* folder_;
};

// Where the two fixture sets disagree, the parser follows the one with spans:
// a line that starts with "." after a message's pattern is read as an
// attribute and an error there makes the whole message junk, while the
// span-less set backtracks and keeps the message without the line.
void apply_known_differences(const std::string& name, std::vector<std::string>& expected) {
  if (name != "leading_dots") return;
  auto it = std::find(expected.begin(), expected.end(), "Message key07 =value +comment");
  ASSERT_NE(it, expected.end());
  ASSERT_EQ(it[1], "Junk \"    .Continued\\n\\n\"");
  it[0] = "Comment";
  it[1] = "Junk \"key07 = Value\\n    .Continued\\n\\n\"";
}

class ReferenceFixture : public FixtureCase {
 protected:
  ReferenceFixture() : FixtureCase("reference") {}
};

TEST_P(ReferenceFixture, GivesTheSameEntriesAndJunk) {
  fs::path base = fixture();
  std::string source = fixture_source(base.string() + ".ftl");
  json::Value tree = json::parse(read_file(base.string() + ".json"));
  std::vector<std::string> expected = describe_expected(tree, false);
  apply_known_differences(GetParam(), expected);
  Resource resource = parse_resource(source);
  EXPECT_EQ(describe_parsed(source, resource, false), expected);
  size_t junk = std::count_if(resource.entries.begin(), resource.entries.end(),
                              [](const Entry& e) { return e.kind == EntryKind::Junk; });
  EXPECT_EQ(resource.errors.size(), junk);
}

INSTANTIATE_TEST_SUITE_P(Fluent, ReferenceFixture, testing::ValuesIn(fixture_cases("reference")), test_name);

class StructureFixture : public FixtureCase {
 protected:
  StructureFixture() : FixtureCase("structure") {}
};

TEST_P(StructureFixture, GivesTheSameEntriesSpansAndErrors) {
  fs::path base = fixture();
  std::string source = fixture_source(base.string() + ".ftl");
  json::Value tree = json::parse(read_file(base.string() + ".json"));
  Resource resource = parse_resource(source);
  EXPECT_EQ(describe_parsed(source, resource, true), describe_expected(tree, true));
  EXPECT_EQ(parsed_errors(source, resource), expected_errors(tree));
}

INSTANTIATE_TEST_SUITE_P(Fluent, StructureFixture, testing::ValuesIn(fixture_cases("structure")), test_name);

}  // namespace
}  // namespace vakto::fluent
