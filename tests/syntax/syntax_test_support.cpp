/*
 * Walks two token streams in step and reports the first difference, reads the source text under a
 * span, and runs work on a thread whose stack size is chosen by the caller. The comparison
 * recurses into groups and extends the position as it goes, so a message such as `[2][0]:
 * delimiter` leads to the tree at fault.
 */
#include "syntax_test_support.h"

#include <pthread.h>

namespace vakto::syntax_test {
namespace {

std::string describe(const TokenTree& t) { return print(t); }

std::string difference(TokenView a, TokenView b, const std::string& where) {
  if (a.size() != b.size())
    return where + ": " + std::to_string(a.size()) + " trees vs " + std::to_string(b.size()) + " (" + print(a) + " | " +
           print(b) + ")";
  for (size_t i = 0; i < a.size(); ++i) {
    const TokenTree& x = a[i];
    const TokenTree& y = b[i];
    std::string at = where + "[" + std::to_string(i) + "]";
    if (x.kind() != y.kind()) return at + ": " + describe(x) + " vs " + describe(y);
    // Spans are checked before content, so a moved token is reported as a span difference.
    if (span_of(x) != span_of(y)) return at + ": span of " + describe(x);
    if (const Group* g = get_if<Group>(&x)) {
      const Group& h = get<Group>(y);
      if (g->delimiter != h.delimiter) return at + ": delimiter";
      std::string inner = difference(g->inner(), h.inner(), at);
      if (!inner.empty()) return inner;
    } else if (const Punct* p = get_if<Punct>(&x)) {
      const Punct& q = get<Punct>(y);
      // Spacing is compared here because equal characters can still join differently with what
      // follows.
      if (p->ch != q.ch || p->spacing != q.spacing) return at + ": " + describe(x) + " vs " + describe(y);
    } else if (describe(x) != describe(y)) {
      return at + ": " + describe(x) + " vs " + describe(y);
    }
  }
  return "";
}

}  // namespace

std::string token_difference(TokenView a, TokenView b) { return difference(a, b, ""); }

std::string span_text(const LocalHost& host, std::string_view source, Span span) {
  // A span outside the table has no range to look up.
  if (!host.spans.contains(span)) return "<no span>";
  const SourceRange& r = host.spans.at(span).range;
  return std::string(source.substr(r.lo, r.hi - r.lo));
}

void run_on_thread_with_stack(size_t stack_bytes, std::function<void()> body) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, stack_bytes), 0);
  pthread_t thread;
  auto run = [](void* arg) -> void* {
    (*static_cast<std::function<void()>*>(arg))();
    return nullptr;
  };
  // Passing the address of `body` is sound because the join below keeps this frame alive until the
  // thread ends.
  int created = pthread_create(&thread, &attr, run, &body);
  // Destroyed before the assertion, which may return early; a running thread no longer needs it.
  pthread_attr_destroy(&attr);
  ASSERT_EQ(created, 0);
  pthread_join(thread, nullptr);
}

}  // namespace vakto::syntax_test
