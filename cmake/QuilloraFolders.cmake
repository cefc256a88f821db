# Every folder under src/ that holds sources becomes one object library; the
# components folder has one per component family. Adding a source file never
# needs a build-file edit.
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
    target_precompile_headers(${target} REUSE_FROM quillora_pch)
    # Re-run moc when the glob brings a new header into an existing build:
    # the autogen info file is rewritten whenever the target's sources change.
    set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${sources}
        ${CMAKE_BINARY_DIR}/CMakeFiles/${target}_autogen.dir/AutogenInfo.json)
    set(${out_list} ${${out_list}} ${target} PARENT_SCOPE)
endfunction()

function(quillora_add_source_folders out_list)
    set(libs)
    file(GLOB folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*)
    foreach(folder IN LISTS folders)
        if(NOT IS_DIRECTORY ${folder})
            continue()
        endif()
        if(folder MATCHES "/components$")
            file(GLOB families LIST_DIRECTORIES true CONFIGURE_DEPENDS ${folder}/*)
            foreach(family IN LISTS families)
                if(IS_DIRECTORY ${family})
                    quillora_add_folder_library(${family} libs)
                endif()
            endforeach()
        else()
            quillora_add_folder_library(${folder} libs)
        endif()
    endforeach()
    set(${out_list} ${libs} PARENT_SCOPE)
endfunction()
