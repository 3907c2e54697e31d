// SPDX-License-Identifier: GPL-3.0-or-later
// dlopen and dlsym, with the loader's own words when either fails.
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace platform {

namespace {

std::string loaderWords(const char* fallback) {
  const char* said = dlerror();
  return said != nullptr ? said : fallback;
}

}  // namespace

// RTLD_LOCAL keeps the library's names to this table; RTLD_NOW finds a broken library here,
// not at some later call.
SharedLibrary::SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
  if (handle_ == nullptr) problem_ = loaderWords(file);
}

void* SharedLibrary::lookUp(const char* name) {
  if (handle_ == nullptr) return nullptr;
  dlerror();
  void* found = dlsym(handle_, name);
  if (found == nullptr && problem_.empty()) problem_ = loaderWords(name);
  return found;
}

}  // namespace platform
