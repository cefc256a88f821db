# Run by quillora_copy_data() (QuilloraDataCopy.cmake) as
#   cmake -DLISTING=<file> -DDESTINATION=<folder> -DMANIFEST=<file>
#         [-DMINIFIER=<esbuild>] -P CopyDataFiles.cmake
# LISTING holds one file a line, "<path in DESTINATION>|<source>|<how>",
# how being empty for a copy, "js" or "css" for a script or style sheet
# that MINIFIER minifies on its way. Each is copied (or minified) where it
# differs; then what the run that wrote MANIFEST copied and
# this one does not is removed, with the folders that leaves empty, and
# MANIFEST names what this run copied.
cmake_minimum_required(VERSION 3.25)

foreach(variable LISTING DESTINATION MANIFEST)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CopyDataFiles.cmake needs -D${variable}=...")
    endif()
endforeach()

file(STRINGS "${LISTING}" lines ENCODING UTF-8)
set(copied)
# Where the minified files are made before they are copied.
set(minified_folder "${MANIFEST}.minified")
foreach(line IN LISTS lines)
    string(FIND "${line}" "|" at)
    string(SUBSTRING "${line}" 0 ${at} path)
    math(EXPR after "${at} + 1")
    string(SUBSTRING "${line}" ${after} -1 rest)
    string(FIND "${rest}" "|" at REVERSE)
    string(SUBSTRING "${rest}" 0 ${at} source)
    math(EXPR after "${at} + 1")
    string(SUBSTRING "${rest}" ${after} -1 how)
    get_filename_component(folder "${DESTINATION}/${path}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    if(how)
        if(NOT MINIFIER)
            message(FATAL_ERROR "CopyDataFiles.cmake: ${path} goes minified, but no -DMINIFIER")
        endif()
        # ES5 and the style values Internet Explorer 9 reads: minifying
        # brings in nothing newer than the file has.
        set(made "${minified_folder}/${path}")
        get_filename_component(made_folder "${made}" DIRECTORY)
        file(MAKE_DIRECTORY "${made_folder}")
        execute_process(
            COMMAND "${MINIFIER}" "${source}" --minify --target=es5,ie9
                    --log-level=error "--outfile=${made}"
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "CopyDataFiles.cmake: esbuild could not minify ${source}")
        endif()
        # A script keeps to ES5 as written: esbuild rewrites newer syntax
        # it can (an arrow, "**", "?.", an object's "...", a regular
        # expression's "u" flag) without a word, with helpers of its own
        # among the page's global names ("var n=Math.pow") or into what an
        # ES5 browser cannot run. Written out for ES5 and for the newest
        # syntax, without minifying, a script of ES5 reads the same: the
        # three settings keep the newest from writing ES5's own forms anew
        # ("{a: a}" as "{a}", a character beyond U+FFFF as "\u{...}", a
        # function declared in a block as a "let").
        if(how STREQUAL "js")
            execute_process(
                COMMAND "${MINIFIER}" "${source}" --target=es5 --log-level=error
                OUTPUT_VARIABLE as_es5 RESULT_VARIABLE failed)
            execute_process(
                COMMAND "${MINIFIER}" "${source}" --target=esnext
                        --supported:object-extensions=false --supported:unicode-escapes=false
                        --supported:const-and-let=false --log-level=error
                OUTPUT_VARIABLE as_written RESULT_VARIABLE failed_newest)
            if(failed OR failed_newest OR NOT as_es5 STREQUAL as_written)
                message(FATAL_ERROR "CopyDataFiles.cmake: ${source} holds syntax newer than "
                        "ES5, which the pages' scripts keep to (compare esbuild's output of it "
                        "with --target=es5 and with --target=esnext)")
            endif()
        endif()
        file(COPY_FILE "${made}" "${DESTINATION}/${path}" ONLY_IF_DIFFERENT)
    else()
        file(COPY_FILE "${source}" "${DESTINATION}/${path}" ONLY_IF_DIFFERENT)
    endif()
    list(APPEND copied "${path}")
endforeach()

if(EXISTS "${MANIFEST}")
    file(STRINGS "${MANIFEST}" previous ENCODING UTF-8)
    get_filename_component(top "${DESTINATION}" ABSOLUTE)
    foreach(path IN LISTS previous)
        if(path IN_LIST copied OR NOT EXISTS "${DESTINATION}/${path}")
            continue()
        endif()
        file(REMOVE "${DESTINATION}/${path}")
        # The folders the file leaves empty, up to the destination.
        get_filename_component(folder "${DESTINATION}/${path}" DIRECTORY)
        get_filename_component(folder "${folder}" ABSOLUTE)
        while(NOT folder STREQUAL top AND IS_DIRECTORY "${folder}")
            file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
            if(left)
                break()
            endif()
            file(REMOVE_RECURSE "${folder}")
            get_filename_component(folder "${folder}" DIRECTORY)
        endwhile()
    endforeach()
endif()

list(JOIN copied "\n" names)
file(WRITE "${MANIFEST}" "${names}\n")
