# Runs scripts/check-docs.sh on a small tree of its own (testdata/tree, with testdata/built as
# its build folder) and checks what it reports: a skipped top-level command, a block run as one
# session, blocks that do not see each other's files, the first failing line ending its block, a
# missing page, a missing heading, and a non-zero exit.
set(work ${WORK_DIR}/checker-case)
file(REMOVE_RECURSE ${work})
file(COPY ${TESTDATA}/tree/ DESTINATION ${work})
file(COPY ${CHECKER} DESTINATION ${work}/scripts)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TEZ_DOCS_SECONDS=20 bash ${work}/scripts/check-docs.sh ${TESTDATA}/built
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
message("${out}")
if(status EQUAL 0)
  message(FATAL_ERROR "the checker passed a tree with a failing command and broken links")
endif()
foreach(expected
    "skipped  README.md:7 (CI runs it itself): bash scripts/test.sh"
    "ok       README.md:9 (" "ok       README.md:10 (" "ok       README.md:11 ("
    "ok       docs/page.md:6 ("
    "FAILED   docs/page.md:7 (exit 1): false"
    "README.md:4: the link to docs/missing.md leads to no file"
    "docs/page.md:3: the link to #no-such-heading names no heading of page.md"
    "5 passed, 3 failed, 1 skipped")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the checker's report lacks: ${expected}")
  endif()
endforeach()
string(FIND "${out}" "not reached" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a line after a failing one ran")
endif()
