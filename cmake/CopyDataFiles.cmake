# Run by quillora_copy_data() (QuilloraDataCopy.cmake) as
#   cmake -DLISTING=<file> -DDESTINATION=<folder> -DMANIFEST=<file> -P CopyDataFiles.cmake
# LISTING holds one file a line, "<path in DESTINATION>|<source>". Each is
# copied where it differs; then what the run that wrote MANIFEST copied and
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
foreach(line IN LISTS lines)
    string(FIND "${line}" "|" at)
    string(SUBSTRING "${line}" 0 ${at} path)
    math(EXPR after "${at} + 1")
    string(SUBSTRING "${line}" ${after} -1 source)
    get_filename_component(folder "${DESTINATION}/${path}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${source}" "${DESTINATION}/${path}" ONLY_IF_DIFFERENT)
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
