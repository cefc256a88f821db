# Resource trees, interface translations and installation data.
#
# - resources/*.qrc are compiled into the lowest floor's library (one file
#   per area, so that work on one area never touches another's list).
# - resources/translations/<name>_<lang>.ts and the per-area sources in
#   resources/translations/<name>_<lang>/*.ts are built by lrelease into
#   <build>/datas/languages/<name>_<lang>.qm at build time.
# - resources/datas/ is the installation data; it is copied next to the
#   executable as "datas/" (QuilloraDataCopy.cmake: what it no longer holds
#   leaves the copy too).
# - A component family's folder carries the family's own files: its
#   insertion icons, icons/<data class>.png, compiled in as
#   ":/icones_components/<data class>.png", and the sub-folders that
#   QUILLORA_FAMILY_DATA names, copied into the installation data: its
#   pages' icons, and its scripts with the other files its pages publish,
#   into the library folder.
find_package(Qt5LinguistTools 5.15 REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/QuilloraDataCopy.cmake)

set(QUILLORA_DATAS_DIR ${CMAKE_BINARY_DIR}/datas)

# The folders of the component families ("*": each folder of components/).
set(QUILLORA_FAMILY_FOLDERS
    ${CMAKE_SOURCE_DIR}/src/components/*
    ${CMAKE_SOURCE_DIR}/src/shop/components)
# What a family's folder carries into the installation data: each
# sub-folder named, with what it holds, into the data folder after "=".
set(QUILLORA_FAMILY_DATA
    "pageicons=skins/default/images/wysiwyg"
    "scripts=resources_project/file_resources")

function(quillora_add_resources floor)
    file(GLOB qrc_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.qrc)
    quillora_family_icons(family_icons ${CMAKE_BINARY_DIR}/family_icons/family_icons.qrc
                          ${QUILLORA_FAMILY_FOLDERS})
    list(APPEND qrc_files ${family_icons})
    if(NOT qrc_files)
        return()
    endif()
    add_library(quillora_resources OBJECT ${qrc_files})
    target_link_libraries(quillora_resources PUBLIC Qt5::Core)
    quillora_add_shop_installer_data(quillora_resources)
    quillora_add_country_names(quillora_resources)
    quillora_add_minified_loader(quillora_resources)
    target_sources(${floor} PRIVATE $<TARGET_OBJECTS:quillora_resources>)
endfunction()

# Sets out to the resource list qrc of the insertion icons that the family
# folders named after it (patterns with "*" for a folder name) carry, or to
# nothing while none carries one. Two families' icons of one name stop the
# configuration, naming both.
function(quillora_family_icons out qrc)
    set(icons)
    foreach(folder IN LISTS ARGN)
        file(GLOB found CONFIGURE_DEPENDS ${folder}/icons/*.png)
        list(APPEND icons ${found})
    endforeach()
    list(SORT icons)
    set(names)
    set(entries)
    foreach(icon IN LISTS icons)
        get_filename_component(name ${icon} NAME)
        list(FIND names ${name} taken)
        if(NOT taken EQUAL -1)
            list(GET icons ${taken} first)
            message(FATAL_ERROR "Two insertion icons named ${name}: ${first} and ${icon}")
        endif()
        list(APPEND names ${name})
        string(APPEND entries "        <file alias=\"${name}\">${icon}</file>\n")
    endforeach()
    if(NOT icons)
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    file(WRITE ${qrc}.in "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
        "    <qresource prefix=\"/icones_components\">\n${entries}    </qresource>\n</RCC>\n")
    configure_file(${qrc}.in ${qrc} COPYONLY)
    set(${out} ${qrc} PARENT_SCOPE)
endfunction()

# The shop installer's reference lists (countries, time zones, the country
# to time-zone table and the zone list) are written at build time from
# Debian's iso-codes and tzdata into ":/prestashop/installer/data/xml/".
function(quillora_add_shop_installer_data target)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    find_file(QUILLORA_ISO_3166 iso_3166-1.json PATHS /usr/share/iso-codes/json NO_DEFAULT_PATH REQUIRED)
    find_file(QUILLORA_TZDATA_ZI tzdata.zi PATHS /usr/share/zoneinfo NO_DEFAULT_PATH REQUIRED)
    find_file(QUILLORA_ZONE_TAB zone.tab PATHS /usr/share/zoneinfo NO_DEFAULT_PATH REQUIRED)
    set(script ${CMAKE_SOURCE_DIR}/resources/shop_installer/make_reference_lists.py)
    set(folder ${CMAKE_BINARY_DIR}/shop_installer)
    set(names country.xml timezone.xml iso_to_timezone.xml zone.xml)
    set(lists)
    set(entries)
    foreach(name IN LISTS names)
        list(APPEND lists ${folder}/data/xml/${name})
        string(APPEND entries "        <file>data/xml/${name}</file>\n")
    endforeach()
    set(qrc ${folder}/shop_installer.qrc)
    file(WRITE ${qrc}.in "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
        "    <qresource prefix=\"/prestashop/installer\">\n${entries}    </qresource>\n</RCC>\n")
    configure_file(${qrc}.in ${qrc} COPYONLY)
    add_custom_command(OUTPUT ${lists}
        COMMAND Python3::Interpreter ${script} ${QUILLORA_ISO_3166} ${QUILLORA_TZDATA_ZI}
                ${QUILLORA_ZONE_TAB} ${folder}/data/xml
        DEPENDS ${script} ${QUILLORA_ISO_3166} ${QUILLORA_TZDATA_ZI} ${QUILLORA_ZONE_TAB}
        COMMENT "Writing the shop installer's reference lists"
        VERBATIM)
    set(source ${folder}/qrc_shop_installer.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND Qt5::rcc --name shop_installer -o ${source} ${qrc}
        DEPENDS ${qrc} ${lists}
        COMMENT "Compiling the shop installer's resources"
        VERBATIM)
    set_source_files_properties(${source} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${source})
endfunction()

# The page loader's shared part, which every page whose scripts wait
# fetches before its other scripts, is compiled in minified by esbuild as
# the runtime's scripts are published, through the same copy
# (CopyDataFiles.cmake): comments, spaces and long local names taken out,
# and a newer syntax than ES5 stops the build, which esbuild would rewrite
# with helpers among the page's global names.
# ":/model_site/pageloadershared.js".
function(quillora_add_minified_loader target)
    find_program(QUILLORA_ESBUILD esbuild PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
    set(script ${CMAKE_SOURCE_DIR}/resources/model_site/pageloadershared.js)
    set(folder ${CMAKE_BINARY_DIR}/page_loader)
    set(minified ${folder}/model_site/pageloadershared.js)
    set(listing ${folder}/page_loader.files)
    set(qrc ${folder}/page_loader.qrc)
    set(source ${folder}/qrc_page_loader.cpp)
    file(WRITE ${listing}.new "model_site/pageloadershared.js|${script}|js\n")
    configure_file(${listing}.new ${listing} COPYONLY)
    file(WRITE ${qrc}.in "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
        "    <qresource prefix=\"/\">\n        <file>model_site/pageloadershared.js</file>\n"
        "    </qresource>\n</RCC>\n")
    configure_file(${qrc}.in ${qrc} COPYONLY)
    # The copy leaves a file that did not change as it was: touched, it is
    # newer than what it is made of.
    add_custom_command(OUTPUT ${minified}
        COMMAND ${CMAKE_COMMAND} -DLISTING=${listing} -DDESTINATION=${folder}
                -DMINIFIER=${QUILLORA_ESBUILD} -DMANIFEST=${folder}/page_loader.copied
                -P ${QUILLORA_COPY_DATA_SCRIPT}
        COMMAND ${CMAKE_COMMAND} -E touch ${minified}
        DEPENDS ${script} ${listing} ${QUILLORA_COPY_DATA_SCRIPT}
        COMMENT "Minifying the page loader's shared part"
        VERBATIM)
    add_custom_command(OUTPUT ${source}
        COMMAND Qt5::rcc --name page_loader -o ${source} ${qrc}
        DEPENDS ${qrc} ${minified}
        COMMENT "Compiling the page loader's shared part"
        VERBATIM)
    set_source_files_properties(${source} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${source})
endfunction()

# The names of the countries in every language Debian's iso-codes
# translates them into, written at build time into ":/country_names/".
function(quillora_add_country_names target)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    find_path(QUILLORA_ISO_CODES_JSON iso_3166-1.json PATHS /usr/share/iso-codes/json NO_DEFAULT_PATH REQUIRED)
    find_file(QUILLORA_ISO_3166_CATALOGUE iso_3166-1.mo PATHS /usr/share/locale/fr/LC_MESSAGES NO_DEFAULT_PATH REQUIRED)
    set(locales /usr/share/locale)
    file(GLOB catalogues ${locales}/*/LC_MESSAGES/iso_3166-1.mo
                         ${locales}/*/LC_MESSAGES/iso_3166-2.mo
                         ${locales}/*/LC_MESSAGES/iso_3166-3.mo)
    set(script ${CMAKE_SOURCE_DIR}/resources/core_language/make_country_names.py)
    set(folder ${CMAKE_BINARY_DIR}/country_names)
    set(qrc ${folder}/country_names.qrc)
    set(source ${folder}/qrc_country_names.cpp)
    set(sources ${QUILLORA_ISO_CODES_JSON}/iso_3166-1.json ${QUILLORA_ISO_CODES_JSON}/iso_3166-2.json
                ${QUILLORA_ISO_CODES_JSON}/iso_3166-3.json ${catalogues})
    # One command writes the names and compiles them: the list of files
    # is known only once the names are written.
    add_custom_command(OUTPUT ${source}
        COMMAND Python3::Interpreter ${script} ${QUILLORA_ISO_CODES_JSON} ${locales} ${folder} ${qrc}
        COMMAND Qt5::rcc --name country_names -o ${source} ${qrc}
        DEPENDS ${script} ${sources}
        COMMENT "Writing the country names"
        VERBATIM)
    set_source_files_properties(${source} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${source})
endfunction()

function(quillora_add_translations)
    # One .qm per language: resources/translations/app_<lang>.ts together with
    # the per-area sources in resources/translations/app_<lang>/*.ts.
    file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/*.ts)
    set(qm_files)
    foreach(ts IN LISTS ts_files)
        get_filename_component(name ${ts} NAME_WE)
        file(GLOB area_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/${name}/*.ts)
        set(qm ${QUILLORA_DATAS_DIR}/languages/${name}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLORA_DATAS_DIR}/languages
            COMMAND Qt5::lrelease -silent ${ts} ${area_files} -qm ${qm}
            DEPENDS ${ts} ${area_files}
            COMMENT "Building ${name}.qm"
            VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    # The translation editor's references: the English texts of the
    # interface, and those of the generated pages taken from their table.
    set(references ${QUILLORA_DATAS_DIR}/languages/references)
    file(GLOB app_area_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/app_en/*.ts)
    set(app_reference ${references}/app_en.ts)
    add_custom_command(OUTPUT ${app_reference}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${references}
        COMMAND Qt5::lconvert -i ${CMAKE_SOURCE_DIR}/resources/translations/app_en.ts ${app_area_files}
                -o ${app_reference}
        DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/app_en.ts ${app_area_files}
        COMMENT "Building the English reference of the interface texts"
        VERBATIM)
    # The texts published pages write themselves are declared in these
    # files; their English wording, where the source is a key, comes from
    # the interface's English texts, which the pages fall back to.
    set(web_messages
        ${CMAKE_SOURCE_DIR}/src/generation/commonmessagesscript.cpp
        ${CMAKE_SOURCE_DIR}/src/model/output/protectedpagesgatewriter.cpp
        ${CMAKE_SOURCE_DIR}/src/model/site/pagehtmlwriter.cpp)
    set(web_english ${CMAKE_SOURCE_DIR}/resources/translations/app_en/generation_messages.ts)
    set(web_extracted ${CMAKE_BINARY_DIR}/web_en.extracted.ts)
    set(web_merged ${CMAKE_BINARY_DIR}/web_en.merged.ts)
    set(web_reference ${references}/web_en.ts)
    add_custom_command(OUTPUT ${web_reference}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${references}
        COMMAND ${CMAKE_COMMAND} -E remove -f ${web_extracted}
        COMMAND Qt5::lupdate -silent ${web_messages} -ts ${web_extracted}
        COMMAND Qt5::lconvert -i ${web_extracted} ${web_english} -o ${web_merged}
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${web_merged} -DTARGET=${web_reference}
                -P ${CMAKE_SOURCE_DIR}/cmake/EnglishTranslations.cmake
        DEPENDS ${web_messages} ${web_english} ${CMAKE_SOURCE_DIR}/cmake/EnglishTranslations.cmake
        COMMENT "Building the English reference of the web page texts"
        VERBATIM)
    # The shipped translations of those texts, which the translation editor
    # offers to adjust.
    set(web_shipped)
    file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/web_*.ts)
    foreach(ts IN LISTS web_sources)
        get_filename_component(name ${ts} NAME)
        add_custom_command(OUTPUT ${references}/${name}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${references}
            COMMAND ${CMAKE_COMMAND} -E copy ${ts} ${references}/${name}
            DEPENDS ${ts}
            COMMENT "Copying ${name} to the translation editor's references"
            VERBATIM)
        list(APPEND web_shipped ${references}/${name})
    endforeach()
    add_custom_target(quillora_translations ALL
        DEPENDS ${qm_files} ${app_reference} ${web_reference} ${web_shipped})
endfunction()

# Sets out to the trees, for quillora_copy_data(), that the family folders
# named after it (patterns with "*" for a folder name) carry into the
# installation data: each with each line of QUILLORA_FAMILY_DATA.
function(quillora_family_data_trees out)
    set(trees)
    foreach(folder IN LISTS ARGN)
        foreach(carried IN LISTS QUILLORA_FAMILY_DATA)
            list(APPEND trees "${folder}/${carried}")
        endforeach()
    endforeach()
    set(${out} ${trees} PARENT_SCOPE)
endfunction()

function(quillora_add_installation_data)
    # Generated sites load jQuery from the installation's library folder,
    # the minified one that published pages load beside the readable one
    # the program's own views use; both come from Debian's libjs-jquery.
    # The library folder's own scripts and style sheets, which every
    # published page loads, go there minified.
    find_file(QUILLORA_JQUERY_JS jquery.js PATHS /usr/share/javascript/jquery NO_DEFAULT_PATH REQUIRED)
    find_file(QUILLORA_JQUERY_MIN_JS jquery.min.js PATHS /usr/share/javascript/jquery NO_DEFAULT_PATH REQUIRED)
    set(libraries resources_project/file_resources)
    quillora_family_data_trees(family_trees ${QUILLORA_FAMILY_FOLDERS})
    quillora_copy_data(quillora_datas ${QUILLORA_DATAS_DIR}
        TREES "${CMAKE_SOURCE_DIR}/resources/datas=." ${family_trees}
        FILES "${QUILLORA_JQUERY_JS}=${libraries}/jquery.js"
              "${QUILLORA_JQUERY_MIN_JS}=${libraries}/jquery.min.js"
        MINIFIED ${libraries})
endfunction()
