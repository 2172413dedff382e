# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs quorvel-cli with no options in an empty directory and compares the
# report it leaves there with the expected bytes.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${CLI}" WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorvel-cli exited ${status}: ${err}")
endif()
if(NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "a successful run printed: ${out}${err}")
endif()
file(SIZE "${WORK_DIR}/result.txt" size)
if(NOT size EQUAL 3710)
  message(FATAL_ERROR "result.txt has ${size} bytes, expected 3710")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
  "${WORK_DIR}/result.txt" "${EXPECTED}" RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "result.txt differs from ${EXPECTED}")
endif()
