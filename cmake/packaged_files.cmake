# tarn_package_user_interface(<source>)
# Builds the user interface into dist/ and generates <source>, which holds its files, whenever one of its inputs changed.
function(tarn_package_user_interface source)
    find_program(NODE node REQUIRED)
    set(root ${PROJECT_SOURCE_DIR})
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${root}/web/* ${root}/config/* ${root}/tools/pack-assets/*)
    list(FILTER inputs EXCLUDE REGEX "\\.test\\.ts$")

    add_custom_command(
        OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -E env NODE_ENV=production ${NODE} node_modules/vite/bin/vite.js build --logLevel warn
        COMMAND ${NODE} --import tsx tools/pack-assets/main.ts dist ${CMAKE_CURRENT_BINARY_DIR}/${source}
        DEPENDS ${inputs} ${root}/package-lock.json ${root}/tsconfig.base.json ${root}/vite.config.ts
        WORKING_DIRECTORY ${root}
        COMMENT "Building and packaging the user interface"
        VERBATIM)
    set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
endfunction()
