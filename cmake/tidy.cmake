# The target `tidy`: clang-tidy over every unit of every target, without compiling any. Each unit is a build step of
# its own, so units are checked in parallel, and again only when they or a header that they include have changed.

find_program(TARN_CLANG_TIDY clang-tidy-19 REQUIRED)

function(tarn_units_under directory result)
    set(units "")
    get_directory_property(targets DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        foreach(source IN LISTS sources)
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${directory} NORMALIZE)
            # A generated unit is not in the source folder.
            if(EXISTS ${source})
                list(APPEND units ${source})
            endif()
        endforeach()
    endforeach()

    get_directory_property(children DIRECTORY ${directory} SUBDIRECTORIES)
    foreach(child IN LISTS children)
        tarn_units_under(${child} child_units)
        list(APPEND units ${child_units})
    endforeach()
    set(${result} ${units} PARENT_SCOPE)
endfunction()

tarn_units_under(${PROJECT_SOURCE_DIR} units)
list(REMOVE_DUPLICATES units)

set(stamps "")
foreach(unit IN LISTS units)
    cmake_path(RELATIVE_PATH unit BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE name)
    set(stamp ${PROJECT_BINARY_DIR}/checked/${name}.ok)
    # clang-tidy drops the -M options; behind -Wp they reach the preprocessor all the same.
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${TARN_CLANG_TIDY} --quiet -p ${PROJECT_BINARY_DIR} ${unit}
                --extra-arg=-fno-caret-diagnostics --extra-arg=-Wp,-dependency-file,${stamp}.d,-MT,${stamp}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${unit} ${PROJECT_SOURCE_DIR}/.clang-tidy ${PROJECT_SOURCE_DIR}/tests/native/.clang-tidy
        DEPFILE ${stamp}.d
        COMMENT "Checking ${name}"
        VERBATIM)
    list(APPEND stamps ${stamp})
endforeach()
add_custom_target(tidy DEPENDS ${stamps})
