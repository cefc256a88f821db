# The copy of data files into a folder of the build, kept whole across
# incremental builds.
#
# quillora_copy_data(<target> <destination>
#                    [TREES <source folder>=<folder in destination>...]
#                    [FILES <source file>=<path in destination>...]
#                    [MINIFIED <folder in destination>...])
#
# makes <target> (built by default) copy every file below each source
# folder into its folder in destination ("." for destination itself), at
# its path below the source folder, and each named file to its path. A
# source folder may name a "*" for one folder name
# ("src/components/*/pageicons"): every folder it matches is a source
# folder. The files are found again at each build, so that a file added,
# renamed or removed in the sources is copied or removed without a new
# configuration by hand; a file only is copied when it differs. What an
# earlier build copied and this one no longer does is removed from
# destination, with the folders it leaves empty; files that other steps
# write into destination stay. Two sources for one path in destination
# stop the configuration, naming both.
#
# A script or style sheet (".js", ".css") that a source folder carries into
# a MINIFIED folder (or below it) goes there minified by esbuild, as pages
# are best sent: comments, spaces and long local names taken out, and no
# syntax newer than the ES5 the scripts keep to, nor style values older
# browsers do not read; a script written in newer syntax stops the build,
# naming it. One its authors minified already (".min.js") or
# that comes with its licence beside it ("<name>.LICENSE.md", whose notice
# it carries) stays as it is, and so does every named file.
set(QUILLORA_COPY_DATA_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CopyDataFiles.cmake)

# Sets out to the kind of file path is that goes minified ("js", "css"),
# or to nothing, for a file copied from source to path in destination.
# Reads copy_MINIFIED of the caller.
function(quillora_copy_data_minified path source out)
    set(${out} "" PARENT_SCOPE)
    if(NOT path MATCHES "\\.(js|css)$")
        return()
    endif()
    set(kind ${CMAKE_MATCH_1})
    if(path MATCHES "\\.min\\.js$" OR EXISTS "${source}.LICENSE.md")
        return()
    endif()
    foreach(folder IN LISTS copy_MINIFIED)
        string(LENGTH "${folder}/" length)
        string(SUBSTRING "${path}" 0 ${length} start)
        if(start STREQUAL "${folder}/")
            set(${out} ${kind} PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

function(quillora_copy_data target destination)
    cmake_parse_arguments(PARSE_ARGV 2 copy "" "" "TREES;FILES;MINIFIED")
    set(paths)
    set(sources)
    set(lines)
    set(minifies FALSE)
    # Adds one file; path is relative to destination; minified, whether
    # it may go minified.
    macro(quillora_copy_data_add path source minified)
        list(FIND paths "${path}" taken)
        if(NOT taken EQUAL -1)
            list(GET sources ${taken} first)
            message(FATAL_ERROR "${target}: \"${path}\" comes from both ${first} and ${source}")
        endif()
        list(APPEND paths "${path}")
        list(APPEND sources "${source}")
        set(how "")
        if(${minified})
            quillora_copy_data_minified("${path}" "${source}" how)
        endif()
        if(how)
            set(minifies TRUE)
        endif()
        string(APPEND lines "${path}|${source}|${how}\n")
    endmacro()

    foreach(tree IN LISTS copy_TREES)
        string(FIND "${tree}" "=" at REVERSE)
        string(SUBSTRING "${tree}" 0 ${at} pattern)
        math(EXPR after "${at} + 1")
        string(SUBSTRING "${tree}" ${after} -1 into)
        # Found again at each build too, so that a folder that comes or goes
        # is followed.
        file(GLOB roots LIST_DIRECTORIES true CONFIGURE_DEPENDS "${pattern}")
        foreach(root IN LISTS roots)
            if(NOT IS_DIRECTORY "${root}")
                continue()
            endif()
            file(GLOB_RECURSE files LIST_DIRECTORIES false CONFIGURE_DEPENDS "${root}/*")
            list(SORT files)
            foreach(file IN LISTS files)
                file(RELATIVE_PATH relative "${root}" "${file}")
                if(into STREQUAL ".")
                    quillora_copy_data_add("${relative}" "${file}" TRUE)
                else()
                    quillora_copy_data_add("${into}/${relative}" "${file}" TRUE)
                endif()
            endforeach()
        endforeach()
    endforeach()
    foreach(named IN LISTS copy_FILES)
        string(FIND "${named}" "=" at REVERSE)
        string(SUBSTRING "${named}" 0 ${at} file)
        math(EXPR after "${at} + 1")
        string(SUBSTRING "${named}" ${after} -1 path)
        quillora_copy_data_add("${path}" "${file}" FALSE)
    endforeach()

    # The listing changes only when the files do, so that the copy runs
    # again then and not at every configuration.
    set(listing ${CMAKE_BINARY_DIR}/${target}.files)
    file(WRITE ${listing}.new "${lines}")
    configure_file(${listing}.new ${listing} COPYONLY)
    set(minifier)
    if(minifies)
        # Debian's, not one of a user's own: another version minifies
        # otherwise, and the pages name the files by their checksums.
        find_program(QUILLORA_ESBUILD esbuild PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
        set(minifier -DMINIFIER=${QUILLORA_ESBUILD})
    endif()
    set(stamp ${CMAKE_BINARY_DIR}/${target}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLISTING=${listing} -DDESTINATION=${destination} ${minifier}
                -DMANIFEST=${CMAKE_BINARY_DIR}/${target}.copied -P ${QUILLORA_COPY_DATA_SCRIPT}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${listing} ${sources} ${QUILLORA_COPY_DATA_SCRIPT}
        COMMENT "Copying ${target}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${stamp})
endfunction()
