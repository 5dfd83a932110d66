# The baker decides for itself what is out of date, so it runs with every build.
add_custom_target(content ALL
    COMMAND vantrel-bake --source ${CMAKE_SOURCE_DIR}/content
    USES_TERMINAL)
