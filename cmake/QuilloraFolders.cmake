# Re-runs moc and uic for target when its list of sources changed since the
# last configuration (a glob brought a new header or test source into an
# existing build): autogen only looks again at a target whose stamp is gone.
function(quillora_autogen_follows_sources target sources)
    string(MD5 sources_digest "${sources}")
    set(digest_file ${CMAKE_BINARY_DIR}/CMakeFiles/${target}.sources.md5)
    if(EXISTS ${digest_file})
        file(READ ${digest_file} previous_digest)
        if(NOT previous_digest STREQUAL sources_digest)
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        endif()
    endif()
    file(WRITE ${digest_file} ${sources_digest})
endfunction()

# Every folder under src/ that holds sources becomes one object library of
# its floor's shared library. It compiles against the Qt modules and
# libraries libs names (imported targets only: linking no floor, its sources
# compile while the floors beneath still build) and the include folders of
# includes. Adding a source file or a sub-folder to a floor never needs a
# build-file edit.
function(quillora_add_folder_library dir floor libs includes)
    file(GLOB sources CONFIGURE_DEPENDS
        ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    string(REPLACE "/" "_" name ${rel})
    set(target "quillora_${name}")
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_include_directories(${target} PRIVATE ${includes})
    target_link_libraries(${target} PUBLIC ${libs})
    if(QUILLORA_PCH)
        target_precompile_headers(${target} REUSE_FROM quillora_pch)
    endif()
    # A folder's sources compile in batches: each batch parses the headers
    # they share once. Errors still name the source file and its line.
    if(QUILLORA_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUILLORA_UNITY_BATCH_SIZE})
    endif()
    quillora_autogen_follows_sources(${target} "${sources}")
    target_sources(${floor} PRIVATE $<TARGET_OBJECTS:${target}>)
endfunction()

# clang links the runtimes of its sanitizers, and libFuzzer with the hooks
# its coverage instrumentation calls, into the program alone, which lends
# them to every library it loads: a library clang instruments leaves those
# symbols undefined, and --no-undefined would refuse it. Such a build (the
# fuzz build, a sanitized build of clang's) links the floors without it; the
# ordinary build, and a sanitized build of g++'s, whose libraries each link
# their runtime, still refuse a call into a higher floor.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang"
   AND (QUILLORA_BUILD_FUZZERS
        OR "${CMAKE_CXX_FLAGS} ${CMAKE_SHARED_LINKER_FLAGS}" MATCHES "-fsanitize"))
    set(QUILLORA_RUNTIME_IN_PROGRAM TRUE)
else()
    set(QUILLORA_RUNTIME_IN_PROGRAM FALSE)
endif()

# quillora_add_floor(<name> FOLDERS <top folders of src/>...
#                    [DEPENDS <floors>...]
#                    [PUBLIC <libraries>...] [PRIVATE <libraries>...]
#                    [PRIVATE_INCLUDES <folders>...])
#
# One floor of src/, as src/README.md draws them, from the ground up: the
# shared library quillora_<name> ("libquillora_<name>.so" beside the
# program) of the object libraries of its folders (a top folder's own files,
# and one per sub-folder: core/serialization, app/shell ...). The floors
# stand in a graph, as a build of Qt Creator's plugins does: DEPENDS names
# the floors this one stands on, each added before it. A floor links the
# floors it names and, through them, every floor they stand on in turn: its
# sources may include any floor it reaches so, and no other (the test
# floors/check_floors refuses an include of a floor not reached, and
# src/README.md draws the same graph). It links besides the Qt modules and
# libraries its headers use (PUBLIC: the floors standing on it see them
# too) and those only its sources use (PRIVATE), and nothing else: it is
# linked with --no-undefined, so a call into a floor it does not stand on
# fails to link (but for the builds above).
function(quillora_add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 FLOOR "" ""
        "FOLDERS;DEPENDS;PUBLIC;PRIVATE;PRIVATE_INCLUDES")
    set(floor quillora_${name})
    set(beneath)
    set(beneath_interface)
    foreach(used IN LISTS FLOOR_DEPENDS)
        if(NOT TARGET quillora_${used})
            message(FATAL_ERROR "Floor ${name} depends on ${used}, which is no floor added before it")
        endif()
        list(APPEND beneath quillora_${used})
        get_property(used_interface GLOBAL PROPERTY QUILLORA_FLOOR_INTERFACE_${used})
        list(APPEND beneath_interface ${used_interface})
    endforeach()
    list(REMOVE_DUPLICATES beneath_interface)
    add_library(${floor} SHARED)
    set_target_properties(${floor} PROPERTIES
        OUTPUT_NAME quillora_${name}
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    target_include_directories(${floor} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${floor} PUBLIC ${beneath} ${FLOOR_PUBLIC} PRIVATE ${FLOOR_PRIVATE})
    # Loading a floor loads every floor it stands on, even one it calls
    # nothing of, whatever the linker's default: what a program loads is the
    # floor graph, not the calls it happens to make.
    target_link_options(${floor} PRIVATE LINKER:--no-as-needed)
    if(NOT QUILLORA_RUNTIME_IN_PROGRAM)
        target_link_options(${floor} PRIVATE LINKER:--no-undefined)
    endif()
    set(libs ${beneath_interface} ${FLOOR_PUBLIC} ${FLOOR_PRIVATE})
    foreach(folder IN LISTS FLOOR_FOLDERS)
        set(dir ${CMAKE_SOURCE_DIR}/src/${folder})
        if(NOT IS_DIRECTORY ${dir})
            message(FATAL_ERROR "Floor ${name}: src/${folder} is no folder")
        endif()
        quillora_add_folder_library(${dir} ${floor} "${libs}" "${FLOOR_PRIVATE_INCLUDES}")
        file(GLOB rooms LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
        foreach(room IN LISTS rooms)
            if(IS_DIRECTORY ${room})
                quillora_add_folder_library(${room} ${floor} "${libs}" "${FLOOR_PRIVATE_INCLUDES}")
            endif()
        endforeach()
    endforeach()
    # What the floors standing on this one compile against: its public
    # libraries and those of every floor it stands on.
    set(interface ${beneath_interface} ${FLOOR_PUBLIC})
    list(REMOVE_DUPLICATES interface)
    set_property(GLOBAL PROPERTY QUILLORA_FLOOR_INTERFACE_${name} ${interface})
    set_property(GLOBAL APPEND PROPERTY QUILLORA_FLOORS ${floor})
endfunction()

# What a program of the whole application links (the program itself, its
# tests and benchmarks): every floor, each loaded even where the program
# calls none of its functions.
function(quillora_add_program_interface)
    get_property(floors GLOBAL PROPERTY QUILLORA_FLOORS)
    add_library(quillora_program INTERFACE)
    target_link_libraries(quillora_program INTERFACE ${floors})
    target_link_options(quillora_program INTERFACE LINKER:--no-as-needed)
endfunction()
