# Checks the staged program folder: the product's files and data folders are
# there, nothing else is, the binaries import only DLLs that every Windows
# has (or the product's own), and the help file holds its start page.
#   cmake -DFOLDER=<program folder> [-DOBJDUMP=<objdump>] [-DCHMLS=<chmls>] -P CheckProgramFolder.cmake

cmake_minimum_required(VERSION 3.22)

set(binaries Tastiro.exe tkbase.dll tkui.dll tktutor.dll)
set(folders Avatars Data Language Lessons Skin)
set(expected ${binaries} ${folders} Tastiro.chm)

file(GLOB entries RELATIVE ${FOLDER} ${FOLDER}/*)
foreach(name IN LISTS expected)
    if(NOT EXISTS ${FOLDER}/${name})
        message(SEND_ERROR "missing from the program folder: ${name}")
    endif()
endforeach()
foreach(name IN LISTS entries)
    if(NOT name IN_LIST expected)
        message(SEND_ERROR "not part of the product: ${name}")
    endif()
endforeach()

set(system_dlls kernel32 user32 gdi32 comctl32 comdlg32 shell32 shlwapi advapi32
    version opengl32 glu32 msvcrt ole32 oleaut32 imm32 winmm
    tkbase tkui tktutor)
if(OBJDUMP)
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND ${OBJDUMP} -p ${FOLDER}/${binary} OUTPUT_VARIABLE dump)
        string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
        foreach(line IN LISTS imports)
            string(REGEX REPLACE "DLL Name: ([^.]+)\\.[dD][lL][lL]" "\\1" dll "${line}")
            string(TOLOWER ${dll} dll)
            if(NOT dll IN_LIST system_dlls)
                message(SEND_ERROR "${binary} imports ${dll}.dll, which Windows does not ship")
            endif()
        endforeach()
    endforeach()
endif()

if(CHMLS)
    execute_process(COMMAND ${CHMLS} -p -n list ${FOLDER}/Tastiro.chm OUTPUT_VARIABLE pages)
    if(NOT pages MATCHES "/index.html")
        message(SEND_ERROR "the help file has no start page")
    endif()
endif()
