# Precompiled headers of system headers only. They are built outside the checkout, in a folder named after their
# content, because that is the only way that ccache finds the objects of one checkout again in another.
function(precompile name)
    set(header ${CMAKE_SOURCE_DIR}/cmake/${name}.h)
    set(compile ${CMAKE_CXX_COMPILER} ${CODE_FLAGS} -x c++-header)
    execute_process(COMMAND ${compile} -E -P ${header} OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
    string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${CODE_FLAGS} ${expanded}")

    set(folder ${VANTREL_CACHE}/precompiled/${key})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/${name}.pch)
        file(COPY_FILE ${header} ${folder}/${name}.h)
        execute_process(COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            ${folder}/${name}.h -o ${folder}/${name}.pch COMMAND_ERROR_IS_FATAL ANY)
    endif()

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header} ${folder}/${name}.pch)
    set(PRECOMPILED_${name} ${folder}/${name}.pch PARENT_SCOPE)
endfunction()

function(use_precompiled_header target name)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${PRECOMPILED_${name}}")
endfunction()

precompile(Standard)
precompile(Testing)
