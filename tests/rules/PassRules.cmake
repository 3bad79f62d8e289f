# Read by CTest. A GoogleTest test passes only when its output holds
# GoogleTest's own passed line for it: under Wine a process that crashed
# may still exit with code 0, so the exit code alone cannot tell. A failed
# check and Wine's report of a crash fail the test whatever else it printed.
function(tastiro_require_passed_line test)
    string(REGEX REPLACE "([][.*+?^$()|\\])" "\\\\\\1" pattern "${test}")
    set_tests_properties("${test}" PROPERTIES
        PASS_REGULAR_EXPRESSION "\\[       OK \\] ${pattern} \\("
        FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\];Unhandled exception;Unhandled page fault;Unhandled illegal instruction;Unhandled stack overflow")
endfunction()

foreach(test IN LISTS TASTIRO_PASS_RULE_TESTS)
    tastiro_require_passed_line("${test}")
endforeach()
