# Two instrumented configurations of the whole tree.
#
# CAPDECK_SANITIZE=address,undefined (any list -fsanitize takes) builds every
# target with those checks; UBSan reports stop the process, so a test that
# trips one fails. Leaks of libobs itself are suppressed by
# tests/support/lsan.supp (see scripts/test --sanitize).
#
# CAPDECK_FUZZ=ON (clang only) builds the app library with libFuzzer's coverage
# and ASan/UBSan, and the fuzz targets in fuzz/; tests, benches and the
# engine are left out.
set(CAPDECK_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address,undefined")
option(CAPDECK_FUZZ "Build the libFuzzer targets (clang) instead of the program and tests" OFF)

if(CAPDECK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CAPDECK_FUZZ needs clang (configure with CXX=clang++ CC=clang; scripts/fuzz does)")
  endif()
  if(NOT CAPDECK_SANITIZE)
    set(CAPDECK_SANITIZE address,undefined)
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(CAPDECK_SANITIZE)
  # Line tables (-g1) are all the reports need, at a fraction of the size.
  add_compile_options(-fsanitize=${CAPDECK_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all -g1)
  add_link_options(-fsanitize=${CAPDECK_SANITIZE})
  add_library(capdeck_keepmodules OBJECT ${CMAKE_CURRENT_LIST_DIR}/keepmodules.c)
  link_libraries(capdeck_keepmodules)
endif()
