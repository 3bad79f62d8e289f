# Checks what decides that a test passed: a test program that crashes is
# reported failed on every run, repeat rule and all, and every GoogleTest
# test of the suite needs GoogleTest's passed line for it.
# Arguments: CTEST, PROBE_DIR (the crash probe's test folder), BUILD_DIR.
set(faults 0)
macro(fault text)
    message(SEND_ERROR "${text}")
    math(EXPR faults "${faults} + 1")
endmacro()

# A crash under Wine exits with code 0 now and then, and the repeat rule
# runs a failed test up to three times: each run must still report it.
foreach(run RANGE 1 3)
    execute_process(COMMAND ${CTEST} --test-dir ${PROBE_DIR} --repeat until-pass:3 --timeout 60
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(out MATCHES " 0 tests failed out of 1")
        fault("run ${run}: the crashing test was reported passed:\n${out}")
    elseif(result EQUAL 0 OR NOT out MATCHES " 1 tests failed out of 1")
        fault("run ${run}: no failure summary of the crash probe:\n${out}${err}")
    endif()
endforeach()

# Listed from a folder of its own, which names the suite's, so that the
# listing leaves the running suite's logs alone.
set(outer ${PROBE_DIR}/suite)
file(WRITE ${outer}/CTestTestfile.cmake "subdirs(\"${BUILD_DIR}\")\n")
execute_process(COMMAND ${CTEST} --test-dir ${outer} --show-only=json-v1
    RESULT_VARIABLE result OUTPUT_VARIABLE json ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    fault("the suite's tests cannot be listed: ${err}")
    set(json "{\"tests\":[]}")
endif()
string(JSON count LENGTH "${json}" tests)
set(checked 0)
if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON test GET "${json}" tests ${i})
        string(JSON name GET "${test}" name)
        string(JSON command GET "${test}" command)
        if(NOT command MATCHES "--gtest_filter=")
            continue()
        endif()
        math(EXPR checked "${checked} + 1")
        set(pass "")
        string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
        string(JSON propertyCount ERROR_VARIABLE none LENGTH "${properties}")
        if(propertyCount GREATER 0)
            math(EXPR lastProperty "${propertyCount} - 1")
            foreach(p RANGE ${lastProperty})
                string(JSON key GET "${properties}" ${p} name)
                if(key STREQUAL "PASS_REGULAR_EXPRESSION")
                    string(JSON pass GET "${properties}" ${p} value 0)
                endif()
            endforeach()
        endif()
        string(REPLACE "." "\\." escaped "${name}")
        if(NOT pass STREQUAL "\\[       OK \\] ${escaped} \\(")
            fault("${name} passes without its passed line (pass expression: \"${pass}\")")
        endif()
    endforeach()
endif()
if(checked EQUAL 0)
    fault("the suite lists no GoogleTest test")
endif()

if(faults EQUAL 0)
    message(STATUS "test rules: every check passed (${checked} GoogleTest tests)")
endif()
