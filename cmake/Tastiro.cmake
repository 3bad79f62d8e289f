# Helpers shared by the project's CMake files: library set-up and the staging
# of the program folder.

# Settings every product binary shares: include paths from the repository
# root ("tkbase/IniTable.h"), the platform shim and the export macro.
function(tastiro_library target export_define)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        DEFINE_SYMBOL ${export_define})
endfunction()

# Files of the program folder. Custom-command outputs are visible only to
# targets of their own directory, so each directory gets a staging target at
# its end, and the "program" target depends on all of them.
function(tastiro_add_staged_file file)
    get_property(files DIRECTORY PROPERTY TASTIRO_STAGED_FILES)
    if(NOT files)
        cmake_language(DEFER CALL tastiro_add_stage_target)
    endif()
    set_property(DIRECTORY APPEND PROPERTY TASTIRO_STAGED_FILES ${file})
    # Every file of the folder, for the packages made from it.
    set_property(GLOBAL APPEND PROPERTY TASTIRO_ALL_STAGED_FILES ${file})
endfunction()

function(tastiro_add_stage_target)
    get_property(files DIRECTORY PROPERTY TASTIRO_STAGED_FILES)
    string(MD5 id "${CMAKE_CURRENT_SOURCE_DIR}")
    string(SUBSTRING ${id} 0 8 id)
    add_custom_target(stage_${id} DEPENDS ${files})
    set_property(GLOBAL APPEND PROPERTY TASTIRO_STAGE_TARGETS stage_${id})
endfunction()

# Copies one source file to a path relative to the program folder.
function(tastiro_stage_file source destination)
    set(output ${TASTIRO_FOLDER}/${destination})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
        DEPENDS ${source}
        VERBATIM)
    tastiro_add_staged_file(${output})
endfunction()

# Copies a source folder tree into the program folder, file by file, so
# that an edited data file is copied again at the next build.
function(tastiro_stage_directory source_dir destination)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*)
    foreach(file IN LISTS files)
        tastiro_stage_file(${source_dir}/${file} ${destination}/${file})
    endforeach()
endfunction()

# The "program" target: the product's binaries copied into the program
# folder, and every staged data file.
function(tastiro_add_program_target)
    foreach(target IN LISTS ARGN)
        set(stamp ${CMAKE_BINARY_DIR}/stamps/${target}.stamp)
        add_custom_command(OUTPUT ${stamp}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${TASTIRO_FOLDER}
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
            DEPENDS ${target}
            VERBATIM)
        list(APPEND stamps ${stamp})
    endforeach()
    add_custom_target(program ALL DEPENDS ${stamps})
    set_property(GLOBAL APPEND PROPERTY TASTIRO_ALL_STAGED_FILES ${stamps})
    # The staging targets of directories not yet finished are made at their
    # end, so they are attached at the end of the top directory.
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL tastiro_attach_stage_targets)
endfunction()

function(tastiro_attach_stage_targets)
    get_property(targets GLOBAL PROPERTY TASTIRO_STAGE_TARGETS)
    if(targets)
        add_dependencies(program ${targets})
    endif()
endfunction()

# Runs a program of the project at build time (through Wine when
# cross-building) to generate files of the program folder. UNSTAGED
# outputs are build inputs (icons for a resource script), not files of the
# program folder.
#   tastiro_generate(OUTPUTS <files...> TOOL <target> ARGS <args...> DEPENDS <files...>
#                    [COMMENT <text>] [UNSTAGED])
function(tastiro_generate)
    cmake_parse_arguments(GEN "UNSTAGED" "TOOL;COMMENT" "OUTPUTS;ARGS;DEPENDS" ${ARGN})
    if(NOT GEN_COMMENT)
        set(GEN_COMMENT "Running ${GEN_TOOL}")
    endif()
    add_custom_command(OUTPUT ${GEN_OUTPUTS}
        COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${GEN_TOOL}> ${GEN_ARGS}
        DEPENDS ${GEN_TOOL} ${GEN_DEPENDS}
        COMMENT "${GEN_COMMENT}"
        VERBATIM)
    if(NOT GEN_UNSTAGED)
        foreach(output IN LISTS GEN_OUTPUTS)
            tastiro_add_staged_file(${output})
        endforeach()
    endif()
endfunction()

# Runs a tool once over a whole source folder: every source file that
# matches PATTERN gives the output of the same relative path in OUTPUT_DIR
# (with its extension replaced by OUTPUT_EXT when given). The tool is called
# with ARGS, then the source and the output folder.
#   tastiro_generate_tree(TOOL <target> SOURCE_DIR <dir> PATTERN <glob> OUTPUT_DIR <dir>
#                         [OUTPUT_EXT <.ext>] [ARGS <args...>] [RECURSE] [UNSTAGED]
#                         [OUTPUTS_VAR <variable>])
function(tastiro_generate_tree)
    cmake_parse_arguments(GT "RECURSE;UNSTAGED" "TOOL;SOURCE_DIR;PATTERN;OUTPUT_DIR;OUTPUT_EXT;OUTPUTS_VAR"
        "ARGS" ${ARGN})
    set(glob GLOB)
    if(GT_RECURSE)
        set(glob GLOB_RECURSE)
    endif()
    file(${glob} sources CONFIGURE_DEPENDS RELATIVE ${GT_SOURCE_DIR} ${GT_SOURCE_DIR}/${GT_PATTERN})
    set(outputs)
    set(depends)
    foreach(file IN LISTS sources)
        set(output ${file})
        if(GT_OUTPUT_EXT)
            get_filename_component(dir ${file} DIRECTORY)
            get_filename_component(name ${file} NAME_WLE)
            set(output ${name}${GT_OUTPUT_EXT})
            if(dir)
                set(output ${dir}/${output})
            endif()
        endif()
        list(APPEND outputs ${GT_OUTPUT_DIR}/${output})
        list(APPEND depends ${GT_SOURCE_DIR}/${file})
    endforeach()
    if(GT_OUTPUTS_VAR)
        set(${GT_OUTPUTS_VAR} ${outputs} PARENT_SCOPE)
    endif()
    if(NOT outputs)
        return()
    endif()
    set(unstaged)
    if(GT_UNSTAGED)
        set(unstaged UNSTAGED)
    endif()
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${GT_SOURCE_DIR})
    tastiro_generate(OUTPUTS ${outputs} TOOL ${GT_TOOL}
        ARGS ${GT_ARGS} ${GT_SOURCE_DIR} ${GT_OUTPUT_DIR}
        DEPENDS ${depends}
        COMMENT "Generating from ${shown} (${GT_TOOL})"
        ${unstaged})
endfunction()

# Draws the icons of a module's resource script from the picture sources
# (.pic) of a folder before the script is compiled; the script names them
# by file name alone.
function(tastiro_add_resource_icons rc_file picture_dir)
    set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
    tastiro_generate_tree(TOOL tastiro_icondraw UNSTAGED
        SOURCE_DIR ${picture_dir} PATTERN *.pic
        OUTPUT_DIR ${icon_dir} OUTPUT_EXT .ico
        OUTPUTS_VAR icons)
    set_source_files_properties(${rc_file} PROPERTIES
        OBJECT_DEPENDS "${icons}"
        INCLUDE_DIRECTORIES ${icon_dir})
endfunction()

# Packs the program folder when one of its files changed: the portable zip
# (top folder "Tastiro") and, when NSIS's makensis is found, the installer.
# Targets "zip" and "installer"; the file names go to TASTIRO_ZIP and
# TASTIRO_INSTALLER (empty without makensis).
function(tastiro_add_package_targets)
    get_property(inputs GLOBAL PROPERTY TASTIRO_ALL_STAGED_FILES)
    set(zip ${CMAKE_BINARY_DIR}/Tastiro-${PROJECT_VERSION}.zip)
    # Names outside ASCII (lesson files) go into the zip as UTF-8, marked
    # so, whatever the build's locale.
    set(utf8)
    if(CMAKE_HOST_UNIX)
        set(utf8 ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8)
    endif()
    add_custom_command(OUTPUT ${zip}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
        COMMAND ${utf8} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip Tastiro
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        DEPENDS ${inputs}
        COMMENT "Packing ${zip}"
        VERBATIM)
    add_custom_target(zip DEPENDS ${zip})
    add_dependencies(zip program)
    set(TASTIRO_ZIP ${zip} PARENT_SCOPE)

    set(programs_x86 "ProgramFiles(x86)")
    find_program(TASTIRO_MAKENSIS NAMES makensis
        PATHS "$ENV{ProgramFiles}/NSIS" "$ENV{${programs_x86}}/NSIS")
    if(NOT TASTIRO_MAKENSIS)
        message(STATUS "makensis not found: no installer target")
        set(TASTIRO_INSTALLER "" PARENT_SCOPE)
        return()
    endif()
    set(setup ${CMAKE_BINARY_DIR}/Tastiro-${PROJECT_VERSION}-setup.exe)
    set(list ${CMAKE_BINARY_DIR}/installer/Files.nsh)
    set(script ${PROJECT_SOURCE_DIR}/installer/Tastiro.nsi)
    get_property(icon GLOBAL PROPERTY TASTIRO_PROGRAM_ICON)
    add_custom_command(OUTPUT ${setup}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${TASTIRO_FOLDER} -DOUTPUT=${list}
                -P ${PROJECT_SOURCE_DIR}/installer/FileList.cmake
        COMMAND ${TASTIRO_MAKENSIS} -V2 -WX -INPUTCHARSET UTF8 -DPROGRAM_DIR=${TASTIRO_FOLDER} -DFILE_LIST=${list}
                -DOUTFILE=${setup} -DICON=${icon} -DWEB_SITE=${TASTIRO_WEB_SITE} ${script}
        DEPENDS ${inputs} ${script} ${PROJECT_SOURCE_DIR}/installer/FileList.cmake ${icon}
        COMMENT "Building the installer ${setup}"
        VERBATIM)
    add_custom_target(installer DEPENDS ${setup})
    add_dependencies(installer program)
    set(TASTIRO_INSTALLER ${setup} PARENT_SCOPE)
endfunction()
