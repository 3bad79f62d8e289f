# Writes the installer's file lists from the staged program folder: one
# macro that installs every file and folder, one that deletes exactly those
# files again. Everything else in the installed folder (the learner's own
# lessons) is left to the uninstaller's data option.
#   cmake -DFOLDER=<program folder> -DOUTPUT=<.nsh file> -P FileList.cmake

cmake_minimum_required(VERSION 3.22)

# A path inside an NSIS string: "$" stands for itself, folders with "\".
function(nsis_path out path)
    string(REPLACE "$" "$$" path "${path}")
    string(REPLACE "/" "\\" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT entries)
set(folders "")
set(files "")
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${FOLDER}/${entry})
        list(APPEND folders ${entry})
    else()
        list(APPEND files ${entry})
    endif()
endforeach()

set(install "!macro TASTIRO_INSTALL_FILES\n")
set(remove "!macro TASTIRO_REMOVE_FILES\n")
foreach(folder IN ITEMS "." LISTS folders)
    if(folder STREQUAL ".")
        set(target "$INSTDIR")
    else()
        nsis_path(sub ${folder})
        set(target "$INSTDIR\\${sub}")
    endif()
    string(APPEND install "  SetOutPath \"${target}\"\n")
    foreach(file IN LISTS files)
        get_filename_component(parent ${file} DIRECTORY)
        if(NOT parent)
            set(parent ".")
        endif()
        if(parent STREQUAL folder)
            string(REPLACE "$" "$$" source "${FOLDER}/${file}")
            nsis_path(installed ${file})
            string(APPEND install "  File \"${source}\"\n")
            string(APPEND remove "  Delete \"$INSTDIR\\${installed}\"\n")
        endif()
    endforeach()
endforeach()
string(APPEND install "!macroend\n")
string(APPEND remove "!macroend\n")

# Written only when it changed, so that the installer is not rebuilt for
# nothing.
file(WRITE ${OUTPUT}.new "${install}${remove}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
