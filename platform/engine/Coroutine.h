#pragma once

// C++20 coroutines under the names the standard gives them. A standard library that has only
// the Coroutines TS (libc++ of clang 14, which emscripten 3.1.6 ships) gets them lent into std.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// Clang 14 then takes the coroutine machinery from std::experimental (and says it is
// deprecated there, which the web build does not count as a fault: it cannot be helped).
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
