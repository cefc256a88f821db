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

# Every folder under src/ that holds sources becomes one object library.
# Adding a source file or a sub-folder to a floor never needs a build-file edit.
function(quillora_add_folder_library dir out_list)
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
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CIVETWEB_INCLUDE_DIR})
    target_link_libraries(${target} PUBLIC
        ${QUILLORA_QT_LIBS} PkgConfig::CURL PkgConfig::JPEG QuaZip::QuaZip)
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
    set(${out_list} ${${out_list}} ${target} PARENT_SCOPE)
endfunction()

# A floor is a top folder of src/: either one library of its own files
# (generation/, help/, http_server/) or one library per sub-folder, each
# holding one subsystem (core/serialization, app/shell ...).
function(quillora_add_floor floor out_list)
    set(libs ${${out_list}})
    set(dir ${CMAKE_SOURCE_DIR}/src/${floor})
    quillora_add_folder_library(${dir} libs)
    file(GLOB rooms LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
    foreach(room IN LISTS rooms)
        if(IS_DIRECTORY ${room})
            quillora_add_folder_library(${room} libs)
        endif()
    endforeach()
    set(${out_list} ${libs} PARENT_SCOPE)
endfunction()
