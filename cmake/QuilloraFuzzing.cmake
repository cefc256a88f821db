# The fuzz build's instrumentation (-DQUILLORA_BUILD_FUZZERS=ON, clang): the
# options every compiled target gets, and a libFuzzer harness. Used by
# tests/fuzz and by the small project of tests/fuzz/linkcheck, which checks
# that the floors still link under them.
set(QUILLORA_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                             -fno-omit-frame-pointer)

# A harness: its sources, linked with libFuzzer's main and what libraries
# names.
function(quillora_add_fuzz_harness name)
    cmake_parse_arguments(PARSE_ARGV 1 HARNESS "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${HARNESS_SOURCES})
    target_link_libraries(${name} PRIVATE ${HARNESS_LIBRARIES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# Every target of the build, in every folder, compiled for coverage and
# under the sanitizers; the shared libraries and programs link the
# sanitizers too (clang puts their runtimes, and libFuzzer's, in the
# programs alone). Call it once every target exists.
function(quillora_instrument_for_fuzzing)
    set(directories ${CMAKE_SOURCE_DIR})
    set(pending ${CMAKE_SOURCE_DIR})
    while(pending)
        list(POP_FRONT pending directory)
        get_property(below DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
        list(APPEND directories ${below})
        list(APPEND pending ${below})
    endwhile()
    foreach(directory IN LISTS directories)
        get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type MATCHES "^(OBJECT_LIBRARY|STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
                target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link
                                                         ${QUILLORA_FUZZ_SANITIZERS})
            endif()
            if(type MATCHES "^(SHARED_LIBRARY|EXECUTABLE)$")
                target_link_options(${target} PRIVATE ${QUILLORA_FUZZ_SANITIZERS})
            endif()
        endforeach()
    endforeach()
endfunction()
