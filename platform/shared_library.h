// SPDX-License-Identifier: GPL-3.0-or-later
// A shared library opened when it is first needed instead of at the program's start: libcups
// for a print, cairo for a page, libpng for a picture file, espeak-ng for a word. A program that
// never prints, saves or speaks never maps them, nor what they bring along.
#pragma once

#include <string>

namespace platform {

// The library of that file name, opened once and kept until the program ends; its functions
// looked up by their own names.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* file);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Points `function` at the library's function of that name; a missing one leaves the
  // library unusable.
  template <typename Function>
  void find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(lookUp(name));
  }
  // Whether the library opened and had every function looked up.
  bool usable() const { return handle_ != nullptr && problem_.empty(); }
  // Why it is not: the loader's words ("libcups.so.2: cannot open shared object file: ...").
  const std::string& problem() const { return problem_; }

 private:
  void* lookUp(const char* name);

  void* handle_;
  std::string problem_;
};

// A table of a library's functions: a struct with `static constexpr const char* File` and a
// `void findIn(SharedLibrary&)` that finds each of its members. Loaded at the first call, from
// any thread; nullptr, with the loader's words in `problem`, when the library is unusable.
template <typename Functions>
const Functions* loadedFunctions(std::string& problem) {
  static SharedLibrary library(Functions::File);
  static const Functions functions = [] {
    Functions found{};
    found.findIn(library);
    return found;
  }();
  problem = library.problem();
  return library.usable() ? &functions : nullptr;
}

// The table of a library that loadedFunctions has found usable already.
template <typename Functions>
const Functions& usableFunctions() {
  std::string unused;
  return *loadedFunctions<Functions>(unused);
}

// A member of such a table, typed as the function it points at: LIBRARY_FUNCTION(cairo_create).
#define LIBRARY_FUNCTION(name) decltype(&::name) name = nullptr;
// Its line of findIn: FIND_FUNCTION(cairo_create).
#define FIND_FUNCTION(name) library.find(name, #name);

}  // namespace platform
