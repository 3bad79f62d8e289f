# Checks the compiled help file: every help page the program's sources name
# is in it, every link, contents entry and index entry inside it leads to a
# page it holds, and every page can be reached from the contents.
#   cmake -DCHM=<Tastiro.chm> -DCHMLS=<chmls> -DWORK=<scratch folder>
#         -DSOURCE_ROOT=<repository> -P CheckHelpFile.cmake

cmake_minimum_required(VERSION 3.16)

foreach(var CHM CHMLS WORK SOURCE_ROOT)
    if(NOT ${var})
        message(FATAL_ERROR "CheckHelpFile.cmake needs -D${var}=...")
    endif()
endforeach()

execute_process(COMMAND ${CHMLS} -p -n list ${CHM}
    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "chmls cannot list ${CHM}")
endif()

# The archive's own files are "/name"; its internal streams start with # or $.
string(REGEX MATCHALL "\n/[^#$\n][^\n]*" entries "\n${listing}")
set(files)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^\n/" "" name "${entry}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" name)
    if(NOT name MATCHES "/$")
        list(APPEND files "${name}")
    endif()
endforeach()
if(NOT files)
    message(FATAL_ERROR "${CHM} holds no pages")
endif()

function(fail text)
    message(SEND_ERROR "${text}")
endfunction()

# 1. The pages the program opens: every "manual-*.html" its sources name.
set(named)
foreach(folder app tktutor tkui)
    file(GLOB_RECURSE sources ${SOURCE_ROOT}/${folder}/*.cpp ${SOURCE_ROOT}/${folder}/*.h)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} lines REGEX "manual-[a-z-]+\\.html")
        foreach(line IN LISTS lines)
            string(REGEX MATCHALL "manual-[a-z-]+\\.html" pages "${line}")
            list(APPEND named ${pages})
        endforeach()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES named)
foreach(page IN LISTS named)
    string(TOLOWER "${page}" key)
    if(NOT key IN_LIST files)
        fail("the program opens ${page}, which the help file lacks")
    endif()
endforeach()

# 2. Every link inside leads to a file of the help.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CHMLS} extractall ${CHM} ${WORK}
    OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "chmls cannot extract ${CHM}")
endif()

set(reached)
file(GLOB documents ${WORK}/*.html ${WORK}/*.htm ${WORK}/*.hhc ${WORK}/*.hhk)
foreach(document IN LISTS documents)
    get_filename_component(documentName ${document} NAME)
    file(READ ${document} text)
    string(REGEX MATCHALL "(href|src|HREF|SRC)=\"[^\"]*\"|name=\"Local\" value=\"[^\"]*\"" links "${text}")
    foreach(link IN LISTS links)
        string(REGEX REPLACE ".*\"([^\"]*)\"$" "\\1" target "${link}")
        if(target MATCHES "^(https?|mailto):" OR target MATCHES "^#")
            continue()
        endif()
        string(REGEX REPLACE "#.*$" "" target "${target}")
        string(REPLACE "\\" "/" target "${target}")
        string(TOLOWER "${target}" key)
        if(NOT key IN_LIST files)
            fail("${documentName} links to ${target}, which the help file lacks")
        endif()
        if(documentName MATCHES "\\.hhc$")
            list(APPEND reached "${key}")
        endif()
    endforeach()
endforeach()

# 3. Every page is in the contents, so none is only found by chance.
foreach(file IN LISTS files)
    if(file MATCHES "\\.html?$" AND NOT file IN_LIST reached)
        fail("the contents of the help file do not lead to ${file}")
    endif()
endforeach()

list(LENGTH named namedCount)
list(LENGTH files fileCount)
message(STATUS "help file: ${fileCount} files; ${namedCount} pages named by the program")
