# The manual. The help sources in resources/help/ (one folder per language
# beside the shared table of contents, project template and page furniture)
# are compiled at build time by the program's own help compiler, through
# Qt's help generator, into the collection "manual.qhc" and its help files,
# installed in <build>/datas/doc/ where the program reads its help.
#
# The compile runs whenever a help source changes and takes a few seconds.
# Included once the program and the test programs are defined.

get_target_property(QUILLORA_QHELPGENERATOR Qt5::qhelpgenerator IMPORTED_LOCATION)
if(NOT EXISTS "${QUILLORA_QHELPGENERATOR}")
    message(FATAL_ERROR "Qt's help generator (${QUILLORA_QHELPGENERATOR}) is missing: "
                        "install Debian's qhelpgenerator-qt5.")
endif()

set(QUILLORA_HELP_SOURCES_DIR ${CMAKE_SOURCE_DIR}/resources/help)
set(QUILLORA_HELP_BUILD_DIR ${CMAKE_BINARY_DIR}/help)
set(QUILLORA_MANUAL_DIR ${QUILLORA_DATAS_DIR}/doc)

add_executable(quillora_manualcompiler ${CMAKE_SOURCE_DIR}/src/help/manualcompiler/main.cpp)
target_link_libraries(quillora_manualcompiler PRIVATE quillora_publishing)

file(GLOB_RECURSE help_sources CONFIGURE_DEPENDS ${QUILLORA_HELP_SOURCES_DIR}/*)
set(manual ${QUILLORA_MANUAL_DIR}/manual.qhc)
add_custom_command(OUTPUT ${manual}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:quillora_manualcompiler>
            ${QUILLORA_HELP_SOURCES_DIR} ${QUILLORA_HELP_BUILD_DIR} ${QUILLORA_MANUAL_DIR}
            ${QUILLORA_QHELPGENERATOR}
    DEPENDS quillora_manualcompiler ${help_sources}
    COMMENT "Compiling the manual"
    VERBATIM)
add_custom_target(quillora_manual ALL DEPENDS ${manual})
add_dependencies(quillora quillora_manual)
# The help tests read the built manual.
if(TARGET help_tests)
    add_dependencies(help_tests quillora_manual)
endif()
