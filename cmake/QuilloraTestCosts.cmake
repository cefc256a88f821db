# Gives the tests of the current folder that tests/testcosts.txt lists their
# cost there, so that CTest starts the longest first even in a build folder
# that has timed no run yet. A directory calls it once its tests are added.
function(quillora_apply_test_costs)
    set(table ${PROJECT_SOURCE_DIR}/tests/testcosts.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(STRINGS ${table} lines REGEX "^[^#]")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^([^ ]+) ([0-9]+)$")
            message(FATAL_ERROR "${table}: not \"test seconds\": ${line}")
        endif()
        if(TEST ${CMAKE_MATCH_1})
            set_tests_properties(${CMAKE_MATCH_1} PROPERTIES COST ${CMAKE_MATCH_2})
        endif()
    endforeach()
endfunction()
