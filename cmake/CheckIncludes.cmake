# Fails when a file under FOLDER includes a floor that is not in VISIBLE, or, above the platform, a library that the
# platform is there to hide. Inside the platform, a folder includes only the folders on the rows below its own.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" VISIBLE "${VISIBLE}")
set(hidden "SDL|EGL|GLES|imgui|freetype|ft2build|stb|tiny_gltf|bt[A-Z]|Bullet|LinearMath|AL/|sndfile|sqlite3|curl|openssl|libav|libsw|nlohmann|spdlog|png\\.h|jpeglib|zlib")
get_filename_component(floor ${FOLDER} NAME)
get_filename_component(sources ${FOLDER} DIRECTORY)
file(GLOB floors LIST_DIRECTORIES true RELATIVE ${sources} ${sources}/*)
list(FILTER floors EXCLUDE REGEX "\\.")

# The platform's folders from the bottom up, as docs/architecture.md shows them. The files at its top may include any.
set(platform_rows
    "app math"
    "resources input"
    "reflect"
    "scene store analytics"
    "animation render tween audio net"
    "physics video device"
    "canvas"
    "ads gui")
set(below "")
foreach(row ${platform_rows})
    string(REPLACE " " ";" row ${row})
    foreach(folder ${row})
        set(under_${folder} "${below}")
    endforeach()
    list(APPEND below ${row})
endforeach()
set(ordered ${below})

file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file ${files})
    set(part "")
    if(floor STREQUAL "platform")
        file(RELATIVE_PATH relative ${FOLDER} ${file})
        if(relative MATCHES "^([^/]+)/")
            set(part ${CMAKE_MATCH_1})
            if(NOT part IN_LIST ordered)
                message(SEND_ERROR "${file}: platform/${part}/ has no row in the platform's order (cmake/CheckIncludes.cmake)")
            endif()
        endif()
    endif()
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
        # Spaced or in angle brackets, an include of our own folders is the same include.
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "#include " line "${line}")
        if(line MATCHES "^#include <([^/>]+)/" AND CMAKE_MATCH_1 IN_LIST floors)
            string(REGEX REPLACE "^#include <([^>]*)>" "#include \"\\1\"" line "${line}")
        endif()
        # A step back up or a "." names the folder it lands in: "platform/math/../render/A.h" is render's.
        set(folded "")
        while(NOT line STREQUAL folded)
            set(folded "${line}")
            string(REGEX REPLACE "//+" "/" line "${line}")
            string(REGEX REPLACE "/\\./" "/" line "${line}")
            string(REGEX REPLACE "\"(([^\"]*/)?)[^/\".]+/\\.\\./" "\"\\1" line "${line}")
        endwhile()
        if(line MATCHES "^#include \"([^/\"]+)")
            if(NOT CMAKE_MATCH_1 IN_LIST VISIBLE)
                message(SEND_ERROR "${file}: ${line}: ${floor}/ may include only from: ${VISIBLE}")
            endif()
            if(part IN_LIST ordered AND line MATCHES "^#include \"platform/([^\"]+)")
                # A file at the platform's top stands above every row.
                set(other ${CMAKE_MATCH_1})
                if(other MATCHES "^([^/]+)/")
                    set(other ${CMAKE_MATCH_1})
                else()
                    set(other "the top")
                endif()
                if(NOT other STREQUAL part AND NOT other IN_LIST under_${part})
                    list(JOIN under_${part} ", " allowed)
                    if(NOT allowed)
                        set(allowed "nothing, as it stands at the bottom")
                    endif()
                    message(SEND_ERROR "${file}: ${line}: platform/${part}/ may include only from: ${allowed}")
                endif()
            endif()
        elseif(NOT floor STREQUAL "platform" AND line MATCHES "^#include <(${hidden})")
            message(SEND_ERROR "${file}: ${line}: this library stays inside platform/")
        endif()
    endforeach()
endforeach()
file(TOUCH ${STAMP})
