# Runs the include check on a small source tree, one file at a time: what it lets through, and what it refuses with
# which words. Run as `cmake -DCHECK=<CheckIncludes.cmake> -DSCRATCH=<folder> -P CheckIncludesTest.cmake`.
cmake_minimum_required(VERSION 3.25)

# Each case: the floor, the floors it sees, the file under it, its include, and what the check says ("" lets it be).
set(cases
    "platform|platform|render/A.cpp|#include \"platform/math/Vec.h\"|"
    "platform|platform|render/A.cpp|#include \"platform/render/Mesh.h\"|"
    "platform|platform|Components.cpp|#include \"platform/gui/Gui.h\"|"
    "platform|platform|reflect/A.cpp|#include \"platform/scene/Object.h\"|platform/reflect/ may include only from: app, math, resources, input"
    "platform|platform|math/A.cpp|#include <platform/reflect/Codec.h>|platform/math/ may include only from: nothing"
    "platform|platform|math/A.cpp|#  include \"platform/reflect/Codec.h\"|platform/math/ may include only from: nothing"
    "platform|platform|render/A.cpp|#include <glm/glm.hpp>|"
    "platform|platform|math/A.cpp|#include \"platform/math/../render/Light.h\"|platform/math/ may include only from: nothing"
    "platform|platform|math/A.cpp|#include \"platform/./math/../../core/Main.h\"|platform/ may include only from: platform"
    "platform|platform|render/A.cpp|#include \"platform/render/../math/./Vec.h\"|"
    "platform|platform|render/A.cpp|#include \"platform/Components.h\"|platform/render/ may include only from: app, math"
    "platform|platform|math/A.cpp|#include \"platform/math//../render/Light.h\"|platform/math/ may include only from: nothing"
    "platform|platform|math/A.cpp|#include \"platform/math/././../render/Light.h\"|platform/math/ may include only from: nothing"
    "platform|platform|render/A.cpp|#include \"platform/render//../Components.h\"|platform/render/ may include only from: app, math"
    "platform|platform|fresh/A.cpp|#include <vector>|platform/fresh/ has no row"
    "ui|ui,core,platform|A.cpp|#include \"core/data/Main.h\"|"
    "ui|ui,core,platform|A.cpp|#include <gameplay/bus/Bus.h>|ui/ may include only from: ui.core.platform"
    "ui|ui,core,platform|A.cpp|#include <SDL2/SDL.h>|this library stays inside platform/")

set(failures 0)
foreach(case ${cases})
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 floor)
    list(GET case 1 visible)
    list(GET case 2 file)
    list(GET case 3 include)
    list(LENGTH case fields)
    set(expected "")
    if(fields GREATER 4)
        list(GET case 4 expected)
    endif()

    file(REMOVE_RECURSE ${SCRATCH})
    foreach(folder platform core ui gameplay)
        file(MAKE_DIRECTORY ${SCRATCH}/src/${folder})
    endforeach()
    file(WRITE ${SCRATCH}/src/${floor}/${file} "${include}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${SCRATCH}/src/${floor} -DVISIBLE=${visible}
                            -DSTAMP=${SCRATCH}/stamp -P ${CHECK}
                    RESULT_VARIABLE result ERROR_VARIABLE said OUTPUT_QUIET)
    string(REGEX REPLACE "[ \n]+" " " said "${said}")
    if(expected STREQUAL "" AND NOT result EQUAL 0)
        message(SEND_ERROR "${floor}/${file}: ${include}: refused, but should pass: ${said}")
    elseif(NOT expected STREQUAL "" AND (result EQUAL 0 OR NOT said MATCHES "${expected}"))
        message(SEND_ERROR "${floor}/${file}: ${include}: should be refused with \"${expected}\", got: ${said}")
    endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
