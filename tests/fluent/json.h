/*
 * Builds a tree of Value nodes from JSON text by recursive descent: parse() runs a Reader, which
 * picks a method by the next character and calls itself for nested values. The methods share one
 * offset, pos_, and each leaves it just past what it consumed, so they must be called in the order
 * of the text. The finished tree owns its strings and doesn't need the text any more.
 */
#pragma once
// A small JSON reader for the fixture files: enough of the format for the
// syntax trees they hold (objects, arrays, strings with every escape, numbers,
// true, false, null). Malformed input throws std::runtime_error.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/unicode/utf8.h"

namespace json {

// Array and Object hold the type that is itself made of them, so Value must be declared first.
// std::less<> lets a member be looked up by string_view without building a std::string.
struct Value;
using Array = std::vector<Value>;
using Object = std::map<std::string, Value, std::less<>>;

// The typed accessors throw std::bad_variant_access when the value is of another type. The
// references they return last only as long as this Value does.
struct Value {
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data;

  bool is_null() const { return std::holds_alternative<std::nullptr_t>(data); }
  const std::string& str() const { return std::get<std::string>(data); }
  double num() const { return std::get<double>(data); }
  const Array& arr() const { return std::get<Array>(data); }
  const Object& obj() const { return std::get<Object>(data); }
  // The member `key` of an object; throws when there is none.
  const Value& operator[](std::string_view key) const {
    auto it = obj().find(key);
    if (it == obj().end()) throw std::runtime_error("no member " + std::string(key));
    return it->second;
  }
  bool has(std::string_view key) const { return obj().find(key) != obj().end(); }
};

// Keeps only a view of the text, which must stay alive until document() returns.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  Value document() {
    Value v = value();
    skip_space();
    if (pos_ != text_.size()) fail("text after the document");
    return v;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("json: " + what + " at offset " + std::to_string(pos_));
  }
  void skip_space() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
      ++pos_;
  }
  // White space is skipped even when `c` doesn't follow, so after a false result pos_ is at the
  // next token or the end.
  bool take(char c) {
    skip_space();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void need(char c) {
    if (!take(c)) fail(std::string("expected ") + c);
  }
  // Near the end substr gives a shorter view, which simply doesn't match. What follows the word is
  // left to the caller: "truex" reads as true and then fails on the x.
  bool word(std::string_view w) {
    if (text_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }

  Value value() {
    skip_space();
    if (pos_ >= text_.size()) fail("unexpected end");
    char c = text_[pos_];
    if (c == '{') return {object()};
    if (c == '[') return {array()};
    if (c == '"') return {string()};
    if (word("true")) return {true};
    if (word("false")) return {false};
    if (word("null")) return {nullptr};
    // Anything else is tried as a number, so a stray character is reported from there.
    return {number()};
  }

  Object object() {
    Object out;
    need('{');
    if (take('}')) return out;
    do {
      // string() expects the quote exactly at pos_, unlike need() and take(), which skip white
      // space themselves.
      skip_space();
      std::string key = string();
      need(':');
      // emplace doesn't replace a member, so the first of two equal keys wins: {"a":1,"a":2} gives
      // 1. The second value is still read, which moves pos_ past it.
      out.emplace(std::move(key), value());
    } while (take(','));
    need('}');
    return out;
  }

  Array array() {
    Array out;
    need('[');
    if (take(']')) return out;
    // A comma must be followed by another value, so "[1,]" fails at the bracket.
    do out.push_back(value());
    while (take(','));
    need(']');
    return out;
  }

  double number() {
    size_t start = pos_;
    while (pos_ < text_.size() && std::string_view("+-.eE0123456789").find(text_[pos_]) != std::string_view::npos)
      ++pos_;
    if (start == pos_) fail("unexpected character");
    // Copied into a string because stod needs one, and the view has no terminator of its own.
    return std::stod(std::string(text_.substr(start, pos_ - start)));
  }

  unsigned hex4() {
    if (pos_ + 4 > text_.size()) fail("short \\u escape");
    unsigned v = std::stoul(std::string(text_.substr(pos_, 4)), nullptr, 16);
    pos_ += 4;
    return v;
  }

  std::string string() {
    if (pos_ >= text_.size() || text_[pos_] != '"') fail("expected a string");
    ++pos_;
    std::string out;
    for (;;) {
      if (pos_ >= text_.size()) fail("unterminated string");
      char c = text_[pos_++];
      if (c == '"') return out;
      if (c != '\\') {
        // Bytes outside escapes are copied as they are, so UTF-8 text passes through unchanged.
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) fail("unterminated escape");
      char e = text_[pos_++];
      switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          unsigned cp = hex4();
          // A high surrogate followed by a low one encodes a character beyond
          // the first plane; a lone surrogate stays as its own code point.
          if (cp >= 0xD800 && cp < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
            size_t back = pos_;
            pos_ += 2;
            unsigned low = hex4();
            if (low >= 0xDC00 && low < 0xE000) {
              // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
              // 0x1F600.
              cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else {
              // The second escape is a character of its own, so pos_ returns to its backslash and
              // the loop reads it again.
              pos_ = back;
            }
          }
          vakto::unicode::append_utf8(out, cp);
          break;
        }
        default: out += e;  // '"', '\\' and '/'
      }
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
};

inline Value parse(std::string_view text) { return Reader(text).document(); }

}  // namespace json
