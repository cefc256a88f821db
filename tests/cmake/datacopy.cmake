# The build's copy of data files across incremental builds: files added,
# renamed, changed and removed in the sources, and folders of families that
# come and go, are followed by the next build without a configuration by
# hand; what the copy no longer holds leaves the destination, and what
# another step wrote there stays. A library folder's scripts and style
# sheets go minified, and a script of newer syntax than ES5 stops the
# build.
#   cmake -DSOURCE_DIR=<top of the sources> -DWORK_DIR=<scratch folder>
#         -DGENERATOR=<CMake generator> -DLINGUIST_TOOLS_DIR=<Qt5LinguistTools_DIR>
#         -P datacopy.cmake
set(src ${WORK_DIR}/src)
set(build ${WORK_DIR}/build)
set(out ${build}/out)
file(REMOVE_RECURSE ${WORK_DIR})

function(write path text)
    file(WRITE ${src}/${path} "${text}")
endfunction()

function(build expect)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build}
                    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(expect STREQUAL "fails")
        if(NOT failed)
            message(FATAL_ERROR "the build succeeded:\n${output}")
        endif()
    elseif(failed)
        message(FATAL_ERROR "the build failed:\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

function(expect_file path text)
    if(NOT EXISTS ${out}/${path})
        message(FATAL_ERROR "${path} was not copied")
    endif()
    file(READ ${out}/${path} found)
    if(NOT found STREQUAL text)
        message(FATAL_ERROR "${path} holds \"${found}\", not \"${text}\"")
    endif()
endfunction()

function(expect_gone path)
    if(EXISTS ${out}/${path})
        message(FATAL_ERROR "${path} is still in the copy")
    endif()
endfunction()

# The names users bring: spaces, accents, "+" and "'".
set(odd "pages/é t'+.txt")
write(datas/a.txt "a")
write(datas/sub/b.txt "b")
write(datas/sub/deep/c.txt "c")
write("datas/${odd}" "odd")
write(families/one/pageicons/one.png "one")
write(families/two/pageicons/two.png "two")
write(extra.js "extra")
# Two family folders of the program's own layout.
write(program/menu/scripts/quillora_menu.js "menu")
write(program/menu/pageicons/menu.png "menu icon")
write(program/album/scripts/zu_gallery/quillora_gallery.js "gallery")
write(program/album/scripts/zu_gallery/zu_frame.png "frame")
# A library folder that goes minified: a script, a style sheet, one its
# authors minified and one shipped with its licence.
write(library/hello.js "/* Says hello. */\nfunction zuHello(name) {\n    var greeting = 'Hello, ' + name;\n    return greeting;\n}\n")
write(library/style.css "/* The box. */\n.box {\n    margin: 0px;\n}\n")
write(library/given.min.js "/* as given */ var given = 1;\n")
write(library/licensed.js "/* licence */ var licensed = 1;\n")
write(library/licensed.js.LICENSE.md "licence")
# A maintainer's own esbuild (npm's, in /usr/local/bin) comes first in his
# PATH: the build still minifies with Debian's, whose output the pages'
# recorded checksums are of.
file(WRITE ${WORK_DIR}/ownbin/esbuild "#!/bin/sh\necho \"not Debian's esbuild\" >&2\nexit 1\n")
file(CHMOD ${WORK_DIR}/ownbin/esbuild PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${WORK_DIR}/ownbin:$ENV{PATH}"
                        ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/cmake/datacopy -B ${build}
                        -G ${GENERATOR} -DQUILLORA_CMAKE_DIR=${SOURCE_DIR}/cmake
                        -DDATA_SOURCES=${src} -DQt5LinguistTools_DIR=${LINGUIST_TOOLS_DIR}
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "the configuration failed:\n${output}")
endif()

build(succeeds)
expect_file(a.txt "a")
expect_file(sub/b.txt "b")
expect_file(sub/deep/c.txt "c")
expect_file("${odd}" "odd")
expect_file(icons/one.png "one")
expect_file(icons/two.png "two")
expect_file(lib/extra.js "extra")
# What another step of the build writes beside the copy.
file(WRITE ${out}/languages/app_en.qm "qm")
file(WRITE ${out}/sub/written.txt "written")

# Renamed, removed, changed, and a family's file renamed, one added.
file(RENAME ${src}/datas/a.txt ${src}/datas/renamed.txt)
file(REMOVE_RECURSE ${src}/datas/sub/deep)
file(REMOVE "${src}/datas/${odd}")
write(datas/sub/b.txt "b again")
file(RENAME ${src}/families/two/pageicons/two.png ${src}/families/two/pageicons/deux.png)
write(families/three/pageicons/three.png "three")
build(succeeds)
expect_gone(a.txt)
expect_file(renamed.txt "a")
expect_gone(sub/deep)
expect_gone("${odd}")
expect_gone(pages)
expect_file(sub/b.txt "b again")
expect_gone(icons/two.png)
expect_file(icons/deux.png "two")
expect_file(icons/three.png "three")
expect_file(icons/one.png "one")
expect_file(languages/app_en.qm "qm")
expect_file(sub/written.txt "written")

# Nothing changed: nothing to do.
build(succeeds)
if(NOT output MATCHES "no work to do")
    message(FATAL_ERROR "an unchanged tree was copied again:\n${output}")
endif()

# The folder of a family named without "*", made after the configuration.
write(shop/pageicons/shop.png "shop")
build(succeeds)
expect_file(icons/shop.png "shop")

# A family gone with its folder.
file(REMOVE_RECURSE ${src}/families/three)
build(succeeds)
expect_gone(icons/three.png)
expect_file(icons/one.png "one")

# A family's scripts go into the library folder, its icons beside the
# skin's; a script renamed, and a folder of them, leave no file of the old
# names there, from which a publication takes the library files.
set(out ${build}/installed)
set(libraries resources_project/file_resources)
expect_file(${libraries}/quillora_menu.js "menu")
expect_file(${libraries}/zu_gallery/quillora_gallery.js "gallery")
expect_file(${libraries}/zu_gallery/zu_frame.png "frame")
expect_file(skins/default/images/wysiwyg/menu.png "menu icon")
file(RENAME ${src}/program/menu/scripts/quillora_menu.js
     ${src}/program/menu/scripts/quillora_navigation.js)
file(RENAME ${src}/program/album/scripts/zu_gallery ${src}/program/album/scripts/zu_album)
build(succeeds)
expect_gone(${libraries}/quillora_menu.js)
expect_gone(${libraries}/zu_gallery)
expect_file(${libraries}/quillora_navigation.js "menu")
expect_file(${libraries}/zu_album/quillora_gallery.js "gallery")
expect_file(${libraries}/zu_album/zu_frame.png "frame")
expect_file(skins/default/images/wysiwyg/menu.png "menu icon")
set(out ${build}/out)

# The library folder: scripts and style sheets minified, those given
# minified or with their licence as they are; a script changed goes
# minified again.
set(out ${build}/minified/library)
function(expect_minified path holds)
    file(READ ${out}/${path} found)
    string(FIND "${found}" "${holds}" at)
    if(found MATCHES "/\\*|\n    " OR at EQUAL -1)
        message(FATAL_ERROR "${path} holds \"${found}\", not \"${holds}\" minified")
    endif()
endfunction()
expect_minified(hello.js "\"Hello, \"+")
expect_minified(style.css ".box{margin:0}")
expect_file(given.min.js "/* as given */ var given = 1;\n")
expect_file(licensed.js "/* licence */ var licensed = 1;\n")
write(library/hello.js "function zuHello(name) {\n    return 'Hi, ' + name;\n}\n")
build(succeeds)
expect_minified(hello.js "\"Hi, \"+")

# A script keeps to ES5: syntax newer than that fails the build, naming
# the script, whether esbuild cannot rewrite it (let) or would, with
# helpers of its own among the page's global names ("var n=Math.pow") or
# regular expressions ES5 cannot run.
foreach(newer IN ITEMS
        "let greeting = 1;"
        "var twice = (a) => a * 2;"
        "var text = `a\${b}`;"
        "var square = a ** 2;"
        "var found = a?.b;"
        "var chosen = a ?? b;"
        "var copy = {...a};"
        "var word = /a/u;"
        "var named = /(?<first>a)/;"
        "try { a(); } catch { }"
        "a ||= b;")
    write(library/hello.js "function zuHello() {\n}\n${newer}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build}
                    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT failed OR NOT output MATCHES "library/hello.js")
        message(FATAL_ERROR "\"${newer}\" did not fail the build naming the script:\n${output}")
    endif()
endforeach()
# What ES5 allows, written otherwise than esbuild writes it: reserved words
# and quoted names as keys, a getter, a character beyond U+FFFF and an
# escaped line separator in a text, a character in a regular expression, a
# named catch, a function declared in a block.
write(library/hello.js "var box = {a: 1, 'b-c': 2, get x() { return 1; }, default: 3};\nvar text = 'é😀 \\u2028';\nvar word = /[é]/g;\ntry { box.x(); } catch (e) { }\nfunction zuOuter(a) {\n    if (a) {\n        function zuInner() {\n        }\n    }\n    return zuInner;\n}\n")
build(succeeds)
expect_minified(hello.js "default:3")
set(out ${build}/out)

# Two files for one place: the build says which.
write(datas/icons/one.png "clash")
build(fails)
if(NOT output MATCHES "icons/one.png\" comes from both")
    message(FATAL_ERROR "the clash was not named:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
