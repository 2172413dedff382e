# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Instrumentation for the whole tree: sanitizers for the test suite, and
# coverage plus sanitizers for the fuzz targets. Any undefined behaviour
# stops the program, so that a test cannot pass over it.
set(quorvel_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(QUORVEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUORVEL_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link ${quorvel_sanitizers})
  add_link_options(${quorvel_sanitizers})
elseif(QUORVEL_SANITIZE)
  add_compile_options(${quorvel_sanitizers})
  add_link_options(${quorvel_sanitizers})
endif()
